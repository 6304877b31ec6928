#pragma once
// The Piper and Durov options window. Its rules are diagrams/PiperOptionsForm and
// diagrams/OptionDialogFrame; this window shows the form, runs a box's leave rule when the focus
// leaves it, and does the window's own work: the defaults record, the fonts, help, the floating
// parameter list and the graph window's focus.
#include <QDialog>
#include <array>
#include <string>

#include "diagrams/OptionDialogFrame.h"
#include "diagrams/PiperOptionsForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tembrel {

class frmPiperParams : public QDialog {
public:
    // graphStateID 0: a new graph of the kind.
    frmPiperParams(TriangleKind kind, int graphStateID, QWidget* parent);
    ~frmPiperParams() override;

    const OptionDialogFrame& Frame() const { return frame_; }
    const PiperOptionsForm& Form() const { return form_; }
    // The reason of the last refusal, as the foot line shows it.
    QString FootLine() const;

    std::array<QLineEdit*, 3> Cation{}, Cat_Fact{}, Anion{}, An_Fact{};
    QComboBox* cb_Label = nullptr;
    QLineEdit *PropPar = nullptr, *Min_Symbol_Size = nullptr, *Max_Symbol_Size = nullptr, *Par_Start = nullptr,
              *Par_End = nullptr;
    QCheckBox *Legend = nullptr, *Grid = nullptr, *cb_labelTicks = nullptr, *cbSelSymbOnly = nullptr;
    QLineEdit* TB_Title = nullptr;
    QComboBox *CB_Position = nullptr, *CB_Alignement = nullptr;
    QLineEdit* TB_Shift = nullptr;
    QPushButton *cmd_font_Title = nullptr, *cmd_font_TickLabel = nullptr, *cmd_font_legend = nullptr,
                *cmd_font_Label = nullptr, *cmd_font_AxTitle = nullptr;
    std::array<QPushButton*, 5> cmd_ExitPiperDurov{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void mirror();
    void collect();
    bool leave(QLineEdit* box);
    bool leavePending();
    void apply(bool ok);
    void cancel();
    void setDefault();

    TriangleKind kind_;
    OptionDialogFrame frame_;
    PiperOptionsForm form_;
    QLineEdit* focused_ = nullptr;
    std::string oldText_;
    QLabel* foot_ = nullptr;
};

// Registers the window under its form name with the option dialogs, for the gallery's Piper and
// Durov items and Edit > Axes of their graphs.
void RegisterPiperDialog();

}  // namespace tembrel
