// Opening the mixing and comparison dialogs with 32,767 lines in the record list, against the
// floor of a bare QComboBox given the same texts once (target: at most twice the floor). The
// dialogs' sample lists show the record list's own model, so opening copies no text. Beside it,
// for information, showing the comparison dialog again with the list unchanged.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "ListLineTexts.h"
#include "Targets.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/RecordList.h"
#include "records/ui/frmRecList.h"
#include "reports/ui/frmCompareSamples.h"
#include "reports/ui/frmMix.h"

namespace {

using namespace tembrel;

constexpr int Lines = bench::ListLines;

const std::vector<std::string>& lineTexts() { return bench::ListLineTexts(); }

struct RecordList {
    QMdiArea area;
    RecordList() {
        RecordTable& table = Records().RecordTable;
        table.Resize(Lines);
        for (int n = 1; n <= Lines; ++n) {
            table.ListTextToChange(n) = lineTexts()[static_cast<std::size_t>(n - 1)];
            table[n].ListState = list_state::Listed;
        }
        Settings().CurrentSettings.IndexColumnFirst = 1;
        frmRecList::Create(area);
        area.resize(1000, 700);
        area.show();
        BuildRecList();
        QApplication::processEvents();
    }
};

RecordList& recordList() {
    static RecordList list;
    return list;
}

void closeDialog(QWidget* dialog) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(dialog->parentWidget())) sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BareComboWithEveryLine(benchmark::State& state) {
    QStringList texts;
    for (const std::string& t : lineTexts()) texts.append(QString::fromLatin1(t.data(), static_cast<int>(t.size())));
    for (auto _ : state) {
        auto box = std::make_unique<QComboBox>();
        box->addItems(texts);
        box->show();
        QApplication::processEvents();
    }
}

void MixDialogOpened(benchmark::State& state) {
    RecordList& list = recordList();
    for (auto _ : state) {
        frmMix* dialog = frmMix::Show(list.area);
        QApplication::processEvents();
        state.PauseTiming();
        closeDialog(dialog);
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BareComboWithEveryLine", 2, "the mixing dialog opened over 32,767 lines");
}

void CompareDialogOpened(benchmark::State& state) {
    RecordList& list = recordList();
    for (auto _ : state) {
        frmCompareSamples* dialog = frmCompareSamples::Show(list.area);
        QApplication::processEvents();
        state.PauseTiming();
        closeDialog(dialog);
        state.ResumeTiming();
    }
    bench::HoldTo(state, "BareComboWithEveryLine", 2, "the comparison dialog opened over 32,767 lines");
}

// No target: the comparison dialog shown again, the record list unchanged.
void CompareDialogShownAgain(benchmark::State& state) {
    RecordList& list = recordList();
    frmCompareSamples::Show(list.area);
    for (auto _ : state) {
        frmCompareSamples::Show(list.area);
        QApplication::processEvents();
    }
    closeDialog(frmCompareSamples::Loaded());
}

BENCHMARK(BareComboWithEveryLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MixDialogOpened)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CompareDialogOpened)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CompareDialogShownAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench::BenchmarkMain(argc, argv);
}
