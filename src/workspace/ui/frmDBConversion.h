#pragma once
// The warning shown before an old-format database is converted: what will happen, the system's
// date format and the database's, Continue or Cancel. The notice's texts come from the core
// (MakeConversionNotice); the question about differing date formats that follows Continue is
// asked by the core too (AskToConvert).
#include <QDialog>
#include <array>

#include "workspace/ConvertDatabase.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tembrel {

class frmDBConversion final : public QDialog {
    Q_OBJECT
public:
    explicit frmDBConversion(const ConversionNotice& notice, QWidget* parent = nullptr);

    // 0 Continue, 1 Cancel (also when the window is closed otherwise).
    int Exitmode = 1;

    QLabel* lblWarning = nullptr;
    QPlainTextEdit* txtInfo = nullptr;
    QLabel* lblSystemFormat = nullptr;
    QLabel* lblDatabaseName = nullptr;
    QLabel* lblDatabaseFormat = nullptr;
    std::array<QPushButton*, 2> cmd{};  // 0 "Continue", 1 "Cancel"
};

// Shows the dialog modally; true for Continue.
bool RunConversionDialog(QWidget* parent, const ConversionNotice& notice);

}  // namespace tembrel
