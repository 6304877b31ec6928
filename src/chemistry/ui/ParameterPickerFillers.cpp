#include "chemistry/ui/ParameterPickerFillers.h"

#include <QComboBox>
#include <QListWidget>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterListBox.h"
#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

QStringList Texts(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts << ToQt(item);
    return texts;
}

}  // namespace

void Fillcombo(QComboBox& box, int kind) {
    box.clear();
    box.addItems(Texts(ComboItems(kind)));
    if (box.count() > 0) box.setCurrentIndex(0);
}

void FillparamList(int type, QListWidget& list) {
    list.setUpdatesEnabled(false);
    list.clear();
    list.addItems(Texts(ParameterListItems(type)));
    list.setUpdatesEnabled(true);
}

void HandleParamList(int type, ParameterListBox& list) {
    list.SetColumns(type >= param_list::All && type <= param_list::Modeled ? 2 : 1);
    FillparamList(type, list);
}

}  // namespace tembrel
