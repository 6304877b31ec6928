/*
 * Hands each question of the conversion to the function that runs its dialog and returns that
 * function's answer unchanged.
 */
#include "workspace/ui/QtConversionQuestions.h"

#include <QPointer>
#include <QWidget>

#include "database/ui/frmDateCorrection.h"
#include "workspace/ui/frmDBConversion.h"

namespace tembrel {
namespace {

class QtConversionQuestions final : public ConversionQuestions {
public:
    explicit QtConversionQuestions(QWidget* parent) : parent_(parent) {}
    bool ContinueConversion(const ConversionNotice& notice) override { return RunConversionDialog(parent_, notice); }
    DateCorrectionAnswer CorrectDate(const std::string& message, const std::string& label) override {
        return RunDateCorrectionDialog(parent_, message, label);
    }

private:
    // Turns null by itself when the widget is destroyed, so a later question passes nullptr rather
    // than a dangling pointer.
    QPointer<QWidget> parent_;
};

}  // namespace

std::unique_ptr<ConversionQuestions> MakeQtConversionQuestions(QWidget* parent) {
    return std::make_unique<QtConversionQuestions>(parent);
}

}  // namespace tembrel
