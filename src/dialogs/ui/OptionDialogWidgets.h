#pragma once
// The controls that several options windows share, built once: text boxes, "A" and "P" buttons,
// the plot-title frame and the symbol-options frame, each shown from and collected into the
// common part of a form.
#include <QString>
#include <functional>

#include "diagrams/OptionFormCommon.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tembrel {

class OptionDialogBase;

QLineEdit* OptionBox(QWidget* parent, const QString& name, int width = 60, int maxLength = 0);
// "A": the font dialog on a font of the form, kept there until Apply.
QPushButton* FontButton(QWidget* parent, const char* name, GraphFont& font);
// "Tick labels" and "Axis titles" with their "A" buttons, one above the other.
QGridLayout* AxisFontButtons(QWidget* parent, OptionFormCommon& form);
// "P": the floating list of the measured parameters.
QPushButton* ParamsButton(QWidget* parent, int index);
// A box that holds one parameter takes a dropped name as its whole text, or in place of the
// selected part; afterDrop runs after it.
void AcceptOneParameterDrop(QLineEdit& box, std::function<void()> afterDrop);
// A box whose typed text turns into "Auto" as soon as it holds the letter A.
void TypeAuto(QLineEdit* box);
// The list's entry, or its first when the index lies outside it.
void SelectIndex(QComboBox* list, int index);

// "Plot Title": text, position, alignment, shift and font.
struct TitleFrame {
    QGroupBox* Box = nullptr;
    QLineEdit* TB_Title = nullptr;
    QComboBox* CB_Position = nullptr;
    QComboBox* CB_Alignement = nullptr;
    QLineEdit* TB_Shift = nullptr;
    QPushButton* cmd_font_Title = nullptr;

    TitleFrame(QWidget* parent, OptionFormCommon& form, OptionDialogBase& dialog);
    void Show(const OptionFormCommon& form) const;
    void Collect(OptionFormCommon& form) const;
};

// "Symbol Options": point labels with their font, proportional symbols, "Symbols", and the
// check "Display Selected Records Only". propRule false: the parameter is not checked on leaving.
struct SymbolFrame {
    QGroupBox* Box = nullptr;
    QComboBox* Label = nullptr;
    QPushButton* cmd_font_Label = nullptr;
    QLineEdit* PropPar = nullptr;
    QPushButton* CMD_Params = nullptr;
    QLineEdit* Par_Start = nullptr;
    QLineEdit* Par_End = nullptr;
    QLineEdit* Min_Symbol_Size = nullptr;
    QLineEdit* Max_Symbol_Size = nullptr;
    QPushButton* BT_Symbol = nullptr;
    QCheckBox* cbSelSymbOnly = nullptr;

    SymbolFrame(QWidget* parent, const char* labelName, OptionFormCommon& form, OptionDialogBase& dialog,
                bool propRule = true);
    void Show(const OptionFormCommon& form) const;
    void Collect(OptionFormCommon& form) const;
};

// "Diagram": the legend with its font, the grid, and where a dialog has them, "Labeled Ticks"
// (which offers the tick-label font only while checked) and the axis-title font.
struct DisplayFrame {
    struct Names {
        const char* Legend;
        const char* LegendFont;
    };
    QGroupBox* Box = nullptr;
    QCheckBox* Legend = nullptr;
    QPushButton* cmd_font_Legend = nullptr;
    QCheckBox* Grid = nullptr;
    QCheckBox* cb_labelTicks = nullptr;
    QPushButton* cmd_font_TickLabel = nullptr;
    QPushButton* cmd_font_AxTitle = nullptr;

    // labelTicks: the form's switch of labelled ticks, or nullptr for a dialog without one.
    DisplayFrame(QWidget* parent, OptionFormCommon& form, Names names, bool* labelTicks);
    void Show(const OptionFormCommon& form) const;
    void Collect(OptionFormCommon& form) const;

private:
    bool* labelTicks_;
};

// The "Options" tab most options windows share: symbol options, the display frame (and below it
// an extra button of the dialog's, if any) and the plot title.
struct OptionsTab {
    struct Parts {
        const char* LabelList;            // the name of the point-label list
        DisplayFrame::Names DisplayNames;
        bool* LabelTicks = nullptr;       // the form's labelled-ticks switch, if the dialog has one
        bool PropRule = true;             // the proportional parameter is checked on leaving
    };
    SymbolFrame Symbols;
    DisplayFrame Display;
    TitleFrame Title;

    OptionsTab(QWidget* page, OptionFormCommon& form, OptionDialogBase& dialog, const Parts& parts,
               QWidget* extra = nullptr);
    void Show(const OptionFormCommon& form) const;
    void Collect(OptionFormCommon& form) const;
};

}  // namespace tembrel
