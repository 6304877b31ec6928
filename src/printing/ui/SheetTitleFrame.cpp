/*
 * Edits the sheet's titles in place, through the session it refers to: a combo box picks one, and
 * each control writes its property into that title once the user has set it. The chosen index is
 * read afresh at each use, so switching titles only takes a call to ShowTitle, which loads the
 * text and alignment. The constructor ends with the same call, since the widgets it fills must
 * exist first.
 */
#include "printing/ui/SheetTitleFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"
#include "printing/SheetSession.h"
#include "printing/ui/RedrawingFrame.h"

namespace tembrel {

SheetTitleFrame::SheetTitleFrame(SheetSession& session, QWidget* parent) : QGroupBox(parent), session_(session) {
    setObjectName("frmTemplateNone");
    titles_ = new QComboBox;
    titles_->setObjectName("cboTitles");
    for (const char* name : SheetTitleNames) titles_->addItem(name);
    text_ = new QLineEdit;
    text_->setObjectName("txtTitle");
    auto* font = new QPushButton("A");
    font->setObjectName("Cmd_Font");
    auto* align = new RedrawingFrame(session_, "Align");
    auto* alignRow = new QHBoxLayout(align);
    const char* captions[] = {"Left", "Right", "Center"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i]);
        option->setObjectName(QString("optAlign_%1").arg(i));
        align_[static_cast<std::size_t>(i)] = option;
        alignRow->addWidget(option);
        // clicked is raised by a user's click and not by setChecked, so loading a title in
        // ShowTitle does not write an alignment back. The button's index is the stored code: the
        // third button stores 2.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { session_.sheet().Titles[static_cast<std::size_t>(chosen())].Alignment = i; });
    }
    auto* top = new QHBoxLayout;
    top->addWidget(titles_);
    top->addWidget(text_, 1);
    top->addWidget(font);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(align);
    layout->addStretch();

    connect(titles_, &QComboBox::currentIndexChanged, this, [this] { ShowTitle(); });
    connect(text_, &QLineEdit::editingFinished, this,
            [this] { session_.sheet().Titles[static_cast<std::size_t>(chosen())].Caption = FromQt(text_->text()); });
    connect(font, &QPushButton::clicked, this, &SheetTitleFrame::chooseFont);
    ShowTitle();
}

// A combo box without a selection reports -1; the clamp makes that 0, so the result can index
// Titles.
int SheetTitleFrame::chosen() const { return std::clamp(titles_->currentIndex(), 0, 2); }

void SheetTitleFrame::ShowTitle() {
    const SheetTitle& title = session_.sheet().Titles[static_cast<std::size_t>(chosen())];
    const QSignalBlocker quiet(text_);
    text_->setText(ToQt(title.Caption));
    // A stored code outside 0 to 2, such as 5, is shown as Left and stays stored until a button is
    // clicked.
    const int alignment = title.Alignment >= 0 && title.Alignment <= 2 ? title.Alignment : 0;
    align_[static_cast<std::size_t>(alignment)]->setChecked(true);
}

void SheetTitleFrame::chooseFont() {
    SheetTitle& title = session_.sheet().Titles[static_cast<std::size_t>(chosen())];
    // A size of 0 or less opens the dialog at 8.
    const FontChoice initial{title.Font.Name, title.Font.Size > 0 ? title.Font.Size : 8, title.Font.Bold != 0,
                             title.Font.Italic != 0, static_cast<std::uint32_t>(title.Color)};
    const std::optional<FontChoice> picked = ui().FontDialog(initial, true);
    if (!picked) return;
    title.Font.Name = picked->name;
    title.Font.Size = picked->size;
    // The flags are stored as -1 for true and 0 for false, and read back above with a test against
    // 0.
    title.Font.Bold = picked->bold ? -1 : 0;
    title.Font.Italic = picked->italic ? -1 : 0;
    title.Color = static_cast<Colour>(picked->color);
}

}  // namespace tembrel
