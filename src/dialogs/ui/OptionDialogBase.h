#pragma once
// What every diagram options window shares: its mode (the frame), the button row numbered as the
// command array (Apply, OK, Cancel, Help, Set Default), each box's leave rule run when the focus
// leaves it and again before Apply, the foot line that says why a box refused its text, Enter
// moving on as Tab, Esc as the close box, help on its context number, and closing that never
// runs inside the window's own handler. A window derives from it, builds its tabs, binds its
// boxes to its form and names its Apply; OptionDialogManager opens and closes it for the gallery
// and the graph windows.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "diagrams/OptionDialogFrame.h"
#include "graph/OptionDialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tembrel {

class OptionDialogBase : public QDialog {
public:
    // graphStateID 0: a new graph.
    OptionDialogBase(const char* formName, const std::string& caption, int helpContext, int graphStateID,
                     QWidget* parent);

    const OptionDialogFrame& Frame() const { return frame_; }
    // The reason of the last refusal, as the foot line shows it.
    QString FootLine() const;
    // A refusal's reason into the foot line (a list's refused entry, say).
    void ShowReason(const std::string& reason);
    // Cancel: nothing more is written; the window goes after the running event.
    void Discard();
    // While Apply or OK runs: a graph window that its redraw closes does not close the dialog.
    bool Applying() const { return applying_; }
    // The button of the command array's index (0 Apply, 1 OK, 2 Cancel, 3 Help, 4 Set Default).
    QPushButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

    // A box's rule when the focus leaves it: text and remembered text in, the outcome out. The
    // form is collected before it runs and shown again after it, so a rule may change other
    // fields of the form.
    using LeaveRule = std::function<BoxLeave(const std::string& text, const std::string& oldText)>;
    void SetLeaveRule(QLineEdit* box, LeaveRule rule);
    // The frame's DataChanged, for drops and lists that change what is plotted.
    void MarkDataChanged() { frame_.DataChanged = true; }
    // "Symbols": the symbol-group window, modal over this one; the mode word is back as it was
    // when it closes.
    void ShowSymbolGroups();
    // "Lines": the line window on this dialog's graph (which need not be the active window),
    // modal over this one; nothing without a graph.
    void ShowLines();

protected:
    // The tabs "SSTab1": the dialog's first page (named first) and "Options".
    QTabWidget* makeTabs(const char* first, QWidget*& firstPage, QWidget*& options);
    // The window's tabs, the foot line and the button row (also into the dialog's own array);
    // then the filters on every box. Call once, at the end of the derived constructor's build,
    // then load(). `above` goes over the tabs; `leading` is a button of the dialog's own before
    // Apply, which then takes index 0 of the command array and the five shift up by one.
    void finishLayout(QTabWidget* tabs, const char* buttonArray, std::array<QPushButton*, 5>& named,
                      QWidget* above = nullptr, QPushButton* leading = nullptr);
    // Apply, OK or a dialog's own apply: the pending box's rule, the form collected, the step;
    // then OK closes and anything else shows the graph again.
    void runApply(bool ok, const std::function<bool()>& step);
    // Set Default: the frame's graph into the defaults record.
    virtual bool storeDefault();
    // The dialog's graph: its state, axes and ion set.
    std::size_t graphSlot() const { return static_cast<std::size_t>(frame_.GraphStateID); }
    // Fills the form from the defaults record or the graph, by mode, and shows it.
    void load();
    // Whether activating the window turns the main toolbar off.
    bool disablesToolbar_ = true;
    // Whether Enter in a box or list moves on as Tab; otherwise it does nothing.
    bool enterMovesFocus_ = true;
    // Whether OK hands the focus to the graph's window.
    bool okFocusesGraph_ = true;

    virtual void initFromDefaults() = 0;
    virtual void getFromGraph() = 0;
    virtual void mirror() = 0;
    virtual void collect() = 0;
    virtual bool applyForm() = 0;
    virtual int defaultIndex() const = 0;

    OptionDialogFrame frame_;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool leave(QLineEdit* box);
    bool leavePending();
    void apply(bool ok);
    void setDefault();
    void leaveWindow();

    int helpContext_;
    std::array<QPushButton*, 5> buttons_{};
    std::map<QLineEdit*, LeaveRule> rules_;
    QLineEdit* focused_ = nullptr;
    std::string oldText_;
    QLabel* foot_ = nullptr;
    bool applying_ = false;
};

// The one instance of a form's window: opening closes a running one first; the gallery is on
// again only when no options window of any kind is loaded.
class OptionDialogManager final : public OptionDialog {
public:
    using Factory = std::function<OptionDialogBase*(int graphStateID, QWidget* parent)>;
    explicit OptionDialogManager(Factory make) : make_(std::move(make)) {}
    bool Loaded() const override { return window_ && window_->isVisible(); }
    void Close() override;
    void Open(int graphStateID) override;

private:
    Factory make_;
    QPointer<OptionDialogBase> window_;
};

void RegisterOptionDialog(const std::string& form, OptionDialogManager::Factory make);
// The window class Dialog (constructed with the graph id and the parent) as the form's window.
template <class Dialog>
void RegisterOptionDialogOf(const std::string& form) {
    RegisterOptionDialog(form, [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new Dialog(graphStateID, parent);
    });
}

// The gallery items on exactly when no options window is loaded.
void SyncGallery();

}  // namespace tembrel
