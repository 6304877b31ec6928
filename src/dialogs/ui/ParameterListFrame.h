#pragma once
// The Qt face of a ParameterListEditor: the box for a name with its "P" button, the list (which
// takes names dropped from the floating parameter list and the Delete key), and "+", "-", up and
// down. The editor, owned by the dialog's form, holds the entries; the frame only shows them and
// passes the user's edits in. A refused edit beeps and hands its reason to the dialog.
#include <QGroupBox>
#include <functional>
#include <string>

#include "diagrams/ParameterListEditor.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tembrel {

class ParameterListFrame : public QGroupBox {
public:
    struct Names {
        const char* Box;     // the name box ("TB_Param")
        int ParamsIndex;     // the "P" button's index
        const char* List;    // "PieSelList"
        const char* Add;     // "cmd_Add"
        const char* Remove;  // "cmd_Rem"
        const char* Up;      // "cmd_up"
        const char* Down;    // "cmd_down"
    };
    struct Behaviour {
        bool ClearBoxAfterAdd = true;  // a name added by "+" leaves the box
        bool CopyClickToBox = false;   // a click on an entry puts its name into the box
    };

    ParameterListFrame(const QString& caption, Names names, ParameterListEditor& editor, Behaviour behaviour,
                       QWidget* parent);

    // The list as the editor holds it, with its selection.
    void Show();
    // The style new entries get from "+" and drops.
    void SetNewStyle(int pattern, std::int32_t color) { newPattern_ = pattern, newColor_ = color; }

    // After every change of the entries.
    std::function<void()> Changed;
    // After the selection moved (also after a change).
    std::function<void()> SelectionChanged;
    // After a name was dropped into the name box.
    std::function<void()> NameDropped;
    // The reason of a refused "+" or drop.
    std::function<void(const std::string& reason)> Refused;

    QLineEdit* NameBox() const { return box_; }
    QListWidget* List() const { return list_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* RemoveButton() const { return remove_; }
    QPushButton* UpButton() const { return up_; }
    QPushButton* DownButton() const { return down_; }

    // A drop of parameter names onto the list: each appended, as far as the list takes them.
    void DropNames(const std::vector<std::string>& names);

private:
    void edited(bool changed);
    void refused(const ListEditResult& result);

    ParameterListEditor& editor_;
    Behaviour behaviour_;
    int newPattern_ = 0;
    std::int32_t newColor_ = 0xFFFFFF;
    QLineEdit* box_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    bool showing_ = false;
};

}  // namespace tembrel
