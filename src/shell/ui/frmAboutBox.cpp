#include "shell/ui/frmAboutBox.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/UserInterface.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

// The build counts no revisions of its own; a release that does sets it here.
constexpr int ProgramRevision = 0;

QFrame* rule(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

QString AboutVersionText() {
    return QString("Version %1.%2.%3").arg(TEMBREL_VERSION_MAJOR).arg(TEMBREL_VERSION_MINOR).arg(ProgramRevision);
}

frmAboutBox::frmAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAboutBox");
    setWindowTitle(QString(ProductName) + "-Info");
    setWindowIcon(QApplication::windowIcon());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    lblTitle = new QLabel(ProductName, this);
    lblTitle->setObjectName("lblTitle");
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(AboutVersionText(), this);
    lblVersion->setObjectName("lblVersion");

    const char* description[] = {
        "Water samples, water-chemistry calculations, diagrams and reports",
        "for hydrochemists, with an interface to the geochemical model PHREEQC.",
        "",
        "Made by the Tembrel developers.",
        "",
    };
    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    for (int i = 0; i < 5; ++i) {
        auto* line = new QLabel(description[i], this);
        line->setObjectName(QString("lblDescription_%1").arg(i));
        text->addWidget(line);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* lblDisclaimer = new QLabel(
        "This program is provided as it is, without warranty of any kind. Check every result "
        "against your own knowledge of the samples before you rely on it.",
        this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);  // Esc closes the box as well
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblDisclaimer, 1);
    buttons->addWidget(cmdOK, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rule(this));
    layout->addLayout(buttons);
    setFixedSize(std::max(TwipsToPixelsX(5730, this), layout->minimumSize().width()),
                 std::max(TwipsToPixelsY(3555, this), layout->minimumSize().height()));
}

}  // namespace tembrel
