#include "TextWindowTestSupport.h"

#include <algorithm>

namespace tembrel::testing {

void NotingTextView::Activate() {
    if (screens && !closed) screens->active = document;
}

void NotingTextView::Close() {
    if (closed || !screens) return;
    closed = true;
    if (screens->active == document) screens->active = nullptr;
    auto& open = screens->open;
    open.erase(std::remove_if(open.begin(), open.end(), [this](const auto& d) { return d.get() == document; }),
               open.end());
}

std::shared_ptr<TextDocument> NotingTextScreens::NewWindow() {
    if (!canMake) return nullptr;
    views.push_back(std::make_unique<NotingTextView>());
    NotingTextView& view = *views.back();
    auto document = std::make_shared<TextDocument>(view);
    view.screens = this;
    view.document = document.get();
    open.push_back(document);
    active = document.get();
    return document;
}

ScopedTextScreens::ScopedTextScreens() : Scope(std::make_unique<NotingTextScreens>()) { EmptyTextWindows(); }
ScopedTextScreens::~ScopedTextScreens() { EmptyTextWindows(); }

}  // namespace tembrel::testing
