#pragma once
// The About box: the program's icon, title and version, a few lines about it and a disclaimer.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tembrel {

class frmAboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutBox(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
};

// "Version " with the program's major, minor and revision numbers joined by ".".
QString AboutVersionText();

}  // namespace tembrel
