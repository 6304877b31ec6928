#pragma once
// Editing grid cells in place: an editor (a QLineEdit or a QComboBox, hidden while no cell is
// edited) is floated over the grid's current cell, and its text goes into that cell when the
// edit is committed. The procedures below are those every grid window uses; GridCellEditor
// wires them to a grid's and an editor's events in the common way.
//
// Keys in the editor: Enter writes the cell and moves one row down (not past the last row);
// Esc drops the text; Up and Down write the cell and move one row; Tab writes the cell and
// moves one column to the right, Shift+Tab one to the left (not past the last column or into a
// fixed column). On the grid itself Tab leaves the grid for the next control, as in any form.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class QWidget;

namespace tembrel {

class FlexGrid;

// Opens the editor over the grid's current cell. A key code from 0 to 32 (no key, a control key,
// the blank) starts from the cell's text with the caret after its last non-blank character; any
// other code starts from that one character with the caret after it.
void GridCellEdit(QWidget& editor, FlexGrid& grid, int keyAscii);
// The editor's key handling by key code (13 Enter, 27 Esc, 38 Up, 40 Down, 9 Tab); shift 1 for
// Shift+Tab.
void HandleGridKeyDown(FlexGrid& grid, QWidget& editor, int keyCode, int shift = 0);
// Enter (13) in the editor: swallowed (set to 0), the grid gets the focus and moves one row down
// unless it is on its last row. Other codes are left alone.
void HandleCellKeypress(int& keyAscii, FlexGrid& grid);
// A visible editor's text goes into the current cell of the grid it was opened on, and the editor
// hides.
void HandleGridGetFocus(FlexGrid& grid, QWidget& editor);

// The standard look: columns resizable by the user, Arial 8 not bold, every column aligned left
// and centred vertically.
void SetGridDefaults(FlexGrid& grid);
// Writes the row numbers 1 .. Rows - 1 into column 0.
void Renumber(FlexGrid& grid);
// Makes the first row (from row 0, the fixed row included) whose column-0 text is blank current
// and gives its number in row; row is left unchanged when no row is blank.
void GetNextEmptyRow(FlexGrid& grid, int& row);

// Writes an edited text into a cell; windows replace it where a cell keeps something other than
// the typed text (a checked parameter name, "prec" for a typed "p", ...).
using CellCommit = std::function<void(FlexGrid& grid, int row, int col, const std::string& text)>;

// Wires an editor to the grids it edits: typing on a grid or double-clicking a cell opens it,
// its keys act as described above, and the edit is written when the grid gets the focus back,
// when the current cell changes and when the grid scrolls. One editor may serve several grids
// (the text always goes to the grid it was opened on); a grid may have several editors, each for
// the cells its test accepts.
class GridCellEditor final : public QObject {
public:
    // editor: a QLineEdit or a QComboBox of the same window as the grids.
    explicit GridCellEditor(QWidget* editor, QObject* parent = nullptr);

    using CellTest = std::function<bool(int row, int col)>;
    // Every movable cell when no test is given.
    void Attach(FlexGrid* grid, CellTest editable = {});
    void SetCommit(CellCommit commit);

    QWidget* Editor() const { return editor_; }
    bool Editing() const;
    // Writes a visible editor's text into its cell and hides it (a button click does this first).
    void CommitEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gridKeyPress(FlexGrid* grid, const CellTest& editable, int keyAscii);
    void openOn(FlexGrid* grid, const CellTest& editable, int keyAscii);

    QPointer<QWidget> editor_;
};

}  // namespace tembrel
