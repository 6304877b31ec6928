#include "graph/DiagramProcedures.h"

#include <utility>

namespace tembrel {

DiagramProcedures& Diagrams() {
    static DiagramProcedures procedures;
    return procedures;
}

DiagramProceduresScope::DiagramProceduresScope() : previous_(std::exchange(Diagrams(), DiagramProcedures{})) {}

DiagramProceduresScope::~DiagramProceduresScope() { Diagrams() = std::move(previous_); }

}  // namespace tembrel
