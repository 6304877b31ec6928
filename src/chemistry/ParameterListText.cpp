/*
 * Counts, splits and checks comma-separated parameter lists, and builds one from codes. Items does
 * the splitting for the other functions, Parindex and ValidPar judge the single items, and
 * GetElLabel supplies the labels for the way back.
 */
#include "chemistry/ParameterListText.h"

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

void RemoveTrailingComma(std::string& text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
}

// The items of a list text: the texts between its commas, where a run of commas is one
// separator and commas at either end separate nothing.
std::vector<std::string_view> Items(std::string_view text) {
    // The items are views into text, so they hold only while the caller leaves that text
    // unchanged. Empty stretches are skipped: "NA,,CA," gives NA and CA.
    std::vector<std::string_view> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (comma > start) items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

}  // namespace

void GetElNumb(std::string& text, int& count) {
    if (text.empty()) return;
    count = static_cast<int>(Items(text).size());
    RemoveTrailingComma(text);
}

bool FillParameterArr(int count, std::string& text, std::vector<std::string>& names, std::vector<int>& codes) {
    // Both changes to text must come before the split, since the items point into it.
    text = TrimBlanks(text);
    RemoveTrailingComma(text);
    const std::vector<std::string_view> items = Items(text);
    if (count < 0 || static_cast<size_t>(count) > items.size()) {
        ShowError("sub", "FillParameterArr",
                  "the list holds " + PlainNumberText(static_cast<long long>(items.size())) + " items, not " +
                      PlainNumberText(static_cast<long long>(count)));
        return false;
    }
    names.assign(static_cast<size_t>(count) + 1, std::string());
    codes.assign(static_cast<size_t>(count) + 1, 0);
    bool allKnown = true;
    for (size_t i = 1; i <= static_cast<size_t>(count); ++i) {
        names[i] = TrimBlanks(items[i - 1]);
        // The item is a view, so Parindex normalises a copy and text keeps its case. An unknown
        // item gets code 0 and the loop goes on, so every entry is filled.
        codes[i] = Parindex(items[i - 1]);
        allKnown = allKnown && codes[i] != 0;
    }
    return allKnown;
}

bool ParamStringCheck(std::string_view text) {
    const std::string list = TrimBlanks(text);
    if (list.empty()) {
        ui().Beep();
        return false;
    }
    for (std::string_view item : Items(list)) {
        const std::string name = TrimBlanks(item);
        if (!ValidPar(name)) {
            Message(name + ": Parameter not valid", mb::Exclamation);
            return false;
        }
    }
    return true;
}

void BuildSchoellerParstring(const std::vector<std::int32_t>& codes, std::string& text) {
    bool appended = false;
    for (size_t i = 1; i < codes.size() && codes[i] != 0; ++i) {
        // A fresh label for each code: GetElLabel leaves it empty for an unknown one, which is
        // then passed over.
        std::string label;
        if (GetElLabel(codes[i], label) && !label.empty()) {
            text += label + ",";
            appended = true;
        }
    }
    // Without an addition, a comma that text already ended with stays.
    if (appended) RemoveTrailingComma(text);
}

}  // namespace tembrel
