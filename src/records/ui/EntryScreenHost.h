#pragma once
// Puts the entry screen into the main window: the record list's double-click, Enter and
// "Edit/View" show a record in it, and Records > New and Records > Edit run it; the screen is
// made when it is first needed. Installed by the program for as long as the main window lives.
#include <memory>

#include "records/EntryScreenLink.h"

class QMdiArea;

namespace tembrel {

std::unique_ptr<EntryScreenLink> MakeEntryScreenLink(QMdiArea& area);

}  // namespace tembrel
