#include "shell/ui/RecentFilesMenu.h"

#include <QMenu>

#include "platform/ui/QtText.h"
#include "shell/RecentFileList.h"

namespace tembrel {

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before) : QObject(menu) {
    for (int n = 1; n <= 4; ++n) {
        QAction* item = new QAction(menu);
        item->setObjectName(QString("mnu_File_recent%1").arg(n));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, n] { emit RecentFileChosen(n); });
        menu->insertAction(before, item);
        items_[static_cast<size_t>(n - 1)] = item;
    }
    separator_ = menu->insertSeparator(before);
    separator_->setVisible(false);
}

void RecentFilesMenu::Refresh() {
    std::vector<ShownText> captions = RecentFileCaptions();
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->setVisible(i < captions.size());
        if (i < captions.size()) items_[i]->setText(ToQt(captions[i]));
    }
    separator_->setVisible(!captions.empty());
}

}  // namespace tembrel
