#include "reports/ReportWindow.h"

#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"

namespace tembrel {

void ShowOneSampleReport(const OneSampleWindow& how) {
    if (LineCount() == 0) return;
    const int n = RecordOfLine(ListBox().FocusLine > 0 ? ListBox().FocusLine : 1);
    if (n == 0) return;
    Database().CurrentRecord = n;
    TextDocument* window = TextWindow(NewTextScreen());
    if (!window) return;
    window->SetDocType(doc_type::OneSample);
    if (!how.filename.empty()) window->SetFilename(how.filename);
    window->SetCaption(how.caption(n));
    how.report(n);
    GraphMode().clear();
}

}  // namespace tembrel
