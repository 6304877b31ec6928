#pragma once
// Dragging parameter names from the floating parameter list into the dialogs that ask for
// parameters. A drag carries the names selected in the list, in list order, under a data type of
// the program's own, so a drop of anything else (a text from another program) is never taken for
// parameter names.
//
// A dialog makes a control a drop target with one call, after building it:
//     AcceptParameterDrops(*TB_Fieldname, drop_target::ParameterList);  // "NA, CA" + "MG"
//     AcceptParameterDrops(*TB_XParam, drop_target::OneParameter);       // one name, or none
//     AcceptParameterDrops(*grdColumns);                                 // the cell dropped on
//     AcceptParameterDrops(*grdColumns, [this](const ParameterNames& names, int row, int col) {
//         ...  // a rule of the dialog's own
//     });
// The target then takes every drop of parameter names and refuses every other drop.
#include <functional>
#include <string>
#include <vector>

#include "chemistry/ParameterDrop.h"

class QAbstractItemView;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;

namespace tembrel {

class FlexGrid;

using ParameterNames = std::vector<std::string>;

// The data type of a drag from the parameter list.
inline constexpr char ParameterMimeType[] = "application/x-tembrel-parameter-names";

// What a drag of these names carries (the caller owns it until it hands it to a QDrag).
QMimeData* ParameterMimeData(const ParameterNames& names);
// The names a drop carries; none when it comes from anywhere but the parameter list.
ParameterNames DroppedParameterNames(const QMimeData* data);

// A text box takes the names as DragParameter says: listFlag drop_target::ParameterList for a box
// that holds a list of parameters, drop_target::OneParameter for one that holds one. afterDrop
// runs after a drop changed the box.
void AcceptParameterDrops(QLineEdit& box, int listFlag, std::function<void()> afterDrop = {});
// The same for a box of several lines.
void AcceptParameterDrops(QPlainTextEdit& box, int listFlag, std::function<void()> afterDrop = {});

// A grid takes the names into the cell they are dropped on, which becomes the current cell, as
// DragToGrid says; a drop beside the cells or onto a fixed one changes nothing. afterDrop runs
// after a drop changed the cell.
void AcceptParameterDrops(FlexGrid& grid, std::function<void()> afterDrop = {});

// A grid with a rule of its own: every drop of parameter names goes to the handler with the cell
// it was dropped on (row and col -1 beside the cells); the current cell stays as it was.
using GridDropHandler = std::function<void(const ParameterNames& names, int row, int col)>;
void AcceptParameterDrops(FlexGrid& grid, GridDropHandler handler);

// A list takes the names wherever they are dropped and hands them to its own rule.
void AcceptParameterDrops(QAbstractItemView& list, std::function<void(const ParameterNames&)> handler);

}  // namespace tembrel
