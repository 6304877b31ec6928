#include "platform/ui/GridEditing.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/ByteCodec.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbKeys.h"

namespace tembrel {
namespace {

// What an editor remembers between opening and committing: the grid it was opened on and how
// its text is written. Kept as a child of the editor, so it lives and dies with it.
class EditorState final : public QObject {
public:
    explicit EditorState(QWidget* editor) : QObject(editor) { setObjectName(Name); }
    static constexpr const char* Name = "tembrelEditorState";
    QPointer<FlexGrid> grid;
    CellCommit commit;
};

EditorState& stateOf(QWidget& editor) {
    auto* found = editor.findChild<QObject*>(EditorState::Name, Qt::FindDirectChildrenOnly);
    return found ? *static_cast<EditorState*>(found) : *new EditorState(&editor);
}

QLineEdit* lineEditOf(QWidget& editor) {
    if (auto* line = qobject_cast<QLineEdit*>(&editor)) return line;
    if (auto* combo = qobject_cast<QComboBox*>(&editor)) return combo->lineEdit();
    return nullptr;
}

QString editorText(QWidget& editor) {
    if (auto* combo = qobject_cast<QComboBox*>(&editor)) return combo->currentText();
    if (auto* line = lineEditOf(editor)) return line->text();
    return {};
}

void setEditorText(QWidget& editor, const QString& text, int caret) {
    if (auto* combo = qobject_cast<QComboBox*>(&editor); combo && !combo->isEditable()) {
        combo->setCurrentText(text);
        return;
    }
    if (QLineEdit* line = lineEditOf(editor)) {
        line->setText(text);
        line->setCursorPosition(caret);
    }
}

// Moves the current row by one, keeping it among the movable rows; the cell being left is
// committed through the grid's LeaveCell.
void stepRow(FlexGrid& grid, int by) {
    int row = grid.Row() + by;
    if (row < grid.FixedRows() || row >= grid.Rows()) return;
    grid.SetRow(row);
    grid.ShowCurrentCell();
}

void stepCol(FlexGrid& grid, int by) {
    int col = grid.Col() + by;
    if (col < grid.FixedCols() || col >= grid.Cols()) return;
    grid.SetCol(col);
    grid.ShowCurrentCell();
}

}  // namespace

void GridCellEdit(QWidget& editor, FlexGrid& grid, int keyAscii) {
    stateOf(editor).grid = &grid;
    QFont font = editor.font();
    font.setFamily(grid.font().family());
    font.setPointSizeF(grid.font().pointSizeF());
    font.setBold(grid.font().bold());
    editor.setFont(font);
    if (keyAscii >= 0 && keyAscii <= 32) {
        std::string text = grid.Text();
        setEditorText(editor, ToQt(text), static_cast<int>(TrimRightBlanks(text).size()));
    } else {
        setEditorText(editor, ToQt(std::string(1, static_cast<char>(keyAscii))), 1);
    }
    grid.ShowCurrentCell();  // the editor sits on the cell, so the cell must be in view
    QRect cell = grid.CellRect();
    QWidget* parent = editor.parentWidget();
    QPoint global = grid.mapToGlobal(cell.topLeft());
    editor.setGeometry(QRect(parent ? parent->mapFromGlobal(global) : global, cell.size()));
    editor.raise();
    editor.show();
    editor.setFocus();
}

void HandleGridGetFocus(FlexGrid& grid, QWidget& editor) {
    if (!editor.isVisible()) return;
    EditorState& state = stateOf(editor);
    FlexGrid& target = state.grid ? *state.grid : grid;
    std::string text = FromQt(editorText(editor));
    // Hidden first: a commit that moves the focus must not find the editor open again.
    editor.hide();
    if (state.commit) state.commit(target, target.Row(), target.Col(), text);
    else target.SetText(text);
}

void HandleGridKeyDown(FlexGrid& grid, QWidget& editor, int keyCode, int shift) {
    // The editor's own events all run at once in this program, so nothing is pending here.
    switch (keyCode) {
    case vbkey::Return:
        grid.setFocus();
        // Written now, whether or not the window system hands the focus over at once.
        HandleGridGetFocus(grid, editor);
        break;
    case vbkey::Escape:
        editor.hide();
        grid.setFocus();
        break;
    case vbkey::Up: stepRow(grid, -1); break;
    case vbkey::Down: stepRow(grid, 1); break;
    case vbkey::Tab:
        grid.setFocus();
        HandleGridGetFocus(grid, editor);
        stepCol(grid, shift & 1 ? -1 : 1);
        break;
    default: break;
    }
}

void HandleCellKeypress(int& keyAscii, FlexGrid& grid) {
    if (keyAscii != vbkey::Return) return;
    keyAscii = 0;
    grid.setFocus();
    stepRow(grid, 1);
}

void SetGridDefaults(FlexGrid& grid) {
    grid.SetAllowUserResizing(1);
    QFont font = grid.font();
    font.setFamily("Arial");
    font.setPointSizeF(8);
    font.setBold(false);
    grid.setFont(font);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetColAlignment(c, flexAlignLeftCenter);
}

void Renumber(FlexGrid& grid) {
    grid.SetCol(0);
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.SetRow(r);
        grid.SetText(std::to_string(r));
    }
}

void GetNextEmptyRow(FlexGrid& grid, int& row) {
    grid.SetCol(0);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetRow(r);
        if (grid.Text().find_first_not_of(' ') == std::string::npos) {
            row = r;
            return;
        }
    }
}

// ---- the common wiring

GridCellEditor::GridCellEditor(QWidget* editor, QObject* parent) : QObject(parent), editor_(editor) {
    editor_->hide();
    editor_->installEventFilter(this);
    if (QLineEdit* line = lineEditOf(*editor_); line && line != editor_) line->installEventFilter(this);
}

void GridCellEditor::Attach(FlexGrid* grid, CellTest editable) {
    if (!editable) editable = [grid](int row, int col) { return row >= grid->FixedRows() && col >= grid->FixedCols(); };
    connect(grid, &FlexGrid::KeyPress, this, [this, grid, editable](int code) { gridKeyPress(grid, editable, code); });
    connect(grid, &FlexGrid::DblClick, this, [this, grid, editable] { openOn(grid, editable, vbkey::Space); });
    connect(grid, &FlexGrid::GotFocus, this, [this, grid] {
        if (editor_) HandleGridGetFocus(*grid, *editor_);
    });
    // The cell being left, or scrolled away from under the editor, keeps what was typed into it.
    auto commitOwn = [this, grid] {
        if (editor_ && stateOf(*editor_).grid == grid) CommitEdit();
    };
    connect(grid, &FlexGrid::LeaveCell, this, commitOwn);
    connect(grid, &FlexGrid::Scroll, this, commitOwn);
}

void GridCellEditor::SetCommit(CellCommit commit) {
    if (editor_) stateOf(*editor_).commit = std::move(commit);
}

bool GridCellEditor::Editing() const { return editor_ && editor_->isVisible(); }

void GridCellEditor::CommitEdit() {
    if (!Editing()) return;
    FlexGrid* grid = stateOf(*editor_).grid;
    if (!grid) {
        editor_->hide();
        return;
    }
    bool hadFocus = editor_->hasFocus() || editor_->isAncestorOf(QApplication::focusWidget());
    HandleGridGetFocus(*grid, *editor_);
    if (hadFocus) grid->setFocus();
}

void GridCellEditor::gridKeyPress(FlexGrid* grid, const CellTest& editable, int keyAscii) {
    // Tab and Esc on the grid start nothing; Backspace and Enter open the cell's text.
    if (keyAscii == vbkey::Tab || keyAscii == vbkey::Escape) return;
    if (keyAscii < vbkey::Space && keyAscii != vbkey::Back && keyAscii != vbkey::Return) return;
    openOn(grid, editable, keyAscii);
}

void GridCellEditor::openOn(FlexGrid* grid, const CellTest& editable, int keyAscii) {
    if (!editor_ || !editable(grid->Row(), grid->Col())) return;
    GridCellEdit(*editor_, *grid, keyAscii);
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !editor_) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    FlexGrid* grid = stateOf(*editor_).grid;
    if (!grid) return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: break;
    default: return false;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // As the editor's KeyDown and then its KeyPress.
    HandleGridKeyDown(*grid, *editor_, VbKeyCode(*key), VbShift(*key) | (key->key() == Qt::Key_Backtab ? 1 : 0));
    int ascii = VbKeyAscii(*key);
    HandleCellKeypress(ascii, *grid);
    return true;
}

}  // namespace tembrel
