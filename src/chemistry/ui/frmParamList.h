#pragma once
// The floating parameter list ("Parameters"): a small window kept above the others, from which
// parameter names are dragged into the dialogs that ask for parameters. One instance, owned by
// the main window; it closes with the database, whose template its items come from.
#include <QWidget>
#include <string>
#include <vector>

class QComboBox;

namespace tembrel {

class ParameterListBox;

class frmParamList : public QWidget {
    Q_OBJECT
public:
    // Loads the window: its place and size, the list types, list type 0 with its first item
    // selected.
    explicit frmParamList(QWidget* owner = nullptr);

    QComboBox* CB_Type;
    ParameterListBox* ParamList;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CB_Type_Click(int index);
};

// Shows the parameter list (loading it when it is not loaded), gives it the focus and selects
// the list type, which fills the list anew.
void ShowfrmParamList(int type);
// The loaded parameter list, or nullptr.
frmParamList* LoadedParamList();
// Unloads the parameter list when it is loaded.
void UnloadParamList();
// The names selected in the parameter list, in list order; none when it is not loaded.
std::vector<std::string> ParamListSelection();

}  // namespace tembrel
