#include "dialogs/ui/AxisFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chemistry/ParameterPickers.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"
#include "platform/ui/QtText.h"

namespace tembrel {

AxisFrame::AxisFrame(QWidget* parent, char axis, AxisOptionsForm& form, OptionDialogBase& dialog, int paramsButton,
                     bool stepAutoWhileTyping)
    : AxisFrame(parent, axis, form, dialog, AxisFrameParts{paramsButton, true, stepAutoWhileTyping, {}, {}, {}}) {}

AxisFrame::AxisFrame(QWidget* parent, char axis, AxisOptionsForm& form, OptionDialogBase& dialog, AxisFrameParts parts)
    : form_(form), reset_(parts.Reset ? std::move(parts.Reset) : std::function<void(AxisOptionsForm&)>(ResetAxis)) {
    const QString a(axis);
    Box = new QGroupBox(a + " Axis", parent);
    if (parts.ParamsButton >= 0) Par = OptionBox(Box, a + "_Par", 100, AxisParameterWidth);
    Start = OptionBox(Box, a + "_Start");
    End = OptionBox(Box, a + "_End");
    LTicks = OptionBox(Box, a + "_LTicks");
    MTicks = OptionBox(Box, a + "_MTicks");
    Format = new QComboBox(Box);
    Format->setObjectName(a + "_Format");
    Format->setEditable(true);
    for (const std::string& item : ComboItems(combo::NumberFormats)) Format->addItem(ToQt(item));
    Format->lineEdit()->setMaxLength(FormatWidth);
    Title = OptionBox(Box, a + "_Title", 160, TitleWidth);
    if (parts.Log) {
        Log = new QCheckBox("Logarithmic", Box);
        Log->setObjectName(a + "_Log");
    }

    auto rule = parts.Rule;
    if (!rule)
        rule = [this, rules = parts.Rules](AxisBox which, std::string_view text, const std::string& old) {
            return LeaveAxisBox(form_, which, text, old, rules);
        };
    const std::pair<QLineEdit*, AxisBox> boxes[] = {{Par, AxisBox::Parameter}, {Start, AxisBox::Start},
                                                     {End, AxisBox::End},      {LTicks, AxisBox::LTicks},
                                                     {MTicks, AxisBox::MTicks}, {Format->lineEdit(), AxisBox::Format}};
    for (const auto& [box, which] : boxes)
        if (box)
            dialog.SetLeaveRule(box, [rule, which](const std::string& text, const std::string& old) {
                return rule(which, text, old);
            });
    if (parts.Rules.LimitTypingResetsStep)
        for (QLineEdit* limit : {Start, End})
            QObject::connect(limit, &QLineEdit::textEdited, Box, [this] {
                LimitEdited(form_);
                LTicks->setText(ToQt(form_.LTicks));
            });
    if (parts.StepAutoWhileTyping)
        QObject::connect(LTicks, &QLineEdit::textEdited, Box, [this](const QString& text) {
            if (!StepTyped(form_, FromQt(text))) return;
            LTicks->setText(ToQt(form_.LTicks));
            Format->setEditText(ToQt(form_.Format));
        });
    TypeAuto(MTicks);
    if (Log)
        QObject::connect(Log, &QCheckBox::clicked, Box, [this](bool on) {
            Collect();
            form_.Log = on;
            reset_(form_);
            Show();
        });
    OptionDialogBase* d = &dialog;
    if (Par)
        AcceptOneParameterDrop(*Par, [this, d] {
            Collect();
            reset_(form_);
            Show();
            d->MarkDataChanged();
        });

    auto* g = new QGridLayout(Box);
    int row = 0;
    if (Par) {
        g->addWidget(new QLabel("Parameter", Box), row, 0);
        g->addWidget(Par, row, 1);
        g->addWidget(ParamsButton(Box, parts.ParamsButton), row++, 2);
    }
    const std::pair<const char*, QWidget*> rows[] = {{"Start", Start}, {"End", End}, {"Labeled ticks every", LTicks},
                                                      {"Minor ticks", MTicks}, {"Format", Format}};
    for (const auto& [label, box] : rows) {
        g->addWidget(new QLabel(label, Box), row, 0);
        g->addWidget(box, row++, 1);
    }
    g->addWidget(new QLabel("Title", Box), row, 0);
    g->addWidget(Title, row++, 1, 1, 2);
    if (Log) g->addWidget(Log, row, 1);
}

void AxisFrame::Show() const {
    if (Par) Par->setText(ToQt(form_.Par));
    Start->setText(ToQt(form_.Start));
    End->setText(ToQt(form_.End));
    LTicks->setText(ToQt(form_.LTicks));
    MTicks->setText(ToQt(form_.MTicks));
    Format->setEditText(ToQt(form_.Format));
    Title->setText(ToQt(form_.Title));
    if (Log) Log->setChecked(form_.Log);
    LTicks->setEnabled(form_.StepBoxesEnabled());
    MTicks->setEnabled(form_.StepBoxesEnabled());
}

void AxisFrame::Collect() const {
    if (Par) form_.Par = FromQt(Par->text());
    form_.Start = FromQt(Start->text());
    form_.End = FromQt(End->text());
    form_.LTicks = FromQt(LTicks->text());
    form_.MTicks = FromQt(MTicks->text());
    form_.Format = FromQt(Format->currentText());
    form_.Title = FromQt(Title->text());
    if (Log) form_.Log = Log->isChecked();
}

}  // namespace tembrel
