#pragma once
// Fonts between controls and the font records of the graphs: the option dialogs show a graph's
// fonts on sample labels, let the user change them with the font dialog and read them back.
class QWidget;

namespace tembrel {

struct GraphFont;
struct StoredFont;

// The control's font name, size, bold and italic into the record.
void SaveFont(const QWidget& control, GraphFont& font);
// The record's name, size, bold and italic onto the control's font. A size the control cannot
// take is reported and the control is left in "ARIAL".
void SetDefaultFonts(const GraphFont& font, QWidget& control);
// The stored font (its name trimmed) onto the control; a font the system lacks, or a size that
// cannot be applied, leaves the control in "Arial", without a message.
void ApplyFont(const StoredFont& font, QWidget& control);
// The font dialog on the control's font and text colour; Cancel changes nothing.
void ChooseControlFont(QWidget& control);
// The font dialog on the record; Cancel changes nothing.
void ChooseFontRecord(GraphFont& font);

}  // namespace tembrel
