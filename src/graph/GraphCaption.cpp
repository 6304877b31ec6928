#include "graph/GraphCaption.h"

#include <stdexcept>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/PrintOptionsLink.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::string label(std::int32_t code) {
    std::string text;
    GetElLabel(code, text);
    return text;
}

}  // namespace

std::optional<std::string> GraphCaption(const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis,
                                        const IonSet& ions, int id) {
    // The id with its leading blank: graph 3 gives " 3".
    const std::string tail = " / " + PlainNumberText(static_cast<long long>(id));
    const std::string type = TrimBlanks(state.DiagramType);
    if (type == "SCATTER") return xAxis.Parameter + "-" + TrimRightBlanks(yAxis.Parameter) + tail;
    if (type == "RADIAL") return "Radial" + tail;
    if (type == "LL") return std::string("Ludwig-Langelier");
    if (type == "THERMOMETER1" || type == "THERMOMETER2" || type == "THERMOMETER3") return "Thermometer" + tail;
    if (type == "TERNARY")
        return label(ions.ParamsA[1]) + "-" + label(ions.ParamsA[2]) + "-" + label(ions.ParamsA[3]) + tail;
    if (type == "PIPER") return "Piper" + tail;
    if (type == "DUROV") return "Durov" + tail;
    if (type == "SCHOELLER") return "Schoeller" + tail;
    if (type == "HISTOGRAM") return TrimRightBlanks(xAxis.Parameter) + tail;
    if (type == "TIME") return "Time-" + TrimRightBlanks(yAxis.Parameter) + tail;
    if (type == "MAP") return "Map (" + TrimRightBlanks(state.PropParameter) + " )" + tail;
    if (type == "PIE") return "Pie chart " + tail;
    if (type == "STIFF") return "Stiff " + tail;
    return std::nullopt;
}

void NameGraph(int id) {
    try {
        const GraphTables& t = graphTables();
        GraphWindow* window = graphWindows().Window(id);
        if (id > t.SlotCount() || static_cast<std::size_t>(id) >= t.XAxes.size() || window == nullptr)
            throw std::out_of_range("Subscript out of range");
        const auto i = static_cast<std::size_t>(id);
        if (auto caption = GraphCaption(t.GraphStates[i], t.XAxes[i], t.YAxes[i], t.IonSets[i], id))
            window->SetCaption(*caption);
        PrintOptions().FillAvailablePlots();
    } catch (const std::exception& e) {
        ShowError("function", "NameGraph", e.what());
    }
}

}  // namespace tembrel
