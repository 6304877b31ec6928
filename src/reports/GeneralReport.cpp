#include "reports/GeneralReport.h"

#include <string>

#include "base/NumberFormat.h"
#include "database/DatabaseState.h"
#include "reports/ReportHeader.h"

namespace tembrel {

const SeawaterRatio SeawaterRatios[4] = {
    {"   Ca/Mg", &GeneralQuantities::Ca, &GeneralQuantities::Mg, "0.319", "0.194"},
    {"   Ca/SO4", &GeneralQuantities::Ca, &GeneralQuantities::SO4, "0.152", "0.364"},
    {"   Na/Cl", &GeneralQuantities::Na, &GeneralQuantities::Cl, "0.556", "0.858"},
    {"   Cl/Br", &GeneralQuantities::Cl, &GeneralQuantities::BR, "287.5", "648.1"},
};

namespace {

constexpr const char* Degree = "\xB0";

// A formatted value written at a column; gives the value as written.
double writeAt(ReportWriter& w, int column, double value, const char* pattern) {
    const std::string text = FormatNumber(value, pattern);
    w.Tab(column).Text(text);
    return ValueAsWritten(text);
}

void hardnessRow(ReportWriter& w, const char* label, double meq, double french, double german, double caco3) {
    w.Text(label);
    writeAt(w, 31, meq, "##0.0#");
    writeAt(w, 41, french, "##0.00");
    writeAt(w, 51, german, "##0.00");
    writeAt(w, 61, caco3, "##0.0");
    w.EndLine();
}

// The hardness rows of an amount h in mmol/l.
void hardnessRow(ReportWriter& w, const char* label, double h) { hardnessRow(w, label, 2 * h, 10 * h, 5.6 * h, 100 * h); }

void openingAndGradient(ReportWriter& w, const GeneralQuantities& q, int mode) {
    if (mode == general_mode::OwnWindow) {
        w.EmptyLine();
        WriteHeaderBlock(w, q.Header, header_block::UpToWaterType);
    } else {
        w.Line("   Calculated values:");
    }
    w.EmptyLine();
    if (q.HasGradient()) {
        w.Text("   Geothermal gradient (T0 = ").Formatted(q.SurfaceTemperature, "0.0 \xB0" "C").Text("): ");
        w.Formatted(q.Gradient(), "0.0 \xB0" "C/km").EndLine();
        w.EmptyLine();
    }
}

void sumsAndSolids(ReportWriter& w, const GeneralQuantities& q) {
    w.Text("   Sum of Anions (meq/l)    : ").Formatted(q.AnionSum, "####0.0000").EndLine();
    w.Text("   Sum of Cations (meq/l)   : ").Formatted(q.CationSum, "####0.0000").EndLine();
    w.Text("   Balance:                 : ").Formatted(q.Balance, "###0.00").Text("%").EndLine();
    w.EmptyLine();
    if (q.MeasuredTDS > 0) w.Text("   Measured TDS(mg/l)       : ").Formatted(q.MeasuredTDS, "######0.0").EndLine();
    if (q.CalculatedTDS > 0)
        w.Text("   Calculated TDS(mg/l)     : ").Formatted(q.CalculatedTDS, "######0.0").EndLine();
    w.EmptyLine();
}

void hardness(ReportWriter& w, const GeneralQuantities& q) {
    w.Text("   Hardness                 : ").Tab(31).Text("meq/l").Tab(41).Text(Degree).Text("f");
    w.Tab(51).Text(Degree).Text("g").Tab(61).Text("mg/l CaCO3").EndLine();
    const bool caAndMg = q.Ca.code > 0 && q.Mg.code > 0;
    const bool carbonates = q.HCO3.code > 0 || q.CO3.code > 0;
    const bool hasHardness = caAndMg && q.Hardness != -999;
    const bool hasAlkalinity = carbonates && q.Alkalinity != -999;
    if (hasHardness) hardnessRow(w, "   Total hardness           : ", 2 * q.Hardness, q.HardnessFrench, q.HardnessGerman, 100 * q.Hardness);
    if (hasHardness && hasAlkalinity) {
        double permanent = q.Hardness - q.Alkalinity / 2;
        if (permanent < 0) permanent = 0;
        hardnessRow(w, "   Permanent hardness       : ", permanent);
        hardnessRow(w, "   Temporary hardness       : ", permanent == 0 ? q.Hardness : q.Alkalinity / 2);
    }
    if (hasAlkalinity)
        hardnessRow(w, "   Alkalinity               : ", q.Alkalinity, q.AlkalinityFrench, q.AlkalinityGerman, 50 * q.Alkalinity);
    w.Text("   (1 ").Text(Degree).Text("f = 10 mg/l CaCO3/l 1 ").Text(Degree).Text("g = 10 mg/l CaO)").EndLine();
    w.EmptyLine();
}

void majorIons(ReportWriter& w, const GeneralQuantities& q) {
    w.Line("   Major ion composition");
    w.Tab(12).Text("mg/l").Tab(25).Text("mmol/l").Tab(37).Text("meq/l").Tab(49).Text("meq%").EndLine();
    w.Text("   ").Text(std::string(57, '-')).EndLine();
    const double sum = q.CationSum + q.AnionSum;
    for (const ReportIon* ion : {&q.Na, &q.K, &q.Ca, &q.Mg, &q.Cl, &q.SO4, &q.HCO3}) {
        if (ion->code <= 0) continue;
        w.Text("   ").LabelBefore(Database().Parameters[static_cast<std::size_t>(ion->code)].Label, 12);
        writeAt(w, 12, ion->mg, IonPattern);
        writeAt(w, 25, ion->mmol, IonPattern);
        const double meq = writeAt(w, 37, ion->meq, IonPattern);
        writeAt(w, 49, sum > 0 ? meq / sum * 100 : 0, IonPattern);
        w.EndLine();
    }
    if (q.HCO3.code > 0) w.EmptyLine();
    w.EmptyLine();

    w.Text("   Ratios").Tab(37).Text("Comparison to Seawater").EndLine();
    w.Tab(12).Text("mg/l").Tab(25).Text("mmol/l").Tab(37).Text("mg/l").Tab(45).Text("mmol/l").EndLine();
    w.Text("   ").Text(std::string(51, '-')).EndLine();
    for (const SeawaterRatio& r : SeawaterRatios) {
        const ReportIon& a = q.*r.numerator;
        const ReportIon& b = q.*r.denominator;
        if (!(a.mg > 0 && b.mg > 0)) continue;
        w.Text(r.textLabel);
        writeAt(w, 12, a.mg / b.mg, IonPattern);
        writeAt(w, 25, b.mmol > 0 ? a.mmol / b.mmol : 0, IonPattern);
        w.Tab(37).Text(r.mgRatio).Tab(45).Text(r.mmolRatio).EndLine();
    }
}

void gases(ReportWriter& w, const GeneralQuantities& q) {
    if (!(q.GasTotal > 0)) return;
    w.EmptyLine();
    w.Text("   Gas composition").Tab(49).Text("Air saturated water (").Formatted(q.Temperature, "0.0");
    w.Text(Degree).Text("C, p=1 bar)").EndLine();
    w.Tab(12).Text("mg/l").Tab(25).Text("mmol/l").Tab(37).Text("mmol%").Tab(49).Text("mg/l").Tab(59).Text("mmol/l");
    w.EndLine();
    w.Text("   ").Text(std::string(75, '-')).EndLine();
    struct Row {
        const char* label;
        const ReportIon& gas;
    };
    const Row rows[] = {{"   O2", q.O2}, {"   CO2", q.CO2}, {"   N2", q.N2},   {"   Ar", q.AR},
                        {"   He", q.HE}, {"   H2", q.H2},   {"   CH4", q.CH4}, {"   H2S", q.H2S}};
    for (const Row& row : rows) {
        if (!(row.gas.mg > 0)) continue;
        w.Text(row.label);
        writeAt(w, 12, row.gas.mg, IonPattern);
        writeAt(w, 25, row.gas.mmol, IonPattern);
        writeAt(w, 37, q.GasShare(row.gas), IonPattern);
        if (&row.gas == &q.O2 && q.OxygenSaturationMg) {
            writeAt(w, 49, *q.OxygenSaturationMg, IonPattern);
            writeAt(w, 59, q.OxygenSaturationMmol, IonPattern);
        } else if (&row.gas == &q.N2) {
            writeAt(w, 49, air_saturated::N2Mg, IonPattern);
            writeAt(w, 59, air_saturated::N2Mmol, IonPattern);
        } else if (&row.gas == &q.AR) {
            writeAt(w, 49, air_saturated::ArMg, IonPattern);
            writeAt(w, 59, air_saturated::ArMmol, IonPattern);
        }
        w.EndLine();
    }
    if (q.N2.mg > 0 && q.AR.mg > 0) {
        w.Text("   N2/Ar");
        writeAt(w, 12, q.N2.mg / q.AR.mg, IonPattern);
        writeAt(w, 25, q.AR.mmol > 0 ? q.N2.mmol / q.AR.mmol : 0, IonPattern);
        writeAt(w, 49, air_saturated::N2ArMg, IonPattern);
        writeAt(w, 59, air_saturated::N2ArMmol, IonPattern);
        w.EndLine();
    }
}

void minerals(ReportWriter& w, const GeneralQuantities& q) {
    w.EmptyLine();
    w.Text("   Dissolved Minerals:").Tab(30).Text("mg/l").Tab(40).Text("mmol/l").EndLine();
    w.Text("   ").Text(std::string(52, '-')).EndLine();
    auto row = [&](const MineralSalt& salt) {
        const double n = q.Minerals.*salt.amount;
        w.Text(salt.textLabel);
        writeAt(w, 30, n * salt.factor, salt.mgPattern);
        writeAt(w, 40, n, salt.mmolPattern);
        w.EndLine();
    };
    for (std::size_t i = 0; i < 5; ++i)
        if (q.Minerals.*MineralSalts[i].amount * MineralSalts[i].factor > 0) row(MineralSalts[i]);
    if (q.Minerals.Quartz > 0) {
        row(MineralSalts[5]);
        row(MineralSalts[6]);
        w.EmptyLine();
    }
}

}  // namespace

void WriteGeneralReport(ReportWriter& w, const GeneralQuantities& q, int mode) {
    if (mode != general_mode::OwnWindow && mode != general_mode::Appended) return;
    openingAndGradient(w, q, mode);
    if (q.HasIons()) {
        sumsAndSolids(w, q);
        hardness(w, q);
        majorIons(w, q);
    }
    gases(w, q);
    if (q.HasSalts()) minerals(w, q);
}

}  // namespace tembrel
