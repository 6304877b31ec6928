#pragma once
// The calculated quantities 201-220 and the water type of a record, computed from its values read
// once: the road for the callers that compute many codes of many records (the spreadsheet, the
// reports, the diagrams, the search), and the one behind CalculatedValue and WaterType.
//
// A record's bytes come from a pass over the file (RecordBlocks) or one read of the record; every
// value is taken from memory with Element's rule, converted with the unit factors worked out once
// for the template, and handed to the arithmetic of the water chemistry (IonValues and the
// Evaluate functions). Nothing in the loop over records reads the file or asks getFactor.
#include <array>
#include <string>
#include <vector>

#include "chemistry/GeoFunctions.h"
#include "chemistry/WaterChemistry.h"
#include "chemistry/WaterType.h"
#include "chemistry/WellKnownCodes.h"
#include "database/ParameterDefs.h"
#include "database/RecordView.h"

namespace tembrel {

struct RecordQuantities {
    std::array<float, CalculatedCount> Values{};  // code 201 + i, -999 where the record has none
    std::string WaterType;
    float Value(int code) const { return Values[static_cast<std::size_t>(code - FirstCalculatedCode)]; }
};

class QuantityCalculator {
public:
    // Takes what the quantities need of the open database: its template (groups, formula weights,
    // charges, short names), the well-known codes and the approximate-values switch. The isotope
    // settings and the gradient are read at each use, as the preferences may change them.
    QuantityCalculator();

    // The layout a caller's RecordViews are to be made with.
    const RecordLayout& Layout() const { return layout_; }

    // Calculated code 201 .. 220 of the record in view; -999 when it has none or for another code.
    float Value(const RecordView& record, int code);
    // All twenty and the water type.
    void Calculate(const RecordView& record, RecordQuantities& out);
    std::string WaterTypeOf(const RecordView& record);
    // The record's cations, anions and (in mg/l, without free CO2) uncharged values in mg/l,
    // mmol/l or meq/l, as the sums read them; in meq/l with the hydrogen ion of its pH.
    const IonValues& Ions(const RecordView& record, int unitCode);

private:
    // One group of the template (cations, anions, uncharged): the record's stored values, read
    // once a record, and, worked out once, the factors from mg/l into mmol/l and meq/l (0 where
    // there is none) and the trimmed short names.
    struct Group {
        int first = 1;
        std::vector<float> stored;
        std::array<std::vector<float>, 4> factors;  // by unit code 2 mmol/l, 3 meq/l
        std::vector<std::string> names;
    };
    void use(const RecordView& record);
    // The record's groups in mg/l, mmol/l or meq/l (the last with the hydrogen ion of its pH),
    // worked out when a quantity first needs them.
    const IonValues& ions(int unitCode);
    void readStored();
    void convert(Group& group, int unitCode, std::vector<float>& values);
    // Fillvalue of a template value code in mg/l, mmol/l or meq/l.
    float valueIn(int code, int unitCode);
    float storedMmol(int code) const;
    // Total hardness in mmol/l and total alkalinity in meq/l from the stored values.
    float hardness() const;
    float alkalinity() const;
    float isotopeLine(int code, float slope, float intercept) const;
    float enthalpy(int kind) const;
    void takeForWaterType(const Group& group, const std::vector<float>& meq, bool cations);
    void waterType(std::string& name);

    RecordLayout layout_;
    WellKnownCodeSet known_;
    const std::vector<ParameterDef>& parameters_;
    std::array<Group, 3> groups_;  // cations, anions, uncharged

    RecordView record_;
    bool storedReady_ = false;
    struct Loaded {
        IonValues ions;
        bool ready = false;
    };
    std::array<Loaded, 4> loaded_;  // by unit code: 1 mg/l, 2 mmol/l, 3 meq/l
    std::vector<WaterTypeIon> typeIons_;
};

// Calls use(n, quantities) for every record n from first to last that the file holds whole, in
// order, with its twenty quantities and water type; false when a read failed.
template <class Use>
bool ForEachRecordQuantities(int first, int last, Use&& use, std::string* error = nullptr);

}  // namespace tembrel

#include "database/RecordBlocks.h"

namespace tembrel {

template <class Use>
bool ForEachRecordQuantities(int first, int last, Use&& use, std::string* error) {
    QuantityCalculator calculator;
    RecordQuantities quantities;
    return ForEachRecord(
        first, last,
        [&](int n, std::string_view bytes) {
            calculator.Calculate(RecordView(n, bytes, calculator.Layout()), quantities);
            return use(n, static_cast<const RecordQuantities&>(quantities));
        },
        error);
}

}  // namespace tembrel
