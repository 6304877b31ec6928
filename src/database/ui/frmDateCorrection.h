#pragma once
// Asks for a date (or a time) in place of a text that does not read as one: Replace, Replace All
// (the answer then holds for every equal text) or Cancel. Used by the old-format conversion and
// the ASCII import; which texts it takes is the core's rule (DateCorrectionButton).
#include <QDialog>
#include <array>
#include <string>

#include "database/OldFormatRecords.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tembrel {

class frmDateCorrection final : public QDialog {
    Q_OBJECT
public:
    explicit frmDateCorrection(QWidget* parent = nullptr);

    // date_correction::Replace, ReplaceAll or Cancel (also when the window is closed otherwise),
    // and the text entered.
    int Exitmode = date_correction::Cancel;
    std::string validString;

    QLabel* lblMessage = nullptr;
    QLabel* lblDateOrTime = nullptr;
    QLineEdit* txt = nullptr;
    std::array<QPushButton*, 3> cmd{};  // 0 "Replace", 1 "Replace All", 2 "Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void press(int index);
};

// Shows the dialog modally with the message (the dialog's own when empty) and the field's label
// ("Date" or "Time"). For the conversion's ConversionQuestions and the ASCII import's question.
DateCorrectionAnswer RunDateCorrectionDialog(QWidget* parent, const std::string& message, const std::string& label);

}  // namespace tembrel
