#pragma once
// The windows the program creates at run time and keeps in tables (graph-data windows), and the
// questions asked about windows.
#include <QPointer>
#include <QWidget>
#include <vector>

class QMdiArea;

namespace tembrel {

// A table of windows numbered from 1 (entry 0 is never used). A closed window leaves its entry
// empty; entries are removed only when the whole table is emptied.
template <class Form>
class WindowTable {
public:
    // Appends the window and gives its number.
    int Append(Form* window) {
        windows_.emplace_back(window);
        return UpperBound();
    }
    int UpperBound() const { return static_cast<int>(windows_.size()) - 1; }
    // The window of entry i, or nullptr when it is closed or i is outside the table.
    Form* operator[](int i) const {
        return i >= 1 && i <= UpperBound() ? windows_[static_cast<size_t>(i)].data() : nullptr;
    }
    // Closes every window of the table, then empties it.
    void CloseAll() {
        for (auto& window : windows_)
            if (window) window->close();
        Clear();
    }
    void Clear() { windows_.resize(1); }

private:
    std::vector<QPointer<Form>> windows_{1};
};

// The shell's window tables, emptied at every database opening (the text windows' table is the
// record views', records/TextWindows.h).
struct ShellWindows {
    WindowTable<QWidget> GridWindows;
};
ShellWindows& shellWindows();

// True when the window exists among the program's windows (it is never created by asking).
bool IsFormLoaded(const QWidget* form);

// Window menu items 1 to 4 on the child windows of the area: 1 tile horizontally (one above the
// other), 2 tile vertically (side by side), 3 cascade, 4 line up the minimised windows along the
// bottom; any other number arranges nothing. False when nothing was arranged.
bool ArrangeChildWindows(QMdiArea& area, int n);

}  // namespace tembrel
