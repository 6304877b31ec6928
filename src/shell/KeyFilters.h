#pragma once
// Key-code filters that windows apply in their key handlers.

namespace tembrel {

// Enter (13) becomes Tab (9), so that Enter in a grid moves on instead of sounding the bell;
// every other code is left as it is.
void PreventBeep(int& keyAscii);

}  // namespace tembrel
