#include "shell/KeyFilters.h"

namespace tembrel {

void PreventBeep(int& keyAscii) {
    if (keyAscii == 13) keyAscii = 9;
}

}  // namespace tembrel
