#pragma once
// The page template designer: tabs that edit the chosen template (Main, Line, Text, Textbox,
// Header, Logo), each with Save and Back. The print options window places it and answers its
// signals: it lists the templates and chooses among them, the designer edits one.
#include <QTabWidget>
#include <array>
#include <string>
#include <vector>

#include "printing/PageTemplateEditing.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tembrel {

class TemplateDesigner : public QTabWidget {
    Q_OBJECT
public:
    // The designer edits templates in memory and writes them to templatesPath (TEMPLATES.TXT).
    TemplateDesigner(Templates& templates, std::string templatesPath, QWidget* parent = nullptr);

    // The template to edit, its lists filled, each with its last entry chosen. Nothing or the
    // template "none" leaves nothing to edit: the name, Delete, Save and every "+" and "-" are
    // disabled.
    void SetTemplate(Template* chosen);
    Template* chosenTemplate() const { return chosen_; }
    // Where the print options window puts its page-setup controls on the Main tab.
    QWidget* pageSetupPlace() const { return pageSetupPlace_; }

signals:
    // New and Duplicate made a template (at the end of the collection) and chose it.
    void templateAdded(tembrel::Template* added);
    // Delete took the template at this 1-based index out of the collection.
    void templateRemoved(long index);
    void templateRenamed(tembrel::Template* renamed);
    // A fill-in field or a header came, went or changed its caption: the fill-in grid is to be
    // filled again.
    void fieldsChanged();
    // Back, or Delete: the designer is to give way to the sheet's tabs.
    void closeRequested();

private:
    struct ElementTab {
        ElementKind kind = ElementKind::Line;
        QListWidget* list = nullptr;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        std::vector<QWidget*> editors;
        // The number boxes, in the order the field accessor numbers them.
        std::vector<QLineEdit*> numbers;
        float* (TemplateDesigner::*field)(int which) = nullptr;
        int remembered = -1;  // 0-based, -1 for none
    };

    QWidget* buildMain();
    QWidget* buildLineTab();
    QWidget* buildTextTab();
    QWidget* buildTextboxTab();
    QWidget* buildHeaderTab();
    QWidget* buildLogoTab();
    // The list, "+" and "-" of an element tab, laid into page.
    void addListRow(QWidget* page, ElementTab& tab, const char* name, const QString& label);
    void addSaveAndBack(QWidget* page);
    QLineEdit* numberBox(ElementTab& tab, const char* name);

    ElementTab& tab(ElementKind kind) { return tabs_[static_cast<int>(kind)]; }
    bool editable() const;
    // Fills the tab's list from the template and chooses its last entry.
    void fillList(ElementTab& tab);
    void choose(ElementTab& tab, int row);
    void loadElement(ElementTab& tab);
    void enableControls(ElementTab& tab);
    void addElement(ElementTab& tab);
    void removeElement(ElementTab& tab);
    void refreshEntry(ElementTab& tab);

    float* lineField(int which);
    float* textField(int which);
    float* textboxField(int which);
    float* bitmapField(int which);
    Text* rememberedText(ElementKind kind);
    void chooseFont(QLabel* label, ElementKind kind);

    bool save();
    void back();
    void newTemplate();
    void deleteTemplate();
    void duplicateTemplate();

    Templates& templates_;
    std::string path_;
    Template* chosen_ = nullptr;
    std::array<ElementTab, 5> tabs_;

    QLineEdit* name_ = nullptr;
    QWidget* pageSetupPlace_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* duplicate_ = nullptr;
    QPushButton* mainSave_ = nullptr;
    QLineEdit* textCaption_ = nullptr;
    QLineEdit* textboxTag_ = nullptr;
    QLineEdit* headerCaption_ = nullptr;
    QComboBox* headerPosition_ = nullptr;
    QComboBox* headerAlignment_ = nullptr;
    QLineEdit* bitmapFile_ = nullptr;
    QLabel* textFont_ = nullptr;
    QLabel* textboxFont_ = nullptr;
    QLabel* headerFont_ = nullptr;
};

}  // namespace tembrel
