#include "reports/ParameterBox.h"

#include "base/ByteCodec.h"
#include "chemistry/ParameterListText.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

bool ParameterBox::Leave() {
    if (blank(Text) || ParamStringCheck(Text)) return true;
    Text = onFocus_;
    return false;
}

bool ParameterBox::OkEnabled() const { return !blank(Text); }

bool SplitParameterList(std::string text, ParameterItems& items) {
    int count = 0;
    GetElNumb(text, count);
    items.names.assign(1, {});
    items.codes.assign(1, 0);
    if (count < 1) return false;
    return FillParameterArr(count, text, items.names, items.codes);
}

bool StoredValuesOnly(const ParameterItems& items) {
    for (int i = 1; i <= items.Count(); ++i) {
        if (Database().IsValueCode(items.codes[static_cast<std::size_t>(i)])) continue;
        Message(items.names[static_cast<std::size_t>(i)] + ": Parameter has no stored values", mb::Exclamation);
        return false;
    }
    return true;
}

FittedList FitDefaultList(std::string_view text, std::size_t width) {
    FittedList fit;
    const std::string whole = TrimBlanks(std::string(text));
    if (whole.size() <= width) {
        fit.kept = whole;
        return fit;
    }
    // The last comma that leaves the items before it within the width ends the kept part.
    std::size_t end = whole.rfind(',', width);
    if (end == std::string::npos) end = 0;
    fit.kept = TrimBlanks(whole.substr(0, end));
    while (!fit.kept.empty() && fit.kept.back() == ',') fit.kept = TrimBlanks(fit.kept.substr(0, fit.kept.size() - 1));
    for (std::size_t from = end; from < whole.size();) {
        std::size_t comma = whole.find(',', from + 1);
        if (comma == std::string::npos) comma = whole.size();
        std::string item = TrimBlanks(whole.substr(from, comma - from));
        if (!item.empty() && item[0] == ',') item = TrimBlanks(item.substr(1));
        if (!item.empty()) fit.leftOut.push_back(item);
        from = comma;
    }
    return fit;
}

void StoreDefaultList(FixedText<100>& list, std::string_view text) {
    const FittedList fit = FitDefaultList(text, FixedText<100>::Width);
    list.Set(fit.kept);
    if (fit.leftOut.empty()) return;
    std::string names;
    for (const std::string& name : fit.leftOut) names += (names.empty() ? "" : ", ") + name;
    Message("A default list holds 100 characters, so these parameters were left out: " + names, mb::Information);
}

}  // namespace tembrel
