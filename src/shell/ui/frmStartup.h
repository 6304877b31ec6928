#pragma once
// The splash window shown while the program starts: the program's title in large shadowed type,
// its version, a line about it and the maker's line. Its timer fires once, 3500 ms after the
// window loaded, and the main window then opens the first database.
#include <QFrame>

class QLabel;
class QTimer;

namespace tembrel {

class frmStartup final : public QFrame {
    Q_OBJECT
public:
    explicit frmStartup(QWidget* parent = nullptr);

    QLabel* lb_version;
    // Single-shot: it fires once, however long its event takes or whatever that event meets.
    QTimer* Timer1;

signals:
    // The timer has fired (it is stopped by then).
    void timer1_timer();
};

}  // namespace tembrel
