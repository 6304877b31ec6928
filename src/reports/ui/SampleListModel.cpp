#include "reports/ui/SampleListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

#include "records/ui/RecordListBox.h"
#include "records/ui/frmRecList.h"

namespace tembrel {

void ShowRecordListLines(QComboBox& box) {
    // The lines' columns line up only in the record list's fixed-pitch font.
    box.setFont(RecordListFont());
    box.view()->setFont(RecordListFont());
    // Sized by a line's width, not by measuring every line of the list.
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(40);
    for (QWidget* w : QApplication::allWidgets()) {
        auto* list = qobject_cast<frmRecList*>(w);
        if (!list || !list->Reclist()) continue;
        if (box.model() != list->Reclist()->model()) box.setModel(list->Reclist()->model());
        return;
    }
}

}  // namespace tembrel
