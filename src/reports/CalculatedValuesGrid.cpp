#include "reports/CalculatedValuesGrid.h"

#include <algorithm>
#include <string>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "database/DatabaseState.h"
#include "reports/GeneralReport.h"
#include "reports/ReportWriter.h"

namespace tembrel {
namespace {

// Writes row by row: next row, or the row after a blank one.
class GridRows {
public:
    explicit GridRows(CellTable& grid) : grid_(grid) {}
    GridRows& Next() { return moveTo(row_ + 1); }
    GridRows& AfterBlank() { return moveTo(row_ + 2); }
    GridRows& Set(int col, std::string_view text) {
        grid_.Set(row_, col, text);
        return *this;
    }
    // A value through its pattern; gives the value as written.
    double Value(int col, double value, const char* pattern) {
        const std::string text = FormatNumber(value, pattern);
        grid_.Set(row_, col, text);
        return ValueAsWritten(text);
    }

private:
    GridRows& moveTo(int row) {
        row_ = row;
        if (row_ >= grid_.Rows()) grid_.Resize(row_ + 1, std::max(grid_.Cols(), CalculatedGridColumns));
        return *this;
    }
    CellTable& grid_;
    int row_ = -1;
};

const std::string& label(int code) { return Database().Parameters[static_cast<std::size_t>(code)].Label; }

void hardnessRow(GridRows& g, const char* label, double meq, double french, double german, double caco3) {
    g.Next().Set(0, label);
    g.Value(1, meq, "##0.0#");
    g.Value(2, french, "##0.00");
    g.Value(3, german, "##0.00");
    g.Value(4, caco3, "##0.0");
}

void hardnessRow(GridRows& g, const char* label, double h) { hardnessRow(g, label, 2 * h, 10 * h, 5.6 * h, 100 * h); }

void ions(GridRows& g, const GeneralQuantities& q) {
    g.Next().Set(0, "Sum of Anions (meq/l)").Value(1, q.AnionSum, "####0.00");
    g.Next().Set(0, "Sum of Cations (meq/l)").Value(1, q.CationSum, "####0.00");
    g.Next().Set(0, "Balance").Set(1, FormatNumber(q.Balance, "###0.0") + "%");
    if (q.MeasuredTDS > 0) g.Next().Set(0, "Measured TDS(mg/l)    ").Value(1, q.MeasuredTDS, "######0.0");
    if (q.CalculatedTDS > 0) g.Next().Set(0, "Calculated TDS (mg/l)     ").Value(1, q.CalculatedTDS, "######0.0");

    g.AfterBlank().Set(0, "Hardness").Set(1, "meq/l").Set(2, "\xB0" "f").Set(3, "\xB0" "g").Set(4, "mg/l CaCO3");
    const bool hasHardness = q.Ca.mg + q.Mg.mg > 0 && q.Hardness != -999;
    const bool hasAlkalinity = q.Alkalinity != -999;
    if (hasHardness) hardnessRow(g, "Total hardness", 2 * q.Hardness, q.HardnessFrench, q.HardnessGerman, 100 * q.Hardness);
    if (hasHardness && hasAlkalinity && q.HCO3.mg + q.CO3.mg > 0) {
        double permanent = std::max(q.Hardness - q.Alkalinity / 2, 0.0);
        hardnessRow(g, "Permanent hardness", permanent);
        hardnessRow(g, "Temporary hardness", permanent == 0 ? q.Hardness : q.Alkalinity / 2);
    }
    if (hasAlkalinity && (q.HCO3.mg > 0 || q.CO3.mg > 0))
        hardnessRow(g, "Alkalinity", q.Alkalinity, q.AlkalinityFrench, q.AlkalinityGerman, 50 * q.Alkalinity);

    g.AfterBlank().Set(0, "Major ion composition").Set(1, "mg/l").Set(2, "mmol/l").Set(3, "meq/l").Set(4, "meq%");
    const double sum = q.CationSum + q.AnionSum;
    for (const ReportIon* ion : {&q.Na, &q.K, &q.Ca, &q.Mg, &q.Cl, &q.SO4, &q.HCO3}) {
        if (ion->code <= 0) continue;
        g.Next().Set(0, label(ion->code));
        g.Value(1, ion->mg, IonPattern);
        g.Value(2, ion->mmol, IonPattern);
        const double meq = g.Value(3, ion->meq, IonPattern);
        g.Value(4, sum > 0 ? meq / sum * 100 : 0, IonPattern);
    }

    g.AfterBlank().Set(0, "Ratios").Set(3, "Comp. to Seawater");
    g.Next().Set(1, "mg/l").Set(2, "mmol/l").Set(3, "mg/l").Set(4, "mmol/l");
    for (const SeawaterRatio& r : SeawaterRatios) {
        const ReportIon& a = q.*r.numerator;
        const ReportIon& b = q.*r.denominator;
        if (!(a.mg > 0 && b.mg > 0)) continue;
        g.Next().Set(0, label(a.code) + "/" + label(b.code));
        g.Value(1, a.mg / b.mg, IonPattern);
        g.Value(2, b.mmol > 0 ? a.mmol / b.mmol : 0, IonPattern);
        g.Set(3, r.mgRatio).Set(4, r.mmolRatio);
    }
}

void gases(GridRows& g, const GeneralQuantities& q) {
    g.AfterBlank().Set(0, "Gas composition");
    g.Set(4, "Air saturated water (" + FormatNumber(q.Temperature, "0.0") + "\xB0" "C, p=1 bar)");
    g.Next().Set(1, "mg/l").Set(2, "mmol/l").Set(3, "mmol%").Set(4, "mg/l").Set(5, "mmol/l");
    for (const ReportIon* gas : {&q.O2, &q.CO2, &q.N2, &q.AR, &q.HE, &q.H2, &q.CH4, &q.H2S}) {
        if (!(gas->mg > 0)) continue;
        g.Next().Set(0, gas == &q.O2 ? std::string("O2") : label(gas->code));
        g.Value(1, gas->mg, IonPattern);
        g.Value(2, gas->mmol, IonPattern);
        g.Value(3, q.GasShare(*gas), IonPattern);
        if (gas == &q.O2 && q.OxygenSaturationMg) {
            g.Value(4, *q.OxygenSaturationMg, IonPattern);
            g.Value(5, q.OxygenSaturationMmol, IonPattern);
        } else if (gas == &q.N2) {
            g.Value(4, air_saturated::N2Mg, IonPattern);
            g.Value(5, air_saturated::N2Mmol, IonPattern);
        } else if (gas == &q.AR) {
            g.Value(4, air_saturated::ArMg, IonPattern);
            g.Value(5, air_saturated::ArMmol, IonPattern);
        }
    }
    if (q.N2.mg > 0 && q.AR.mg > 0) {
        g.Next().Set(0, label(q.N2.code) + "/" + label(q.AR.code));
        g.Value(1, q.N2.mg / q.AR.mg, IonPattern);
        g.Value(2, q.AR.mmol > 0 ? q.N2.mmol / q.AR.mmol : 0, IonPattern);
        g.Value(4, air_saturated::N2ArMg, IonPattern);
        g.Value(5, air_saturated::N2ArMmol, IonPattern);
    }
}

void minerals(GridRows& g, const GeneralQuantities& q) {
    g.AfterBlank().Set(0, "Dissolved Minerals").Set(1, "mg/l").Set(2, "mmol/l");
    auto row = [&](const MineralSalt& salt) {
        const double n = q.Minerals.*salt.amount;
        g.Next().Set(0, salt.gridLabel);
        g.Value(1, n * salt.factor, salt.mgPattern);
        g.Value(2, n, salt.mmolPattern);
    };
    // Sylvite, halite, anhydrite, dolomite, carbonate.
    for (int i : {1, 0, 4, 3, 2})
        if (const MineralSalt& salt = MineralSalts[static_cast<std::size_t>(i)]; q.Minerals.*salt.amount * salt.factor > 0) row(salt);
    if (q.Minerals.Quartz > 0) {
        row(MineralSalts[5]);
        row(MineralSalts[6]);
    }
}

}  // namespace

void FillCalculatedGrid(CellTable& grid, const GeneralQuantities& q) {
    grid.ClearTexts();
    if (grid.Cols() < CalculatedGridColumns) grid.Resize(grid.Rows(), CalculatedGridColumns);
    GridRows g(grid);
    g.Next().Set(0, "Watertype").Set(1, TrimBlanks(q.Header.WTYPE.view()));
    if (q.HasGradient())
        g.Next()
            .Set(0, "Geothermal gradient (T0 = " + FormatNumber(q.SurfaceTemperature, "0.0 \xB0" "C") + ")")
            .Value(1, q.Gradient(), "0.0 \xB0" "C/km");
    if (q.HasIons()) ions(g, q);
    if (q.GasTotal > 0) gases(g, q);
    if (q.HasSalts()) minerals(g, q);
}

}  // namespace tembrel
