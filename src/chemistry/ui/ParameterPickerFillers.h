#pragma once
// The combo boxes and list boxes that dialogs fill with the parameter pickers' items.
class QComboBox;
class QListWidget;

namespace tembrel {

class ParameterListBox;

// Empties the box and fills it with the items of a combo kind 1 to 7 (combo:: in
// chemistry/ParameterPickers.h), selecting the first; any other kind leaves it empty.
void Fillcombo(QComboBox& box, int kind);

// Fills the list box with the items of a list type 0 to 4 (param_list::), without drawing it
// item by item.
void FillparamList(int type, QListWidget& list);

// Two columns for the list types 0 to 2, one for 3 and 4, then FillparamList.
void HandleParamList(int type, ParameterListBox& list);

}  // namespace tembrel
