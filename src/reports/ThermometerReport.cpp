#include "reports/ThermometerReport.h"

#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/FormationTemperature.h"
#include "chemistry/ThermometerTemperature.h"
#include "database/RecordTable.h"
#include "records/ListLineText.h"
#include "reports/ReportRecord.h"
#include "reports/ReportWindow.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr const char* TemperaturePattern = "##0.0";

// The record's line of the record list, as the list shows it (built when the list has none).
std::string listLine(int n) {
    const RecordTable& table = Records().RecordTable;
    std::string line = table.Contains(n) ? table[n].ListText() : std::string();
    if (line.empty()) BuildRecListString(n, line);
    return line;
}

// The list line without its leading blanks (the representative mark is a blank or a bullet).
std::string LeftTrimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return std::string(first == std::string_view::npos ? std::string_view() : line.substr(first));
}

void temperatures(ReportWriter& w, const RecordView& record) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    auto stored = [&](int code) {
        const float v = code > 0 ? record.Element(code) : MissingValue;
        return v < 0 ? 0.0f : v;
    };
    const float depth = stored(known.DEPTH), measured = stored(known.TWA), formation = stored(known.TFor);
    const float calculated = FormationTempOf(depth);
    if (depth > 0) w.Text("Depth: ").Formatted(depth, TemperaturePattern).Text("m      ");
    w.Text("Temperature \xB0" "C:");
    if (measured > 0) w.Text("   Sample = ").Formatted(measured, TemperaturePattern);
    if (formation > 0) w.Text("   Formation (mes) = ").Formatted(formation, TemperaturePattern).Text("  ");
    if (calculated > 0) w.Text("  (calc) = ").Formatted(calculated, TemperaturePattern).Text("    ");
    w.EndLine();
}

void thermometerTable(ReportWriter& w, const RecordView& record) {
    w.Text("THERMOMETER").Tab(30).Text("Calc Temp").Tab(45).Text("Remarks").Tab(60).Text("Reference");
    w.Tab(85).Text("Range").EndLine();
    w.Line(std::string(95, '-'));
    for (const cThermometer& t : Chemistry().Thermometers) {
        if (!t.mActive) continue;
        float temperature = NoTemperature;
        std::string remark;
        CalcTemperatures(record, t, temperature, remark);
        if (!(temperature > -990)) continue;
        w.Text(t.mName).Tab(30).Formatted(temperature, "0").Tab(45).Text(remark).Tab(60).Text(t.mRef);
        w.Tab(85).Text(t.mRange).EndLine();
    }
}

}  // namespace

bool WriteThermometerReport(ReportWriter& w, int record) {
    ReportRecord read;
    if (!read.Read(record, report_procedure::Thermometer)) return false;
    const RecordView view = read.View();
    w.Line(LeftTrimmed(listLine(record)));
    temperatures(w, view);
    w.EmptyLine();
    thermometerTable(w, view);
    return true;
}

void Thermometer_Output(int record, const std::string& scratchPath) {
    const BusyPointer busy;
    ReportWriter w;
    if (WriteThermometerReport(w, record)) ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Thermometer);
}

void ShowThermometerReport(const std::string& scratchPath) {
    ShowOneSampleReport({[](int n) { return "Chemical Thermometers: sample" + SignedNumberText(static_cast<double>(n)); },
                         [&](int n) { Thermometer_Output(n, scratchPath); }, {}});
}

}  // namespace tembrel
