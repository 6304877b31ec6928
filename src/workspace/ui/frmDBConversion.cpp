/*
 * Builds the warning dialog from a notice and reduces the user's answer to a bool. The constructor
 * creates every widget with the dialog as parent and lays them out once; after that only the two
 * buttons act, storing their index in Exitmode and ending the dialog. RunConversionDialog keeps
 * the dialog on its stack and reads Exitmode after ExecModal has returned.
 */
#include "workspace/ui/frmDBConversion.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "window/ui/ModalDialog.h"

namespace tembrel {
namespace {

QLabel* label(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

frmDBConversion::frmDBConversion(const ConversionNotice& notice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmDBConversion");
    SetHelpTopic(*this, "databases");
    setWindowTitle("database conversion");

    lblWarning = label("Read this carefully", "lblWarning", this);
    QFont bold = lblWarning->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblWarning->setFont(bold);
    QPalette red = lblWarning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblWarning->setPalette(red);

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName("txtInfo");
    txtInfo->setReadOnly(true);
    txtInfo->setPlainText(ToQt(notice.Info).replace("\r\n", "\n"));
    txtInfo->setMinimumSize(520, 300);

    lblSystemFormat = label(ToQt(notice.SystemDateFormat), "lblSystemFormat", this);
    lblDatabaseName = label("Date format for " + PathToQt(notice.DatabaseName), "lblDatabaseName", this);
    lblDatabaseFormat = label(ToQt(notice.DatabaseDateFormat), "lblDatabaseFormat", this);
    auto* formats = new QGridLayout;
    formats->addWidget(label("System date format:", "lblSystem", this), 0, 0);
    formats->addWidget(lblSystemFormat, 0, 1);
    formats->addWidget(lblDatabaseName, 1, 0);
    formats->addWidget(lblDatabaseFormat, 1, 1);
    formats->setColumnStretch(1, 1);
    formats->setHorizontalSpacing(16);

    const char* captions[] = {"Continue", "Cancel"};
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(captions[i], this);
        cmd[i]->setObjectName(QString("cmd_%1").arg(i));
        // i is captured by value, so each button keeps its own index: a click on cmd[1] stores 1
        // and ends with Rejected. Exitmode is stored first because done() finishes the dialog.
        connect(cmd[i], &QPushButton::clicked, this, [this, i] {
            Exitmode = i;
            done(i == 0 ? Accepted : Rejected);
        });
        row->addWidget(cmd[i]);
    }
    EscapeClicks(*this, *cmd[1]);
    cmd[0]->setDefault(true);

    auto* all = new QVBoxLayout(this);
    all->addWidget(lblWarning);
    // Only the text box has a stretch factor, so it takes the extra height when the dialog is
    // enlarged.
    all->addWidget(txtInfo, 1);
    all->addLayout(formats);
    all->addSpacing(6);
    all->addLayout(row);
}

bool RunConversionDialog(QWidget* parent, const ConversionNotice& notice) {
    frmDBConversion dialog(notice, parent);
    ExecModal(dialog);
    // The dialog's result code is not consulted. Closing by the title bar runs neither button
    // handler, so Exitmode keeps its initial 1 and the answer is false.
    return dialog.Exitmode == 0;
}

}  // namespace tembrel
