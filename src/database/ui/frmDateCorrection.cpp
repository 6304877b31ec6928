/*
 * A modal dialog that asks for a replacement when a text could not be read as a date or time. Its
 * constructor builds the widgets, showEvent empties the field, and press hands the clicked
 * button's index and the typed text to DateCorrectionButton, which decides whether the dialog may
 * close. RunDateCorrectionDialog sets message and label before showing it and reads the two result
 * members once the modal run has ended.
 */
#include "database/ui/frmDateCorrection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/DateCorrection.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "window/ui/ModalDialog.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {

frmDateCorrection::frmDateCorrection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmDateCorrection");
    SetHelpTopic(*this, "databases");
    setWindowTitle(ProductName);

    lblMessage = new QLabel("Not a valid date, please enter a valid date below or cancel the import", this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setFixedWidth(440);
    lblDateOrTime = new QLabel("Date", this);
    lblDateOrTime->setObjectName("lblDateOrTime");
    txt = new QLineEdit(this);
    txt->setObjectName("txt");
    lblDateOrTime->setBuddy(txt);
    // Clicks on the dialog land in the field.
    setFocusProxy(txt);

    auto* field = new QHBoxLayout;
    field->addWidget(lblDateOrTime);
    field->addWidget(txt, 1);

    // The place in this list is the index that press receives; the Escape and default buttons
    // below are picked by the same numbers, so the order matters.
    const char* captions[] = {"Replace", "Replace All", "Cancel"};
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        cmd[i] = new QPushButton(captions[i], this);
        cmd[i]->setObjectName(QString("cmd_%1").arg(i));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { press(i); });
        row->addWidget(cmd[i]);
    }
    EscapeClicks(*this, *cmd[2]);
    cmd[0]->setDefault(true);

    auto* all = new QVBoxLayout(this);
    all->addWidget(lblMessage);
    all->addSpacing(6);
    all->addLayout(field);
    all->addSpacing(6);
    all->addLayout(row);
}

void frmDateCorrection::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txt->clear();
    txt->setFocus();
}

// Without an answer the dialog beeps and stays open with its results untouched. Otherwise both
// results are stored before done ends the modal run.
void frmDateCorrection::press(int index) {
    std::optional<DateCorrectionAnswer> answer = DateCorrectionButton(index, FromQt(txt->text()));
    if (!answer) {
        ui().Beep();
        txt->setFocus();
        return;
    }
    Exitmode = answer->Exitmode;
    validString = answer->validString;
    done(Exitmode == date_correction::Cancel ? Rejected : Accepted);
}

DateCorrectionAnswer RunDateCorrectionDialog(QWidget* parent, const std::string& message, const std::string& label) {
    frmDateCorrection dialog(parent);
    if (!message.empty()) dialog.lblMessage->setText(ToQt(message));
    dialog.lblDateOrTime->setText(ToQt(label));
    // Sized again only now because the message and label may have changed, so that centring works
    // with the final size.
    dialog.adjustSize();
    CenterForm(dialog);
    ExecModal(dialog);
    // Closing by the title bar does not pass through press, so the initial Cancel and an empty
    // text come back.
    return {dialog.Exitmode, dialog.validString};
}

}  // namespace tembrel
