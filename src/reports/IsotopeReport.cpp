#include "reports/IsotopeReport.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "database/SampleText.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRecord.h"
#include "reports/ReportWindow.h"

namespace tembrel {
namespace {

struct Isotopes {
    float O18 = MissingValue, H2 = MissingValue, S34 = MissingValue;
    static bool Present(float v) { return v > -990; }
};

std::string trimmedStr(float value) {
    const std::string text = SignedNumberText(value);
    return text[0] == ' ' ? text.substr(1) : text;
}

// An infiltration line: the label, a x + b rounded to a whole number, " = " and the relation.
void infiltrationLine(ReportWriter& w, const char* label, float x, float a, float b, const char* term) {
    const double value = static_cast<double>(a) * x + b;
    if (!(std::fabs(value) < 1e15)) return;  // not finite, or beyond any whole number shown
    w.Text(label).Text(SignedNumberText(static_cast<double>(RoundHalfEven(value)))).Text(" = ").Text(trimmedStr(a)).Text(term);
    w.Text(trimmedStr(b)).EndLine();
}

void stableIsotopes(ReportWriter& w, const Isotopes& v, const IsotopeSettings& s) {
    const bool o18 = Isotopes::Present(v.O18), h2 = Isotopes::Present(v.H2);
    if (o18) w.Text("   18O(SMOW) = ").Formatted(v.O18, "0.00 ").EndLine();
    if (h2) w.Text("   2H(SMOW)  = ").Formatted(v.H2, "0.0").EndLine();
    else w.EmptyLine();
    const double excess = static_cast<double>(v.H2) - static_cast<double>(s.MWLa) * v.O18 - s.MWLb;
    if (o18 && h2 && std::isfinite(excess))
        w.Text("   Excess deuterium (Deuterium - ").Text(trimmedStr(s.MWLa)).Text("*18O): ").Formatted(excess, "##0.0#").EndLine();
    w.EmptyLine();
    if (o18) infiltrationLine(w, "   Infiltration Heigth (18O)      ", v.O18, s.OAlta, s.OAltb, " * 18O + ");
    if (h2) infiltrationLine(w, "   Infiltration Heigth (D)        ", v.H2, s.DAlta, s.DAltb, " * D + ");
    if (o18) infiltrationLine(w, "   Infiltration Temperature (18O) ", v.O18, s.OTempa, s.OTempb, " * 18O + ");
    if (h2) infiltrationLine(w, "   Infiltration Temperature (D)   ", v.H2, s.DTempa, s.DTempb, " * D + ");
    if (o18 || h2) {
        const std::string_view area = s.AreaName.bytes();
        const std::string_view stored = area.substr(0, area.find('\0'));
        w.Text("   (Coefficients valid for: ").Text(stored).Text(std::string(area.size() - stored.size(), ' '));
        w.Text(")").EndLine();
    }
}

// The ranges of 34S in evaporite sulphate, per mil CDT: era, stage, then Middle Europe, German
// evaporites and marine evaporites worldwide.
struct SulphateRange {
    const char* era;
    const char* stage;
    const char* ranges[3];
};
constexpr SulphateRange SulphateRanges[] = {
    {"   Tertiary", "Miocene", {"", "", "20.5-23.5"}},
    {"", "Malm", {"15-18", "", ""}},
    {"   Triassic", "Keuper", {"10-17", "13-16", "14-17"}},
    {"", "Muschelkalk", {"17-20", "17-21", "16-18"}},
    {"", "Roet lower", {"25-29", "18-29", "25-29"}},
    {"", "Buntsandst", {"9-15", "", "9-15"}},
};
constexpr int RangeColumns[] = {26, 35, 45};

void sulphur(ReportWriter& w, float s34) {
    w.EmptyLine();
    w.Text("   34S  =").Formatted(s34, " 0.0").Text("(CD)").EndLine();
    w.EmptyLine();
    w.Line("   Range of 34S values of evaporite sulphate:");
    for (int k = 0; k < 3; ++k) w.Tab(RangeColumns[k]).Text(std::string(1, static_cast<char>('1' + k)));
    w.EndLine();
    for (const SulphateRange& r : SulphateRanges) {
        w.Text(r.era).Tab(14).Text(r.stage);
        for (int k = 0; k < 3; ++k)
            if (*r.ranges[k]) w.Tab(RangeColumns[k]).Text(r.ranges[k]);
        w.EndLine();
    }
    w.EmptyLine();
    w.Line("   1) Middle Europe");
    w.Line("   2) German evaporites");
    w.Line("   3) Marine evaporites worldwide");
    w.Line("   Marine ranges after Claypool et al. (1980), Chem. Geol. 28, 199-260");
}

}  // namespace

void Isotope_Output(int record, const std::string& scratchPath) {
    ReportRecord read;
    if (!read.Read(record, report_procedure::Isotope)) return;
    const RecordView view = read.View();
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    auto stored = [&](int code) { return code > 0 ? view.Element(code) : MissingValue; };
    const Isotopes v{stored(known.O18), stored(known.H2Isotope), stored(known.S34)};
    ReportWriter w;
    w.EmptyLine();
    WriteHeaderBlock(w, read.Header(), header_block::UpToWaterType);
    w.EmptyLine();
    stableIsotopes(w, v, Settings().CurrentIsotopeSettings);
    if (Isotopes::Present(v.S34)) sulphur(w, v.S34);
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Isotope);
}

void ShowIsotopeReport(const std::string& scratchPath) {
    const BusyPointer busy;
    ShowOneSampleReport({[](int n) { return "Isotopes:" + GetSampleID(n); },
                         [&](int n) { Isotope_Output(n, scratchPath); }, {}});
}

}  // namespace tembrel
