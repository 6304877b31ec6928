/*
 * Answers with whichever page layout link PrintOptionsSlot holds at that moment.
 */
#include "graph/PrintOptionsLink.h"

namespace tembrel {

PrintOptionsLink& PrintOptions() { return PrintOptionsSlot::Get(); }

}  // namespace tembrel
