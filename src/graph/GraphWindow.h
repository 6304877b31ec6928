#pragma once
// A graph window as the graph engine sees it, and where such windows come from. The program
// installs a factory of its windows; until it does, and in tests that install nothing, windows
// without a screen stand in: they keep what is set on them and close like a window does.
// Sizes are twips.
#include <memory>
#include <string>

#include "graph/GraphPicture.h"
#include "platform/Installable.h"

namespace tembrel {

class GraphWindow {
public:
    virtual ~GraphWindow() = default;
    // Setting the caption opens a window that is not shown yet.
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void Show() = 0;
    // Closes the window; its close handler (GraphWindowClosed) runs before this returns.
    virtual void Close() = 0;
    // The outer size and the inner drawing area, twips.
    virtual WindowGeometry Geometry() const = 0;
    virtual bool Minimised() const = 0;
    // The graph id as text; setting it opens the window again (a one-sample dialog reopening a
    // freed slot's window).
    virtual void SetTag(const std::string& tag) = 0;
    virtual std::string Tag() const = 0;
    // Also puts the id into the tag (none for 0), so that the tag names the graph from the start.
    virtual void SetGraphStateID(int id) = 0;
    virtual int GraphStateID() const = 0;
};

// A window without a screen: it remembers what is set on it, is 5000 by 5000 twips, and its
// Close runs the close handler as a window's does.
class DetachedGraphWindow : public GraphWindow {
public:
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Caption() const override { return caption_; }
    void Show() override {}
    void Close() override;
    WindowGeometry Geometry() const override { return geometry_; }
    bool Minimised() const override { return false; }
    void SetTag(const std::string& tag) override { tag_ = tag; }
    std::string Tag() const override { return tag_; }
    void SetGraphStateID(int id) override {
        id_ = id;
        tag_ = id > 0 ? std::to_string(id) : std::string();
    }
    int GraphStateID() const override { return id_; }

protected:
    WindowGeometry geometry_;

private:
    std::string caption_;
    std::string tag_;
    int id_ = 0;
};

class GraphWindowFactory {
public:
    virtual ~GraphWindowFactory() = default;
    // A new graph window, not yet shown.
    virtual std::unique_ptr<GraphWindow> NewGraphWindow() = 0;
    // The Tag of the main window's active child window; "" when there is none.
    virtual std::string ActiveChildTag() const = 0;
};

class DetachedGraphWindows : public GraphWindowFactory {
public:
    std::unique_ptr<GraphWindow> NewGraphWindow() override { return std::make_unique<DetachedGraphWindow>(); }
    std::string ActiveChildTag() const override { return {}; }
};

using GraphWindowFactorySlot = Installable<GraphWindowFactory, DetachedGraphWindows>;
inline GraphWindowFactory& GraphWindowMaker() { return GraphWindowFactorySlot::Get(); }

}  // namespace tembrel
