#include "dialogs/ui/GlyphOptionDialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "graph/GraphWindows.h"
#include "platform/ui/QtText.h"

namespace tembrel {

GlyphOptionDialog::GlyphOptionDialog(const char* formName, const std::string& caption, int helpContext,
                                     int graphStateID, const char* keyword, QWidget* parent)
    : OptionDialogBase(formName, caption, helpContext, graphStateID, parent), keyword_(keyword) {
    applyToAll_ = new QPushButton("Apply &To All", this);
    applyToAll_->setEnabled(false);
    connect(applyToAll_, &QPushButton::clicked, this, [this] { runApply(false, [this] { return applyToAllForm(); }); });
}

QWidget* GlyphOptionDialog::samplesRow() {
    auto* row = new QWidget(this);
    CB_Samples = new QComboBox(row);
    CB_Samples->setObjectName("CB_Samples");
    CB_Samples->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CB_Samples->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel("Sample", row));
    h->addWidget(CB_Samples, 1);
    connect(CB_Samples, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= sampleGraphIds_.size()) return;
        frame_.GraphStateID = sampleGraphIds_[static_cast<std::size_t>(index)];
        if (GraphWindow* window = graphWindows().Window(frame_.GraphStateID)) window->Show();
        getFromGraph();
        mirror();
        activateWindow();
    });
    return row;
}

void GlyphOptionDialog::fillSamples() {
    const SampleGraphList list = GlyphSamples(frame_, keyword_);
    sampleGraphIds_ = list.GraphIds;
    CB_Samples->clear();
    for (const std::string& line : list.Lines) CB_Samples->addItem(ToQt(line));
    CB_Samples->setCurrentIndex(list.Selected);
}

void GlyphOptionDialog::showExitButtons(const GlyphExitButtons& buttons) {
    applyToAll_->setEnabled(buttons.ApplyToAll);
    Button(0)->setEnabled(buttons.Apply);
    Button(1)->setEnabled(buttons.OK);
}

}  // namespace tembrel
