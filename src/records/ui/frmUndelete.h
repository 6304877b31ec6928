#pragma once
// "Undelete records": the deleted records in a list box like the record list's; the user chooses
// some and restores them with "Undelete" (they come back selected), or leaves with "Cancel",
// which changes nothing.
#include <QDialog>
#include <vector>

#include "records/RecordStatusCommands.h"

class QLabel;
class QListView;
class QPushButton;

namespace tembrel {

class frmUndelete final : public QDialog {
    Q_OBJECT
public:
    // listWidth and width: those of the record list's list box and window.
    frmUndelete(QWidget* parent, int listWidth, int width);

    QListView* lst_undel() const { return list_; }
    QPushButton* UndeleteButton() const { return undelete_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void undeleteChosen();

    QLabel* label_;
    QListView* list_;
    QPushButton* undelete_;
    QPushButton* cancel_;
    std::vector<DeletedRecord> deleted_;
};

}  // namespace tembrel
