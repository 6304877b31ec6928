#include "dialogs/ui/OptionDialogWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chemistry/ParameterDrop.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "graph/ui/FontProcedures.h"
#include "platform/ui/QtText.h"

namespace tembrel {

QLineEdit* OptionBox(QWidget* parent, const QString& name, int width, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(width);
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

QPushButton* FontButton(QWidget* parent, const char* name, GraphFont& font) {
    auto* button = new QPushButton("A", parent);
    button->setObjectName(name);
    button->setFixedWidth(28);
    QObject::connect(button, &QPushButton::clicked, button, [&font] { ChooseFontRecord(font); });
    return button;
}

QGridLayout* AxisFontButtons(QWidget* parent, OptionFormCommon& form) {
    auto* fonts = new QGridLayout;
    fonts->addWidget(new QLabel("Tick labels", parent), 0, 0);
    fonts->addWidget(FontButton(parent, "cmd_font_TickLabel_0", form.TickLabelFont), 0, 1);
    fonts->addWidget(new QLabel("Axis titles", parent), 1, 0);
    fonts->addWidget(FontButton(parent, "cmd_font_AxTitle_0", form.AxisTitleFont), 1, 1);
    return fonts;
}

QPushButton* ParamsButton(QWidget* parent, int index) {
    auto* p = new QPushButton("P", parent);
    p->setObjectName(QString("CMD_Params_%1").arg(index));
    p->setFixedWidth(28);
    QObject::connect(p, &QPushButton::clicked, p, [] { ShowfrmParamList(param_list::Measured); });
    return p;
}

namespace {

// Runs before the drop filter: with nothing selected, the whole text is what the names replace.
class SelectAllOnDrop final : public QObject {
public:
    explicit SelectAllOnDrop(QLineEdit& box) : QObject(&box), box_(box) { box.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Drop && !box_.hasSelectedText()) box_.selectAll();
        return false;
    }

private:
    QLineEdit& box_;
};

}  // namespace

void AcceptOneParameterDrop(QLineEdit& box, std::function<void()> afterDrop) {
    AcceptParameterDrops(box, drop_target::OneParameter, std::move(afterDrop));
    new SelectAllOnDrop(box);
}

void TypeAuto(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        if (text.contains('a', Qt::CaseInsensitive)) box->setText("Auto");
    });
}

void SelectIndex(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0); }

TitleFrame::TitleFrame(QWidget* parent, OptionFormCommon& form, OptionDialogBase& dialog) {
    Box = new QGroupBox("Plot Title", parent);
    TB_Title = OptionBox(Box, "TB_Title", 200, TitleWidth);
    CB_Position = new QComboBox(Box);
    CB_Position->setObjectName("CB_Position");
    CB_Position->addItems({"Above plot", "Below plot"});
    CB_Alignement = new QComboBox(Box);
    CB_Alignement->setObjectName("CB_Alignement");
    CB_Alignement->addItems({"Left justify", "Right justify", "Center justify"});
    TB_Shift = OptionBox(Box, "TB_Shift");
    dialog.SetLeaveRule(TB_Shift, [](const std::string& t, const std::string& old) { return LeaveNumberBox(t, old); });
    cmd_font_Title = FontButton(Box, "cmd_font_Title", form.TitleFont);
    auto* t = new QGridLayout(Box);
    t->addWidget(TB_Title, 0, 0, 1, 3);
    t->addWidget(cmd_font_Title, 0, 3);
    t->addWidget(CB_Position, 1, 0);
    t->addWidget(CB_Alignement, 1, 1);
    t->addWidget(new QLabel("Shift (cm)", Box), 1, 2);
    t->addWidget(TB_Shift, 1, 3);
}

void TitleFrame::Show(const OptionFormCommon& form) const {
    TB_Title->setText(ToQt(form.Title));
    CB_Position->setCurrentIndex(form.Position == 1 ? 1 : 0);
    SelectIndex(CB_Alignement, form.Alignment);
    TB_Shift->setText(ToQt(form.Shift));
}

void TitleFrame::Collect(OptionFormCommon& form) const {
    form.Title = FromQt(TB_Title->text());
    form.Position = CB_Position->currentIndex();
    form.Alignment = CB_Alignement->currentIndex();
    form.Shift = FromQt(TB_Shift->text());
}

SymbolFrame::SymbolFrame(QWidget* parent, const char* labelName, OptionFormCommon& form, OptionDialogBase& dialog,
                         bool propRule) {
    Box = new QGroupBox("Symbol Options", parent);
    Label = new QComboBox(Box);
    Label->setObjectName(labelName);
    for (const std::string& item : ComboItems(combo::HeaderParameters)) Label->addItem(ToQt(item));
    cmd_font_Label = FontButton(Box, "cmd_font_Label", form.LabelFont);
    PropPar = OptionBox(Box, "PropPar", 80, PropParameterWidth);
    CMD_Params = ParamsButton(Box, 2);
    Par_Start = OptionBox(Box, "Par_Start");
    Par_End = OptionBox(Box, "Par_End");
    Min_Symbol_Size = OptionBox(Box, "Min_Symbol_Size");
    Max_Symbol_Size = OptionBox(Box, "Max_Symbol_Size");
    BT_Symbol = new QPushButton("&Symbols", Box);
    BT_Symbol->setObjectName("BT_Symbol");
    QObject::connect(BT_Symbol, &QPushButton::clicked, &dialog, [d = &dialog] { d->ShowSymbolGroups(); });
    cbSelSymbOnly = new QCheckBox("Display Selected Records Only", Box);
    cbSelSymbOnly->setObjectName("cbSelSymbOnly");

    QLineEdit* end = Par_End;
    OptionDialogBase* d = &dialog;
    AcceptOneParameterDrop(*PropPar, [end, d] {
        end->setText("Auto");
        d->MarkDataChanged();
    });
    QObject::connect(PropPar, &QLineEdit::textEdited, PropPar, [d] { d->MarkDataChanged(); });
    if (propRule)
        dialog.SetLeaveRule(PropPar, [](const std::string& t, const std::string& old) { return LeavePropParameterBox(t, old); });
    for (QLineEdit* range : {Par_Start, Par_End}) {
        TypeAuto(range);
        dialog.SetLeaveRule(range, [](const std::string& t, const std::string& old) { return LeaveRangeBox(t, old); });
    }
    for (QLineEdit* size : {Min_Symbol_Size, Max_Symbol_Size})
        dialog.SetLeaveRule(size, [](const std::string& t, const std::string& old) { return LeaveNumberBox(t, old); });

    auto* s = new QGridLayout(Box);
    s->addWidget(new QLabel("Label", Box), 0, 0);
    s->addWidget(Label, 0, 1);
    s->addWidget(cmd_font_Label, 0, 2);
    s->addWidget(new QLabel("Symbol Size Proportional To ", Box), 1, 0);
    s->addWidget(PropPar, 1, 1);
    s->addWidget(CMD_Params, 1, 2);
    s->addWidget(new QLabel("Lower Limit", Box), 2, 0);
    s->addWidget(Par_Start, 2, 1);
    s->addWidget(new QLabel("Upper Limit", Box), 3, 0);
    s->addWidget(Par_End, 3, 1);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel("Symbol Size From ", Box));
    sizes->addWidget(Min_Symbol_Size);
    sizes->addWidget(new QLabel("to", Box));
    sizes->addWidget(Max_Symbol_Size);
    sizes->addWidget(new QLabel("cm", Box));
    s->addLayout(sizes, 4, 0, 1, 3);
    s->addWidget(BT_Symbol, 5, 0);
    s->addWidget(cbSelSymbOnly, 5, 1, 1, 2);
}

void SymbolFrame::Show(const OptionFormCommon& form) const {
    // A label field the template no longer offers shows, and is applied, as "none".
    SelectIndex(Label, form.Label);
    PropPar->setText(ToQt(form.PropPar));
    Min_Symbol_Size->setText(ToQt(form.MinSymbolSize));
    Max_Symbol_Size->setText(ToQt(form.MaxSymbolSize));
    Par_Start->setText(ToQt(form.ParStart));
    Par_End->setText(ToQt(form.ParEnd));
    cbSelSymbOnly->setChecked(form.SelectedOnly);
}

void SymbolFrame::Collect(OptionFormCommon& form) const {
    form.Label = Label->currentIndex();
    form.PropPar = FromQt(PropPar->text());
    form.MinSymbolSize = FromQt(Min_Symbol_Size->text());
    form.MaxSymbolSize = FromQt(Max_Symbol_Size->text());
    form.ParStart = FromQt(Par_Start->text());
    form.ParEnd = FromQt(Par_End->text());
    form.SelectedOnly = cbSelSymbOnly->isChecked();
}

DisplayFrame::DisplayFrame(QWidget* parent, OptionFormCommon& form, Names names, bool* labelTicks)
    : labelTicks_(labelTicks) {
    Box = new QGroupBox("Diagram", parent);
    Legend = new QCheckBox("Legend", Box);
    Legend->setObjectName(names.Legend);
    cmd_font_Legend = FontButton(Box, names.LegendFont, form.LegendFont);
    Grid = new QCheckBox("&Grid", Box);
    Grid->setObjectName("Grid");
    auto* l = new QGridLayout(Box);
    l->addWidget(Legend, 0, 0);
    l->addWidget(cmd_font_Legend, 0, 1);
    l->addWidget(Grid, 1, 0);
    if (!labelTicks) return;
    cb_labelTicks = new QCheckBox("Labeled Ticks", Box);
    cb_labelTicks->setObjectName("cb_labelTicks");
    cmd_font_TickLabel = FontButton(Box, "cmd_font_TickLabel", form.TickLabelFont);
    cmd_font_AxTitle = FontButton(Box, "cmd_font_AxTitle", form.AxisTitleFont);
    QPushButton* tickFont = cmd_font_TickLabel;
    QObject::connect(cb_labelTicks, &QCheckBox::clicked, tickFont, [tickFont](bool on) { tickFont->setEnabled(on); });
    l->addWidget(cb_labelTicks, 2, 0);
    l->addWidget(cmd_font_TickLabel, 2, 1);
    l->addWidget(new QLabel("Axis titles", Box), 3, 0);
    l->addWidget(cmd_font_AxTitle, 3, 1);
}

void DisplayFrame::Show(const OptionFormCommon& form) const {
    Legend->setChecked(form.Legend);
    Grid->setChecked(form.Grid);
    if (!labelTicks_) return;
    cb_labelTicks->setChecked(*labelTicks_);
    cmd_font_TickLabel->setEnabled(*labelTicks_);
}

void DisplayFrame::Collect(OptionFormCommon& form) const {
    form.Legend = Legend->isChecked();
    form.Grid = Grid->isChecked();
    if (labelTicks_) *labelTicks_ = cb_labelTicks->isChecked();
}

OptionsTab::OptionsTab(QWidget* page, OptionFormCommon& form, OptionDialogBase& dialog, const Parts& parts,
                       QWidget* extra)
    : Symbols(page, parts.LabelList, form, dialog, parts.PropRule),
      Display(page, form, parts.DisplayNames, parts.LabelTicks),
      Title(page, form, dialog) {
    auto* o = new QGridLayout(page);
    o->addWidget(Symbols.Box, 0, 0, 2, 1);
    o->addWidget(Display.Box, 0, 1);
    if (extra) o->addWidget(extra, 1, 1);
    o->addWidget(Title.Box, 2, 0, 1, 2);
}

void OptionsTab::Show(const OptionFormCommon& form) const {
    Symbols.Show(form);
    Display.Show(form);
    Title.Show(form);
}

void OptionsTab::Collect(OptionFormCommon& form) const {
    Symbols.Collect(form);
    Display.Collect(form);
    Title.Collect(form);
}

}  // namespace tembrel
