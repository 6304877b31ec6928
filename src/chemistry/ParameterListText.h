#pragma once
// Parameter list texts: comma-separated parameter names or expressions, such as
// "NA, CA, MG, CL, SO4, PH", with blanks allowed around the items. Counting, splitting into
// names and codes, checking, and building one from a graph's Schoeller codes. A run of commas
// separates two items as one comma does, and a comma at either end separates nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

// Sets count to the number of items of text; an empty text leaves count as it was. A trailing
// comma is removed from text.
void GetElNumb(std::string& text, int& count);

// Splits text into its first count items: names[i] the item trimmed (in its own case) and
// codes[i] its parameter code, for i = 1 .. count (both arrays sized count + 1; entry 0 unused).
// text is trimmed and a trailing comma removed. True exactly when every item has a code. A text
// of fewer than count items shows "Error in sub FillParameterArr: " and why, and gives false.
bool FillParameterArr(int count, std::string& text, std::vector<std::string>& names, std::vector<int>& codes);

// True when every item of text names a parameter (ValidPar). An empty text beeps and gives
// false; the first invalid item shows "<item>: Parameter not valid" and gives false.
bool ParamStringCheck(std::string_view text);

// Appends to text the labels of a graph's Schoeller codes (entries 1 .. of its row; entry 0 is
// not used), up to the first code 0, separated by ",".
void BuildSchoellerParstring(const std::vector<std::int32_t>& codes, std::string& text);

}  // namespace tembrel
