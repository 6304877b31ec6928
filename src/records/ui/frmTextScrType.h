#pragma once
// The text window: one text document in a fixed-pitch text box, with "<<", "<", ">", ">>" for a
// report of one sample and "Close", "Save", "Print". Its menus take the main menu bar's place
// while it is active, and the text toolbar set runs its commands. The document
// (records/TextWindow.h) decides everything; the window shows it and holds the text.
#include <QWidget>
#include <array>
#include <memory>

#include "records/TextWindow.h"
#include "window/ui/MdiChild.h"

class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tembrel {

class frmTextScrType final : public QWidget, public MdiChild, private TextWindowView {
    Q_OBJECT
public:
    // A new text window in the area, shown and active.
    static frmTextScrType* Create(QMdiArea& area);

    ToolbarSet ChildToolbar() const override { return ToolbarSet::TextWindow; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    TextDocument& Document() { return *document_; }
    std::shared_ptr<TextDocument> SharedDocument() { return document_; }

    QPlainTextEdit* TB_Screen = nullptr;
    // 0 "<<", 1 "<", 2 ">", 3 ">>", 4 "&Close", 5 "&Save", 6 "&Print".
    std::array<QPushButton*, 7> cmd{};

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmTextScrType(QMdiArea& area);
    void buildMenus(QMdiArea& area);
    void plugCommands();
    QWidget* frame();
    // A long text goes into the box a part at a time, between events, so the window keeps
    // answering; until the last part is in, the box cannot be edited and the rest waits here.
    void loadNextPart();
    // Ends the loading: the rest goes into the box at once (finish) or is dropped.
    void stopLoading(bool finish);

    // TextWindowView
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void AppendText(const std::string& text) override;
    int Caret() const override;
    void Select(int start, int length) override;
    void ShowCaption(const ShownText& caption) override;
    void ShowNavigation(bool shown) override;
    void Activate() override;
    void Close() override;

    std::shared_ptr<TextDocument> document_;
    QList<QMenu*> menus_;
    std::string pending_;
    QTimer* loader_ = nullptr;
};

}  // namespace tembrel
