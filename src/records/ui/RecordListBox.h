#pragma once
// The list box of the record list and of the undelete dialog: one line per record in the
// fixed-pitch font on cyan, extended multi-selection (click, Shift-click, Ctrl-click), lines of
// one height. Keys and mouse gestures of the record list come out as signals; the right button
// opens the popup without touching the selection.
#include <QListView>

namespace tembrel {

// Courier New 8.25, bold for the column title.
QFont RecordListFont(bool bold = false);

class RecordListBox final : public QListView {
    Q_OBJECT
public:
    explicit RecordListBox(QWidget* parent = nullptr);

signals:
    void deletePressed();
    void enterPressed();
    void letterPressed(char letter);
    void popupRequested(const QPoint& globalPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace tembrel
