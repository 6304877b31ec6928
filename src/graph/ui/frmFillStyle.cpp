#include "graph/ui/frmFillStyle.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "graph/FillStylePicker.h"
#include "graph/ui/DisplayListView.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"

namespace tembrel {

frmFillStyle::frmFillStyle(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFillStyle");
    setWindowTitle("FillStyle");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The window does not mark the pattern chosen before it opened.
    sheet_ = FillStyleSheet(-1);
    view_ = new DisplayListView(this);
    view_->setObjectName("pctFillStile");
    view_->setFixedSize(TwipsToPixelsX(FillSheetWidth, this), TwipsToPixelsY(FillSheetHeight, this));
    view_->showList(&sheet_);
    view_->installEventFilter(this);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdExit_1");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdExit_0");
    EscapeClicks(*this, *cancel);
    connect(ok, &QPushButton::clicked, this, [this] {
        FillStylePicker().OKPressed = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        FillStylePicker().OKPressed = false;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons);
}

bool frmFillStyle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::MouseButtonPress) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        if (ClickFillBox(static_cast<float>(PixelsToTwipsX(static_cast<int>(at.x()), view_)),
                         static_cast<float>(PixelsToTwipsY(static_cast<int>(at.y()), view_)))) {
            sheet_ = FillStyleSheet(FillStylePicker().SelStyle);
            view_->showList(&sheet_);
            view_->update();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmFillStyle::ShowModal(QWidget* parent) {
    frmFillStyle picker(parent);
    KeepAboveOwner(picker);
    picker.exec();
}

}  // namespace tembrel
