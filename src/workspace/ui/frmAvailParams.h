#pragma once
// The floating list of available parameters ("Available Parameters"): a tool window kept above
// the main window, from which the preferences dialog takes parameters by dragging. A click puts
// the entry's fields where a drop reads them.
#include <QWidget>

#include "workspace/TemplateEditorForm.h"

class QComboBox;
class QListWidget;

namespace tembrel {

class frmAvailParams final : public QWidget {
    Q_OBJECT
public:
    explicit frmAvailParams(QWidget* owner);

    QComboBox* CB_Type;
    QListWidget* LST;
    // The fields of the entry clicked last (-999 as empty), for the drop target to read.
    ParameterFields Fields;
    // The group the preferences dialog asks for; taken again on each activation.
    int PreferencesGroup = 0;

    void ShowGroup(int g);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clickLine(int row);
    std::vector<int> entries_;
    QPoint pressedAt_;
};

// Shows the list (loading it when it is not loaded) on the group given.
frmAvailParams& ShowAvailParams(int group);
frmAvailParams* LoadedAvailParams();

}  // namespace tembrel
