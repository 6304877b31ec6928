#include "records/ListSelection.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/EntryScreenLink.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListGraphLink.h"

namespace tembrel {
namespace {

constexpr int MostSelectedForOneSample = 10;

bool beginsWith(int p, char upperLetter) {
    const RecordTable& table = Records().RecordTable;
    const int n = RecordOfLine(p);
    if (!table.Contains(n)) return false;
    const std::string& text = table[n].ListText();
    auto first = std::find_if(text.begin(), text.end(), [](char c) { return c != ' '; });
    return first != text.end() && UpperChar(*first) == upperLetter;
}

}  // namespace

void CountSelected(int& count, int stopAtFirst) {
    count = 0;
    for (int p = 1; p <= LineCount(); ++p) {
        if (!LineSelected(p)) continue;
        ++count;
        SetLineState(p, list_state::Selected);
        if (stopAtFirst == 1) return;
    }
}

int NoOfSelected() {
    const std::vector<char>& selected = ListBox().Selected;
    return static_cast<int>(std::count(selected.begin() + 1, selected.end(), 1));
}

void UpdateSelection() {
    for (int p = 1; p <= LineCount(); ++p) SetLineState(p, LineSelected(p) ? list_state::Selected : list_state::Listed);
}

bool ZeroSelectedWarning() {
    if (NoOfSelected() > 0) return false;
    Message("No records selected", mb::Exclamation);
    return true;
}

bool TooManySelectedWarning() {
    int count = 0;
    CountSelected(count, 0);
    if (count <= MostSelectedForOneSample) return false;
    Message("More than " + SignedNumberText(static_cast<double>(MostSelectedForOneSample)) +
                " records have been selected\nTry to select less samples at the time",
            mb::Exclamation);
    return true;
}

void SelectLines(int first, int last, bool on) {
    std::vector<char>& selected = ListBox().Selected;
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(selected.size()) - 1);
    for (int p = first; p <= last; ++p) selected[static_cast<std::size_t>(p)] = on;
}

void SetFocusLine(int p) { ListBox().FocusLine = p >= 1 && p <= LineCount() ? p : 0; }

void Reclist_Click() {
    if (GraphMode().empty()) ListGraphs().RedrawAfterListClick();
}

void JumpToLetter(char letter) {
    ListBoxState& box = ListBox();
    const int lines = LineCount();
    if (lines == 0) return;
    const int focus = box.FocusLine;
    const char wanted = UpperChar(letter);
    int found = focus;
    for (int step = 1; step < lines + (focus == 0 ? 1 : 0); ++step) {
        const int p = (focus + step - 1) % lines + 1;
        if (beginsWith(p, wanted)) {
            found = p;
            break;
        }
    }
    if (focus != 0) box.Selected[static_cast<std::size_t>(focus)] = 0;
    if (found != 0) {
        box.Selected[static_cast<std::size_t>(found)] = 1;
        box.FocusLine = found;
    }
    ListBoxWindow().SelectionChanged();
    Reclist_Click();
}

void OpenLineRecord(int p, bool restoreEntryScreen) {
    const int n = RecordOfLine(p);
    if (n == 0) return;
    Database().CurrentRecord = n;
    EntryScreen().EditRecord(n);
    if (restoreEntryScreen) EntryScreen().RestoreEntryScreen();
}

}  // namespace tembrel
