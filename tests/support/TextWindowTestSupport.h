#pragma once
// Text windows without a screen, for the tests of whatever writes into them (reports, listings,
// the PHREEQC interface): a view that holds the text and notes what the window would show, and a
// window layer that makes such windows for NewTextScreen and keeps the last one made or
// activated as the active child.
#include <memory>
#include <string>
#include <vector>

#include "records/TextWindows.h"

namespace tembrel::testing {

class NotingTextView final : public TextWindowView {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override {
        text = t;
        caret = 0;
    }
    void AppendText(const std::string& t) override { text += t; }
    int Caret() const override { return caret; }
    void Select(int start, int length) override {
        selStart = start;
        selLength = length;
        caret = start + length;
    }
    void ShowCaption(const ShownText& c) override { caption = c.Bytes(); }
    void ShowNavigation(bool shown) override { navigation = shown; }
    void Activate() override;
    void Close() override;

    std::string text;
    int caret = 0;
    int selStart = -1, selLength = 0;
    std::string caption;
    bool navigation = false;
    bool closed = false;
    class NotingTextScreens* screens = nullptr;
    TextDocument* document = nullptr;
};

class NotingTextScreens final : public TextScreenLink {
public:
    std::shared_ptr<TextDocument> NewWindow() override;
    TextDocument* ActiveWindow() override { return active; }

    // The views of the windows made, in order; a closed one stays here, marked closed.
    std::vector<std::unique_ptr<NotingTextView>> views;
    std::vector<std::shared_ptr<TextDocument>> open;
    TextDocument* active = nullptr;
    // False: no window can be made.
    bool canMake = true;
};

// Installs the noting window layer for its lifetime and empties TextWindows before and after.
class ScopedTextScreens : public TextScreenSlot::Scope<NotingTextScreens> {
public:
    ScopedTextScreens();
    ~ScopedTextScreens();
};

}  // namespace tembrel::testing
