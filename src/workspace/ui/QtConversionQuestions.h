#pragma once
// The conversion's questions asked through the program's dialogs: frmDBConversion for the
// notice, frmDateCorrection for dates that cannot be read.
#include <memory>

#include "workspace/ConvertDatabase.h"

class QWidget;

namespace tembrel {

// The dialogs with parent as their owner (the main window; nullptr for none). At start-up:
//   ConversionQuestionsSlot::Install(MakeQtConversionQuestions(mainWindow));
// The parent may be destroyed before the questions: they then open without an owner.
std::unique_ptr<ConversionQuestions> MakeQtConversionQuestions(QWidget* parent);

}  // namespace tembrel
