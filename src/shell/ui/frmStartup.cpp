#include "shell/ui/frmStartup.h"

#include <QIcon>
#include <QLabel>
#include <QTimer>

#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shell/Startup.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int SplashDelayMs = 3500;
const QColor ShadowGrey(128, 128, 128);
const QColor DarkBlue(0, 0, 128);

QLabel* textLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& color, const QRect& box,
                  Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(align);
    label->setGeometry(box);
    return label;
}

QFont timesFont(double points, bool bold) {
    QFont font("Times New Roman");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

frmStartup::frmStartup(QWidget* parent) : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setObjectName("frmStartup");
    setWindowTitle(ProductName);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    resize(TwipsToPixelsX(6405, this), TwipsToPixelsY(5205, this));
    auto x = [this](double twips) { return TwipsToPixelsX(twips, this); };
    auto y = [this](double twips) { return TwipsToPixelsY(twips, this); };

    // The title and the maker's line: a grey copy 30 twips to the left of the dark blue one.
    auto shadowed = [&](const QString& text, const QFont& font, int top, int height, const char* name) {
        QRect box(0, y(top), width(), y(height));
        textLabel(this, text, font, ShadowGrey, box.translated(-x(30), 0))->setObjectName(QString(name) + "(0)");
        textLabel(this, text, font, DarkBlue, box)->setObjectName(QString(name) + "(1)");
    };
    shadowed(ProductName, timesFont(48, true), 450, 1400, "LB_Title");
    textLabel(this, "Water samples, water chemistry, diagrams and PHREEQC", timesFont(12, true), Qt::black,
              QRect(x(200), y(1900), width() - x(400), y(400)))
        ->setObjectName("LB_Description");

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QIcon(PathToQt(ProgramIconPath())).pixmap(y(1200), y(1200)));
    picture->setGeometry(0, y(2500), width(), y(1300));

    shadowed("The Tembrel developers", timesFont(14, true), 4000, 500, "LB_Maker");
    lb_version = textLabel(this, QString("Version %1.%2").arg(TEMBREL_VERSION_MAJOR).arg(TEMBREL_VERSION_MINOR),
                           timesFont(8.25, false), Qt::red, QRect(x(200), y(4700), width() - x(400), y(300)),
                           Qt::AlignLeft | Qt::AlignTop);
    lb_version->setObjectName("lb_version");

    CenterForm(*this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(SplashDelayMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        emit timer1_timer();
    });
    Timer1->start();
}

}  // namespace tembrel
