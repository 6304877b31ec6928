#pragma once
// The assign window ("Assign Symbol"): the symbol groups in a list with the chosen group's shape
// beside it; "Assign" puts the samples selected in the record list into the group. It stays
// open (and above the program's windows) while the user changes the selection; closing it writes
// the database's settings file, which keeps every record's group.
#include <QWidget>
#include <memory>

class QListWidget;

namespace tembrel {

class DisplayListView;
class SymbolGroupEditor;

class frmAssignSymbol final : public QWidget {
    Q_OBJECT
public:
    // The window, made when there is none, owned by the program's main window, and shown.
    static frmAssignSymbol& Open();
    static frmAssignSymbol* Loaded();
    ~frmAssignSymbol() override;

    QListWidget* List() const { return list_; }
    DisplayListView* Preview() const { return preview_; }
    // The group of the current entry.
    int CurrentGroup() const;
    void Assign();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit frmAssignSymbol(QWidget* owner);
    void showSymbol();

    std::unique_ptr<SymbolGroupEditor> groups_;
    QListWidget* list_ = nullptr;
    DisplayListView* preview_ = nullptr;
};

}  // namespace tembrel
