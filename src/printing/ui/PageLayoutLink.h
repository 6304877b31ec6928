#pragma once
// The page layout's windows as the graph engine reaches them (graph windows closing, graph files
// opened). The program installs the link at start-up.
#include <memory>

class QMdiArea;

namespace tembrel {

class PrintOptionsLink;

std::unique_ptr<PrintOptionsLink> MakePageLayoutLink(QMdiArea& area);

}  // namespace tembrel
