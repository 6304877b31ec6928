#include "database/SettingsRecords.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>


namespace tembrel {

SettingsState& Settings() {
    static SettingsState state;
    return state;
}

void ResetSettingsState() { Settings() = SettingsState{}; }

void Write(ByteWriter& out, const DatabaseSettings& r) {
    r.PhreeqcDatabasePath.Write(out);
    out.Integer(r.Reserved);
    r.DateFormat.Write(out);
    out.Integer(r.ListDatesSortable);
    out.Integer(r.SchoellerParamCount);
    out.Integer(r.IndexColumnFirst);
}

void Read(ByteReader& in, DatabaseSettings& r) {
    r.PhreeqcDatabasePath.Read(in);
    r.Reserved = in.Integer();
    r.DateFormat.Read(in);
    r.ListDatesSortable = in.Integer();
    r.SchoellerParamCount = in.Integer();
    r.IndexColumnFirst = in.Integer();
}

void Write(ByteWriter& out, const GradientSettings& r) {
    out.Single(r.Gradient);
    out.Single(r.SurfaceTemperature);
}

void Read(ByteReader& in, GradientSettings& r) {
    r.Gradient = in.Single();
    r.SurfaceTemperature = in.Single();
}

void Write(ByteWriter& out, const IsotopeSettings& r) {
    r.AreaName.Write(out);
    for (float v : {r.MWLa, r.MWLb, r.OAlta, r.OAltb, r.OTempa, r.OTempb, r.DAlta, r.DAltb, r.DTempa, r.DTempb})
        out.Single(v);
}

void Read(ByteReader& in, IsotopeSettings& r) {
    r.AreaName.Read(in);
    for (float* v :
         {&r.MWLa, &r.MWLb, &r.OAlta, &r.OAltb, &r.OTempa, &r.OTempb, &r.DAlta, &r.DAltb, &r.DTempa, &r.DTempb})
        *v = in.Single();
}

void Write(ByteWriter& out, const DefaultParameterLists& r, std::int16_t useApproximate) {
    for (const FixedText<100>* list : {&r.StatisticsList, &r.MixList, &r.CorrelationList, &r.CompareList})
        list->Write(out);
    out.Integer(useApproximate);
}

void Read(ByteReader& in, DefaultParameterLists& r, std::int16_t& useApproximate) {
    for (FixedText<100>* list : {&r.StatisticsList, &r.MixList, &r.CorrelationList, &r.CompareList}) list->Read(in);
    useApproximate = in.Integer();
}

bool AllFinite(const GradientSettings& r) { return std::isfinite(r.Gradient) && std::isfinite(r.SurfaceTemperature); }

bool AllFinite(const IsotopeSettings& r) {
    const std::initializer_list<float> values = {r.MWLa,   r.MWLb,  r.OAlta, r.OAltb,  r.OTempa,
                                                 r.OTempb, r.DAlta, r.DAltb, r.DTempa, r.DTempb};
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace tembrel
