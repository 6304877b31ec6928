#pragma once
// The keywords that open a block of a PHREEQC input file or thermodynamic database: a line whose
// first word is one of them (in any case) ends the block before it.
#include <string_view>

namespace tembrel {

// True when word, compared without regard to case, is a published PHREEQC keyword.
bool IsPhreeqcKeyword(std::string_view word);

}  // namespace tembrel
