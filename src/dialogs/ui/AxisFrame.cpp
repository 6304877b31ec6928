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
    : form_(form) {
    const QString a(axis);
    Box = new QGroupBox(a + " Axis", parent);
    Par = OptionBox(Box, a + "_Par", 100, AxisParameterWidth);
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
    Log = new QCheckBox("Logarithmic", Box);
    Log->setObjectName(a + "_Log");

    const std::pair<QLineEdit*, AxisBox> rules[] = {{Par, AxisBox::Parameter}, {Start, AxisBox::Start},
                                                     {End, AxisBox::End},      {LTicks, AxisBox::LTicks},
                                                     {MTicks, AxisBox::MTicks}, {Format->lineEdit(), AxisBox::Format}};
    for (const auto& [box, which] : rules)
        dialog.SetLeaveRule(box, [this, which](const std::string& text, const std::string& old) {
            return LeaveAxisBox(form_, which, text, old);
        });
    for (QLineEdit* limit : {Start, End})
        QObject::connect(limit, &QLineEdit::textEdited, Box, [this] {
            LimitEdited(form_);
            LTicks->setText(ToQt(form_.LTicks));
        });
    if (stepAutoWhileTyping)
        QObject::connect(LTicks, &QLineEdit::textEdited, Box, [this](const QString& text) {
            if (!StepTyped(form_, FromQt(text))) return;
            LTicks->setText(ToQt(form_.LTicks));
            Format->setEditText(ToQt(form_.Format));
        });
    TypeAuto(MTicks);
    QObject::connect(Log, &QCheckBox::clicked, Box, [this](bool on) {
        Collect();
        SetAxisLog(form_, on);
        Show();
    });
    OptionDialogBase* d = &dialog;
    AcceptOneParameterDrop(*Par, [this, d] {
        Collect();
        ResetAxis(form_);
        Show();
        d->MarkDataChanged();
    });

    auto* g = new QGridLayout(Box);
    g->addWidget(new QLabel("Parameter", Box), 0, 0);
    g->addWidget(Par, 0, 1);
    g->addWidget(ParamsButton(Box, paramsButton), 0, 2);
    g->addWidget(new QLabel("Start", Box), 1, 0);
    g->addWidget(Start, 1, 1);
    g->addWidget(new QLabel("End", Box), 2, 0);
    g->addWidget(End, 2, 1);
    g->addWidget(new QLabel("Labeled ticks every", Box), 3, 0);
    g->addWidget(LTicks, 3, 1);
    g->addWidget(new QLabel("Minor ticks", Box), 4, 0);
    g->addWidget(MTicks, 4, 1);
    g->addWidget(new QLabel("Format", Box), 5, 0);
    g->addWidget(Format, 5, 1);
    g->addWidget(new QLabel("Title", Box), 6, 0);
    g->addWidget(Title, 6, 1, 1, 2);
    g->addWidget(Log, 7, 1);
}

void AxisFrame::Show() const {
    Par->setText(ToQt(form_.Par));
    Start->setText(ToQt(form_.Start));
    End->setText(ToQt(form_.End));
    LTicks->setText(ToQt(form_.LTicks));
    MTicks->setText(ToQt(form_.MTicks));
    Format->setEditText(ToQt(form_.Format));
    Title->setText(ToQt(form_.Title));
    Log->setChecked(form_.Log);
    LTicks->setEnabled(form_.StepBoxesEnabled());
    MTicks->setEnabled(form_.StepBoxesEnabled());
}

void AxisFrame::Collect() const {
    form_.Par = FromQt(Par->text());
    form_.Start = FromQt(Start->text());
    form_.End = FromQt(End->text());
    form_.LTicks = FromQt(LTicks->text());
    form_.MTicks = FromQt(MTicks->text());
    form_.Format = FromQt(Format->currentText());
    form_.Title = FromQt(Title->text());
    form_.Log = Log->isChecked();
}

}  // namespace tembrel
