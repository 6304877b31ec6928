/*
 * Edits one template of a shared collection in place: each tab's list picks an element, and the
 * controls below write into it as the user completes an entry. The two are linked by the tab's
 * remembered row, which is right only while list and collection agree in order and length, so
 * adding, removing and switching templates go through fillList. Rows count from 0 and the
 * collection's items from 1. Edits reach memory at once, but the disk only when the collection is
 * saved to path_; a changed name waits for save even in memory.
 */
#include "printing/ui/TemplateDesigner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "base/NumberText.h"
#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"
#include "graph/ui/FontProcedures.h"
#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

constexpr const char* FontSample = "AaBbYyZz";

char decimal() { return GetDecimalSeparator(); }

QString numberText(float value) { return ToQt(UserNumberText(value, decimal())); }

// The typed number when it is one a Single holds.
std::optional<float> typedSingle(const QString& text) {
    std::optional<double> typed = ReadUserNumber(FromQt(text), decimal());
    // The negated test lets NaN fail as well. The limit lies just below the largest float, about
    // 3.4028e38, so the cast cannot overflow: 1e39 is refused, 12.5 passes.
    if (!typed || !(std::fabs(*typed) <= 3.4e38)) return std::nullopt;
    return static_cast<float>(*typed);
}

// The sample labels double as storage: chooseFont and addElement read a font back from the label
// that shows it.
FontSpec fontOf(const QLabel& label) {
    const QFont f = label.font();
    return FontSpec{FromQt(f.family()), static_cast<float>(f.pointSizeF()), f.bold(), f.italic()};
}

void showFont(QLabel& label, const Text& t) {
    QFont f(ToQt(t.mFontName));
    // A size of 0 or less, or of 1000 and more, is not applied, and the new QFont keeps its
    // default size.
    if (t.mFontSize > 0 && t.mFontSize < 1000) f.setPointSizeF(t.mFontSize);
    f.setBold(t.mFontBold);
    f.setItalic(t.mFontItalic);
    label.setFont(f);
}

// On the Text and Header tabs this starting font is also what addElement passes on until an
// element or a font choice replaces it.
QLabel* fontLabel(const char* name) {
    auto* label = new QLabel(FontSample);
    label->setObjectName(name);
    QFont f("ARIAL");
    f.setPointSizeF(8);
    label->setFont(f);
    return label;
}

}  // namespace

TemplateDesigner::TemplateDesigner(Templates& templates, std::string templatesPath, QWidget* parent)
    : QTabWidget(parent), templates_(templates), path_(std::move(templatesPath)) {
    setObjectName("tabTemplate");
    // Each tab needs its kind before fillList or loadElement runs, as both choose what to read by
    // it.
    for (ElementKind kind :
         {ElementKind::Line, ElementKind::Text, ElementKind::Textbox, ElementKind::Header, ElementKind::Bitmap})
        tab(kind).kind = kind;
    // The Header tab gets no accessor, because it has no number boxes; loadElement allows for a
    // missing one.
    tab(ElementKind::Line).field = &TemplateDesigner::lineField;
    tab(ElementKind::Text).field = &TemplateDesigner::textField;
    tab(ElementKind::Textbox).field = &TemplateDesigner::textboxField;
    tab(ElementKind::Bitmap).field = &TemplateDesigner::bitmapField;
    addTab(buildMain(), "Main");
    addTab(buildLineTab(), "Line");
    addTab(buildTextTab(), "Text");
    addTab(buildTextboxTab(), "Textbox");
    addTab(buildHeaderTab(), "Header");
    addTab(buildLogoTab(), "Logo");
    // Comes last, since it touches widgets of all tabs. It leaves the designer empty, with editing
    // disabled, until a template is set.
    SetTemplate(nullptr);
}

QWidget* TemplateDesigner::buildMain() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Name"));
    name_ = new QLineEdit;
    name_->setObjectName("txtTemplateName");
    // Return only moves the focus on; the typed name is not taken over until save reads it.
    connect(name_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    row->addWidget(name_);
    layout->addLayout(row);
    // Gets no content here. SetTemplate enables and disables it, and any child widgets placed in
    // it follow.
    pageSetupPlace_ = new QWidget;
    pageSetupPlace_->setObjectName("pageSetupPlace");
    layout->addWidget(pageSetupPlace_, 1);
    auto* buttons = new QHBoxLayout;
    new_ = new QPushButton("New");
    delete_ = new QPushButton("Delete");
    duplicate_ = new QPushButton("Duplicate");
    new_->setObjectName("cmdNewTemplate");
    delete_->setObjectName("cmdDeleteTemplate");
    duplicate_->setObjectName("cmdDuplicateTemplate");
    for (QPushButton* b : {new_, delete_, duplicate_}) buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(new_, &QPushButton::clicked, this, &TemplateDesigner::newTemplate);
    connect(delete_, &QPushButton::clicked, this, &TemplateDesigner::deleteTemplate);
    connect(duplicate_, &QPushButton::clicked, this, &TemplateDesigner::duplicateTemplate);
    addSaveAndBack(page);
    return page;
}

void TemplateDesigner::addSaveAndBack(QWidget* page) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* saveButton = new QPushButton("Save");
    auto* backButton = new QPushButton("Back");
    saveButton->setObjectName("cmdSaveTemplate");
    backButton->setObjectName("cmdBack");
    row->addWidget(saveButton);
    row->addWidget(backButton);
    // The cast is unchecked, so the page must already have a box layout. The Main tab makes its
    // own and the others get theirs from addListRow, which therefore has to run first.
    static_cast<QBoxLayout*>(page->layout())->addLayout(row);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(backButton, &QPushButton::clicked, this, &TemplateDesigner::back);
    // Only the first call sets this, and that call comes from buildMain, so it is the Main tab's
    // button. The Save buttons of the other tabs are not disabled by SetTemplate; for a template
    // that cannot be edited, save returns without writing.
    if (!mainSave_) mainSave_ = saveButton;
}

void TemplateDesigner::addListRow(QWidget* page, ElementTab& t, const char* name, const QString& label) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(label));
    t.list = new QListWidget;
    t.list->setObjectName(QString("lst") + name);
    layout->addWidget(t.list, 1);
    auto* row = new QHBoxLayout;
    t.add = new QPushButton("+");
    t.remove = new QPushButton("-");
    t.add->setObjectName(QString("cmdlst") + name + "_0");
    t.remove->setObjectName(QString("cmdlst") + name + "_1");
    row->addWidget(t.add);
    row->addWidget(t.remove);
    row->addStretch();
    layout->addLayout(row);
    // The handlers hold the tab by reference, so the entries of tabs_ must keep their addresses as
    // long as these widgets can send signals.
    connect(t.list, &QListWidget::currentRowChanged, this, [this, &t](int r) { choose(t, r); });
    connect(t.add, &QPushButton::clicked, this, [this, &t] { addElement(t); });
    connect(t.remove, &QPushButton::clicked, this, [this, &t] { removeElement(t); });
}

QLineEdit* TemplateDesigner::numberBox(ElementTab& t, const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    // The box's place in t.numbers is the index handed to the tab's accessor, so boxes must be
    // made in the order the accessor counts its fields. On the Line tab the fifth box,
    // txtLineWidth, gets 4 and so edits mWidth.
    const int which = static_cast<int>(t.numbers.size());
    t.numbers.push_back(box);
    t.editors.push_back(box);
    connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(box, &QLineEdit::editingFinished, this, [this, box, &t, which] {
        // Looked up at each edit, because the box outlives the elements it shows. Null means that
        // no element is chosen, and the typed text is then left alone.
        float* field = (this->*t.field)(which);
        if (!field) return;
        // A text that is no number gets back the number it had.
        if (std::optional<float> typed = typedSingle(box->text())) {
            *field = *typed;
        } else {
            ui().Beep();
        }
        // Runs after a good entry too, so the box shows the number as it was stored, in the user's
        // number format.
        box->setText(numberText(*field));
    });
    return box;
}

QWidget* TemplateDesigner::buildLineTab() {
    auto* page = new QWidget;
    ElementTab& t = tab(ElementKind::Line);
    addListRow(page, t, "Line", "Lines");
    auto* form = new QFormLayout;
    for (auto [name, label] : {std::pair{"txtLineX1", "X1"}, std::pair{"txtLineY1", "Y1"}, std::pair{"txtLineX2", "X2"},
                               std::pair{"txtLineY2", "Y2"}, std::pair{"txtLineWidth", "Line Width"}})
        form->addRow(label, numberBox(t, name));
    static_cast<QBoxLayout*>(page->layout())->addLayout(form);
    addSaveAndBack(page);
    return page;
}

QWidget* TemplateDesigner::buildTextTab() {
    auto* page = new QWidget;
    ElementTab& t = tab(ElementKind::Text);
    addListRow(page, t, "Text", "Texts");
    auto* form = new QFormLayout;
    textCaption_ = new QLineEdit;
    textCaption_->setObjectName("txtTextCaption");
    // Being in editors is what lets enableControls disable a control while the list is empty;
    // number boxes are entered by numberBox, other controls by hand.
    t.editors.push_back(textCaption_);
    form->addRow("Text", textCaption_);
    auto* position = new QHBoxLayout;
    position->addWidget(new QLabel("X"));
    position->addWidget(numberBox(t, "txtTextX1"));
    position->addWidget(new QLabel("Y"));
    position->addWidget(numberBox(t, "txtTextY1"));
    form->addRow("Position", position);
    textFont_ = fontLabel("lblTextFont");
    auto* fontButton = new QPushButton("A");
    fontButton->setObjectName("cmdTextFont");
    t.editors.push_back(fontButton);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(textFont_, 1);
    fontRow->addWidget(fontButton);
    form->addRow("Font", fontRow);
    static_cast<QBoxLayout*>(page->layout())->addLayout(form);
    addSaveAndBack(page);
    // The element is looked up when the box is left, so the caption goes to the row remembered at
    // that moment. The list entry is refreshed afterwards, because it is derived from the stored
    // element.
    connect(textCaption_, &QLineEdit::editingFinished, this, [this] {
        if (Text* x = rememberedText(ElementKind::Text)) {
            x->Caption = FromQt(textCaption_->text());
            refreshEntry(tab(ElementKind::Text));
        }
    });
    connect(textCaption_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(textFont_, ElementKind::Text); });
    return page;
}

QWidget* TemplateDesigner::buildTextboxTab() {
    auto* page = new QWidget;
    ElementTab& t = tab(ElementKind::Textbox);
    addListRow(page, t, "TextBox", "Fill-in fields");
    auto* form = new QFormLayout;
    textboxTag_ = new QLineEdit;
    textboxTag_->setObjectName("txtTextBoxTag");
    textboxTag_->setToolTip("Label appearing in the template tag's grid");
    t.editors.push_back(textboxTag_);
    form->addRow("Label", textboxTag_);
    auto* position = new QHBoxLayout;
    position->addWidget(new QLabel("X"));
    position->addWidget(numberBox(t, "txtTextBoxX1"));
    position->addWidget(new QLabel("Y"));
    position->addWidget(numberBox(t, "txtTextBoxY1"));
    form->addRow("Position", position);
    textboxFont_ = fontLabel("lblTextBoxFont");
    auto* fontButton = new QPushButton("A");
    fontButton->setObjectName("cmdTextBoxFont");
    t.editors.push_back(fontButton);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(textboxFont_, 1);
    fontRow->addWidget(fontButton);
    form->addRow("Font", fontRow);
    static_cast<QBoxLayout*>(page->layout())->addLayout(form);
    addSaveAndBack(page);
    // Works as on the Text tab, but also raises fieldsChanged, as adding or removing a fill-in
    // field does; a changed plain text raises no signal.
    connect(textboxTag_, &QLineEdit::editingFinished, this, [this] {
        if (Text* x = rememberedText(ElementKind::Textbox)) {
            x->Caption = FromQt(textboxTag_->text());
            refreshEntry(tab(ElementKind::Textbox));
            emit fieldsChanged();
        }
    });
    connect(textboxTag_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(textboxFont_, ElementKind::Textbox); });
    return page;
}

QWidget* TemplateDesigner::buildHeaderTab() {
    auto* page = new QWidget;
    ElementTab& t = tab(ElementKind::Header);
    addListRow(page, t, "Header", "Page header and footer fields");
    auto* form = new QFormLayout;
    headerPosition_ = new QComboBox;
    headerPosition_->setObjectName("cboHeaderPosition");
    headerPosition_->addItems({"Header", "Footer"});
    headerAlignment_ = new QComboBox;
    headerAlignment_->setObjectName("cboHeaderAlignement");
    headerAlignment_->addItems({"Left", "Right", "Centered"});
    headerCaption_ = new QLineEdit;
    headerCaption_->setObjectName("txtHeaderCaption");
    headerFont_ = fontLabel("lblHeaderFont");
    auto* fontButton = new QPushButton("A");
    fontButton->setObjectName("cmdHeaderFont");
    // The list's type is spelled out because the pointers have different classes, from which none
    // could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{headerPosition_, headerAlignment_, headerCaption_, fontButton})
        t.editors.push_back(w);
    form->addRow("Position", headerPosition_);
    form->addRow("Alignment", headerAlignment_);
    form->addRow("Caption", headerCaption_);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(headerFont_, 1);
    fontRow->addWidget(fontButton);
    form->addRow("Font", fontRow);
    static_cast<QBoxLayout*>(page->layout())->addLayout(form);
    addSaveAndBack(page);
    // activated is raised by the user's choice and not by setCurrentIndex, so loading an element
    // does not write its position or alignment back. The index is the stored code: Footer stores
    // 1.
    connect(headerPosition_, &QComboBox::activated, this, [this](int i) {
        if (Text* h = rememberedText(ElementKind::Header)) h->Header.mPosition = i;
    });
    connect(headerAlignment_, &QComboBox::activated, this, [this](int i) {
        if (Text* h = rememberedText(ElementKind::Header)) h->Header.mAlignement = i;
    });
    connect(headerCaption_, &QLineEdit::editingFinished, this, [this] {
        if (Text* h = rememberedText(ElementKind::Header)) {
            h->Caption = FromQt(headerCaption_->text());
            refreshEntry(tab(ElementKind::Header));
            emit fieldsChanged();
        }
    });
    connect(fontButton, &QPushButton::clicked, this, [this] { chooseFont(headerFont_, ElementKind::Header); });
    return page;
}

QWidget* TemplateDesigner::buildLogoTab() {
    auto* page = new QWidget;
    ElementTab& t = tab(ElementKind::Bitmap);
    addListRow(page, t, "Bitmap", "Pictures");
    auto* form = new QFormLayout;
    bitmapFile_ = new QLineEdit;
    bitmapFile_->setObjectName("txtBitmapFile");
    auto* browse = new QPushButton("...");
    browse->setObjectName("CB_File");
    t.editors.push_back(bitmapFile_);
    t.editors.push_back(browse);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(bitmapFile_, 1);
    fileRow->addWidget(browse);
    form->addRow("File", fileRow);
    auto* position = new QHBoxLayout;
    position->addWidget(new QLabel("X"));
    position->addWidget(numberBox(t, "txtBitmapX1"));
    position->addWidget(new QLabel("Y"));
    QLineEdit* top = numberBox(t, "txtBitmapY1");
    position->addWidget(top);
    // The picture's top edge is stored as it is typed, not only on leaving the box; a text that
    // is no number (yet) leaves the stored edge as it was until the box is left.
    connect(top, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Index 1 is y1 in bitmapField's table. Typing 12 stores 1 after the first key and 12
        // after the second.
        float* y1 = bitmapField(1);
        std::optional<float> typed = typedSingle(text);
        if (y1 && typed) *y1 = *typed;
    });
    form->addRow("Position", position);
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel("Width"));
    size->addWidget(numberBox(t, "txtBitmapWidth"));
    size->addWidget(new QLabel("Height"));
    size->addWidget(numberBox(t, "txtBitmapHeight"));
    form->addRow("Dimensions (cm)", size);
    static_cast<QBoxLayout*>(page->layout())->addLayout(form);
    addSaveAndBack(page);
    // Shared by the box and the browse button: setText does not raise editingFinished, so a picked
    // file has to be stored by an explicit call.
    auto storeFile = [this] {
        ElementTab& logo = tab(ElementKind::Bitmap);
        if (!chosen_ || logo.remembered < 0) return;
        if (BitMap* b = chosen_->Bitmaps.Item(logo.remembered + 1)) {
            b->mfile = PathFromQt(bitmapFile_->text());
            refreshEntry(logo);
        }
    };
    connect(bitmapFile_, &QLineEdit::editingFinished, this, storeFile);
    connect(browse, &QPushButton::clicked, this, [this, storeFile] {
        // Goes in as the pattern to start from and is used afterwards as the picked path. When the
        // dialog returns false, neither the box nor the element changes.
        std::string file = ProgramFolder() + "/*.BMP";
        if (!ShowFileDialog("Bitmap", 2, "All Files (*.*)|*.*|Bitmap (*.BMP)|*.BMP|", fd::FileMustExist, fd::Open,
                            file))
            return;
        bitmapFile_->setText(PathToQt(file));
        storeFile();
    });
    return page;
}

// A true result also proves that chosen_ is not null, which save, addElement, removeElement and
// deleteTemplate rely on before they dereference it.
bool TemplateDesigner::editable() const { return chosen_ && !IsNoTemplate(chosen_->mName); }

void TemplateDesigner::SetTemplate(Template* chosen) {
    // Set first, as editable and fillList read it. The designer does not own the template, so the
    // pointer must be replaced once the collection drops that entry.
    chosen_ = chosen;
    name_->setText(chosen_ ? ToQt(chosen_->mName) : QString());
    const bool on = editable();
    for (QWidget* w : std::initializer_list<QWidget*>{name_, delete_, mainSave_, pageSetupPlace_}) w->setEnabled(on);
    // Copying only reads the template, so one that cannot be edited may still be duplicated.
    duplicate_->setEnabled(chosen_ != nullptr);
    for (ElementTab& t : tabs_) {
        t.add->setEnabled(on);
        t.remove->setEnabled(on);
        fillList(t);
    }
}

void TemplateDesigner::fillList(ElementTab& t) {
    // Clearing and selecting would otherwise call choose while the list is being rebuilt. With the
    // signals blocked, the remembered row and the controls are brought up to date once, by the
    // lines below.
    const QSignalBlocker quiet(t.list);
    t.list->clear();
    if (chosen_)
        for (const std::string& entry : ElementList(*chosen_, t.kind)) t.list->addItem(ToQt(entry));
    // Three entries give row 2. An empty list gives -1, which selects nothing and which the
    // accessors read as no element.
    const int last = t.list->count() - 1;
    t.list->setCurrentRow(last);
    t.remembered = last;
    loadElement(t);
    enableControls(t);
}

void TemplateDesigner::choose(ElementTab& t, int row) {
    t.remembered = row;
    loadElement(t);
}

void TemplateDesigner::refreshEntry(ElementTab& t) {
    // The row is checked against the list before it is used as an index; with no row remembered
    // there is nothing to refresh.
    if (!chosen_ || t.remembered < 0 || t.remembered >= t.list->count()) return;
    // The texts are built anew for the whole kind and one is taken by row, so the list must still
    // match the collection.
    t.list->item(t.remembered)->setText(ToQt(ElementList(*chosen_, t.kind)[t.remembered]));
}

void TemplateDesigner::loadElement(ElementTab& t) {
    // Numbers come first, through the tab's accessor, and are blank without an element. The Text,
    // Textbox and Bitmap cases then replace the blanks with 0, while the Line boxes stay blank.
    for (std::size_t i = 0; i < t.numbers.size(); ++i) {
        float* field = t.field ? (this->*t.field)(static_cast<int>(i)) : nullptr;
        t.numbers[i]->setText(field ? numberText(*field) : QString());
    }
    const bool none = !chosen_ || t.remembered < 0;
    switch (t.kind) {
    case ElementKind::Line: break;
    case ElementKind::Text:
        if (const Text* x = rememberedText(t.kind)) {
            textCaption_->setText(ToQt(x->Caption));
            showFont(*textFont_, *x);
        } else {
            textCaption_->clear();
            for (QLineEdit* box : t.numbers) box->setText("0");
        }
        break;
    case ElementKind::Textbox:
        if (const Text* x = rememberedText(t.kind)) {
            textboxTag_->setText(ToQt(x->Caption));
            showFont(*textboxFont_, *x);
        } else {
            textboxTag_->clear();
            for (QLineEdit* box : t.numbers) box->setText("0");
        }
        break;
    case ElementKind::Header:
        if (const Text* h = rememberedText(t.kind)) {
            // Any position other than 0 shows as Footer, and an alignment outside 0 to 2 shows as
            // Left. Only the display is adjusted; the stored codes stay until the user picks an
            // entry.
            headerPosition_->setCurrentIndex(h->Header.mPosition == 0 ? 0 : 1);
            headerAlignment_->setCurrentIndex(
                h->Header.mAlignement >= 0 && h->Header.mAlignement <= 2 ? h->Header.mAlignement : 0);
            headerCaption_->setText(ToQt(h->Caption));
            showFont(*headerFont_, *h);
        } else {
            headerPosition_->setCurrentIndex(0);
            headerAlignment_->setCurrentIndex(0);
            headerCaption_->clear();
        }
        break;
    case ElementKind::Bitmap:
        if (const BitMap* b = none ? nullptr : chosen_->Bitmaps.Item(t.remembered + 1)) {
            bitmapFile_->setText(PathToQt(b->mfile));
        } else {
            bitmapFile_->clear();
            for (QLineEdit* box : t.numbers) box->setText("0");
        }
        break;
    }
}

// Called at the end of fillList, the one place where the number of entries changes. Removing needs
// an editable template as well as an entry.
void TemplateDesigner::enableControls(ElementTab& t) {
    const bool entries = t.list->count() > 0;
    t.list->setEnabled(entries);
    for (QWidget* w : t.editors) w->setEnabled(entries);
    t.remove->setEnabled(entries && editable());
}

void TemplateDesigner::addElement(ElementTab& t) {
    if (!editable()) return;
    // New texts and text boxes take the font last shown on the Text tab.
    const FontSpec font = fontOf(t.kind == ElementKind::Header ? *headerFont_ : *textFont_);
    AddElement(*chosen_, t.kind, font);
    // Refilling selects the last entry and loads it into the controls, so the signal below is sent
    // with list and collection in step again.
    fillList(t);
    if (t.kind == ElementKind::Textbox || t.kind == ElementKind::Header) emit fieldsChanged();
}

void TemplateDesigner::removeElement(ElementTab& t) {
    if (!editable() || t.list->currentRow() < 0) return;
    // The list's row 0 is the collection's item 1. After the refill the last remaining element is
    // selected, not the neighbour of the removed one.
    RemoveElement(*chosen_, t.kind, t.list->currentRow() + 1);
    fillList(t);
    if (t.kind == ElementKind::Textbox || t.kind == ElementKind::Header) emit fieldsChanged();
}

// The result points into the element itself, so it must be used at once and not kept beyond a
// change of the collection. Null stands for no chosen line.
float* TemplateDesigner::lineField(int which) {
    ElementTab& t = tab(ElementKind::Line);
    Line* l = chosen_ && t.remembered >= 0 ? chosen_->Lines.Item(t.remembered + 1) : nullptr;
    if (!l) return nullptr;
    // In the order in which buildLineTab makes its boxes; a box added there needs its field at the
    // same place here.
    float* fields[] = {&l->X1, &l->y1, &l->X2, &l->y2, &l->mWidth};
    return fields[which];
}

// Texts, fill-in fields and headers share the type Text but lie in separate collections, so the
// kind decides where the row is looked up. Lines and pictures have types of their own and give
// null.
Text* TemplateDesigner::rememberedText(ElementKind kind) {
    ElementTab& t = tab(kind);
    if (!chosen_ || t.remembered < 0) return nullptr;
    switch (kind) {
    case ElementKind::Text: return chosen_->Texts.Item(t.remembered + 1);
    case ElementKind::Textbox: return chosen_->TextBoxes.Item(t.remembered + 1);
    case ElementKind::Header: return chosen_->Headers.Item(t.remembered + 1);
    default: return nullptr;
    }
}

float* TemplateDesigner::textField(int which) {
    Text* x = rememberedText(ElementKind::Text);
    // Index 0 is X1 and any other index y1, matching the two boxes the tab makes.
    return !x ? nullptr : which == 0 ? &x->X1 : &x->y1;
}

float* TemplateDesigner::textboxField(int which) {
    Text* x = rememberedText(ElementKind::Textbox);
    return !x ? nullptr : which == 0 ? &x->X1 : &x->y1;
}

float* TemplateDesigner::bitmapField(int which) {
    ElementTab& t = tab(ElementKind::Bitmap);
    BitMap* b = chosen_ && t.remembered >= 0 ? chosen_->Bitmaps.Item(t.remembered + 1) : nullptr;
    if (!b) return nullptr;
    // In the order of the boxes on the Logo tab: X, Y, width, height.
    float* fields[] = {&b->X1, &b->y1, &b->mWidth, &b->mHeight};
    return fields[which];
}

void TemplateDesigner::chooseFont(QLabel* label, ElementKind kind) {
    // The dialog works on the label, and the element then takes over whatever font the label
    // shows. Without a remembered element only the label changes.
    ChooseControlFont(*label);
    if (Text* x = rememberedText(kind)) {
        const FontSpec f = fontOf(*label);
        x->mFontName = f.name;
        x->mFontSize = f.size;
        x->mFontBold = f.bold;
        x->mFontItalic = f.italic;
    }
}

bool TemplateDesigner::save() {
    // Counts as success because there is nothing to store, which lets back close the designer for
    // such a template.
    if (!editable()) return true;
    const std::string typed = FromQt(name_->text().trimmed());
    // Checked before anything is changed: a refused name leaves the template as it was, puts the
    // old name back in the box and writes nothing.
    if (std::optional<std::string> problem = TemplateNameProblem(templates_, *chosen_, typed)) {
        Message(*problem, mb::Exclamation);
        name_->setText(ToQt(chosen_->mName));
        return false;
    }
    // Surrounding spaces were trimmed above, so adding only those is no renaming. The signal
    // follows the assignment, so that receivers read the new name.
    if (typed != chosen_->mName) {
        chosen_->mName = typed;
        emit templateRenamed(chosen_);
    }
    name_->setText(ToQt(typed));
    // The outcome of the write is passed on, and back keeps the designer open when it is false.
    return templates_.Save(path_);
}

void TemplateDesigner::back() {
    if (save()) emit closeRequested();
}

void TemplateDesigner::newTemplate() {
    Template t;
    t.mName = templates_.getNewTemplateName();
    // t is moved from here, so only the returned pointer may be used from now on. The new template
    // is not written to disk until a later save.
    Template* added = templates_.AddUnique(std::move(t));
    SetTemplate(added);
    emit templateAdded(added);
}

void TemplateDesigner::deleteTemplate() {
    if (!editable()) return;
    const int answer = ui().MsgBox("Are you sure you want to delete Template:\n" + chosen_->mName + " ?",
                                   mb::YesNo + mb::Question, ProductName);
    if (answer != vbYes) return;
    // Has to be looked up while the template is still in the collection; the signal below needs
    // the place it had.
    const long index = templates_.IndexOf(chosen_);
    templates_.Remove(index);
    // Replaces the pointer to the removed template before anything else reads it, including
    // receivers of the signals below.
    SetTemplate(templates_.Item(1));
    templates_.Save(path_);
    emit templateRemoved(index);
    emit closeRequested();
}

// Needs only a chosen template, not an editable one. Unlike newTemplate, it writes the collection
// straight away, before the copy is shown.
void TemplateDesigner::duplicateTemplate() {
    if (!chosen_) return;
    Template* added = templates_.AddUnique(chosen_->copy());
    templates_.Save(path_);
    SetTemplate(added);
    emit templateAdded(added);
}

}  // namespace tembrel
