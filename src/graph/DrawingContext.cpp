#include "graph/DrawingContext.h"

#include <stdexcept>

#include "platform/UserInterface.h"

namespace tembrel {

GraphPicture& PictureRegistry::Open(int graph) {
    if (graph < 1) throw std::invalid_argument("graph ids start at 1");
    auto index = static_cast<std::size_t>(graph);
    if (pictures_.size() <= index) pictures_.resize(index + 1);
    if (!pictures_[index]) pictures_[index] = std::make_unique<GraphPicture>();
    return *pictures_[index];
}

void PictureRegistry::Close(int graph) {
    if (graph >= 0 && static_cast<std::size_t>(graph) < pictures_.size())
        pictures_[static_cast<std::size_t>(graph)].reset();
}

GraphPicture* PictureRegistry::Find(int graph) {
    if (graph < 1 || static_cast<std::size_t>(graph) >= pictures_.size()) return nullptr;
    return pictures_[static_cast<std::size_t>(graph)].get();
}

DrawingContext& Drawing() {
    static DrawingContext context;
    return context;
}

void ResetDrawing() { Drawing() = DrawingContext{}; }

void ReportDrawingError(std::string_view kind, std::string_view procedure, std::string_view description) {
    DrawingContext& context = Drawing();
    std::string text = ErrorText(kind, procedure, description);
    if (context.redrawDepth == 0) {
        ui().MsgBox(text, mb::Critical, ProductName);
    } else if (!context.pendingError) {
        context.pendingError = std::move(text);
    }
}

RedrawScope::RedrawScope() { ++Drawing().redrawDepth; }

RedrawScope::~RedrawScope() {
    DrawingContext& context = Drawing();
    if (--context.redrawDepth > 0 || !context.pendingError) return;
    std::string text = std::move(*context.pendingError);
    context.pendingError.reset();
    ui().MsgBox(text, mb::Critical, ProductName);
}

}  // namespace tembrel
