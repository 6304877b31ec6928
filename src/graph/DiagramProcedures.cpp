#include "graph/DiagramProcedures.h"

#include <utility>

#include "graph/PointDrawing.h"

namespace tembrel {

DiagramProcedures& Diagrams() {
    static DiagramProcedures procedures = [] {
        DiagramProcedures engine;
        engine.PlotXY = PlotXY;
        return engine;
    }();
    return procedures;
}

DiagramProceduresScope::DiagramProceduresScope() : previous_(std::exchange(Diagrams(), DiagramProcedures{})) {}

DiagramProceduresScope::~DiagramProceduresScope() { Diagrams() = std::move(previous_); }

}  // namespace tembrel
