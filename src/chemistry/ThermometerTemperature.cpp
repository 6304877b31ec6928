#include "chemistry/ThermometerTemperature.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/Statistics.h"
#include "chemistry/ValueSource.h"
#include "database/DatabaseFile.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

namespace type = thermometer;

constexpr double Kelvin = 273.15;
constexpr double LargestWhole = 2147483647.0;

// The steps of an equation; the first failure is kept and ends the computation with no
// temperature.
class Equation {
public:
    double Divide(double numerator, double denominator) {
        if (denominator == 0) Fail("Division by zero");
        return failed() ? 0 : numerator / denominator;
    }
    // A temperature rounded to a whole number of degrees, halves to the even neighbour.
    float Rounded(double t) { return Whole(t) ? static_cast<float>(RoundHalfEven(t)) : NoTemperature; }
    // The whole part, rounded down.
    float RoundedDown(double t) { return Whole(t) ? static_cast<float>(std::floor(t)) : NoTemperature; }
    void Fail(std::string_view why) {
        if (failure_.empty()) failure_ = why;
    }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    bool Whole(double t) {
        if (!failed() && !(std::isfinite(t) && std::fabs(t) <= LargestWhole)) Fail("Overflow");
        return !failed();
    }
    std::string failure_;
};

bool Above(float value, float bound) { return value > bound; }

float SilicaTemperature(const cThermometer& t, double s, Equation& eq) {
    return eq.Rounded(eq.Divide(t.mX, t.mY - log10(s)) - Kelvin);
}

float RatioTemperature(const cThermometer& t, double p1, double p2, Equation& eq) {
    const double quotient = std::pow(p1, static_cast<double>(t.mN1)) / std::pow(p2, static_cast<double>(t.mN2));
    if (!std::isfinite(quotient)) eq.Fail("Overflow");
    return eq.Rounded(eq.Divide(t.mX, t.mY + t.mPlus * log10(quotient)) - Kelvin);
}

struct Unrounded {
    double temperature;
    const char* remark;
};

// Fournier and Truesdell (1973): beta = 4/3 unless that temperature is above 100 degrees C or
// log(sqrt(Ca) / Na) + 2.06 is negative; then beta = 1/3. The choice is made on the temperature
// as computed: 100.3 degrees is above 100, though it shows as 100.
Unrounded NaKCaUnrounded(const cThermometer& t, const ThermometerInputs& in, Equation& eq) {
    const double caTerm = 2.06 + log10(std::sqrt(static_cast<double>(in.Ca)) / in.Na);
    const double naK = log10(static_cast<double>(in.Na) / in.K);
    auto at = [&](double beta) { return eq.Divide(t.mX, naK + beta * caTerm + t.mY) - Kelvin; };
    if (caTerm >= 0) {
        const double fourThirds = at(4.0 / 3.0);
        if (!(fourThirds > 100)) return {fourThirds, "Beta = 4/3"};
    }
    return {at(1.0 / 3.0), "Beta = 1/3"};
}

ThermometerResult NaKCaTemperature(const cThermometer& t, const ThermometerInputs& in, Equation& eq) {
    const Unrounded u = NaKCaUnrounded(t, in, eq);
    return {eq.Rounded(u.temperature), u.remark, {}};
}

// Fournier and Potter (1979): the correction in degrees for the percentage R of Mg among Mg, Ca
// and K in equivalents, 0.5 < R < 50 (R = 5 takes the equation of 5 to 50, so the two meet).
double MgCorrection(double R, double kelvin) {
    const double r = log10(R);
    const double r2 = r * r;
    const double t2 = kelvin * kelvin;
    if (R >= 5)
        return 10.66 - 4.7415 * R + 325.87 * r2 - 1.032e5 * r2 / kelvin - 1.968e7 * r2 / t2 + 1.605e7 * r2 * r / t2;
    return -1.03 + 59.971 * r + 145.05 * r2 - 36711 * r2 / kelvin - 1.67e7 * r / t2;
}

// Fournier and Potter (1979), from the Na-K-Ca temperature T0 as computed: at 70 degrees or
// below no correction applies and T0 stands; with R of 50 or more the water comes from a cool
// aquifer and no temperature is given; with R up to 0.5, or a correction of 0 or less, T0
// stands; otherwise T0 less the correction. Without a Na-K-Ca definition to start from there is
// nothing to correct; the remark says so rather than a message for every sample (a list of many
// samples would show one each).
ThermometerResult MgCorrectedTemperature(const ThermometerInputs& in, const cThermometers& list, Equation& eq) {
    const cThermometer* base = list.Item(std::string_view("Na-K-Ca"));
    if (base == nullptr || base->mType == type::NaKCaMg) return {NoTemperature, "no Na-K-Ca geothermometer", {}};
    Unrounded t0{0, ""};
    std::string baseRemark;
    if (base->mType == type::NaKCa) {
        t0 = NaKCaUnrounded(*base, in, eq);
        baseRemark = t0.remark;
    } else {  // a definition of another type under that key: its temperature as it gives it
        ThermometerResult result = EvaluateThermometer(*base, in, list);
        if (!result.failure.empty()) eq.Fail(result.failure);
        if (!result.remark) return {NoTemperature, std::nullopt, {}};
        t0.temperature = result.temperature;
        baseRemark = *result.remark;
    }
    if (!(t0.temperature > 70)) return {eq.Rounded(t0.temperature), baseRemark, {}};
    const double m = in.Mg / 12.16;
    const double R = m / (m + in.Ca / 20.04 + in.K / 39.0) * 100;
    if (!(R < 50)) return {NoTemperature, baseRemark, {}};
    const double correction = R > 0.5 ? MgCorrection(R, t0.temperature + Kelvin) : 0;
    const double corrected = correction > 0 ? t0.temperature - correction : t0.temperature;
    return {eq.Rounded(corrected), "R = " + FormatNumber(R, "###0.#"), {}};
}

ThermometerResult SulphateWaterTemperature(const cThermometer& t, const ThermometerInputs& in, Equation& eq) {
    const double alpha = (1000.0 + in.O18Sulphate) / (1000.0 + in.O18Water);
    const double f = 1000 * std::log(alpha) - t.mY;
    ThermometerResult result{NoTemperature, "alpha = " + FormatNumber(alpha, "0.0000"), {}};
    if (alpha > 1 && f > 0) {
        const double squared = t.mX / f;
        if (squared < 0) eq.Fail("Invalid procedure call or argument");
        result.temperature = eq.RoundedDown(std::sqrt(std::fmax(squared, 0)) - Kelvin);
    }
    return result;
}

bool InputsPresent(const cThermometer& t, const ThermometerInputs& in) {
    switch (t.mType) {
    case type::Silica: return Above(in.Silica, 0);
    case type::Ratio: return Above(in.Par1, 0) && Above(in.Par2, 0);
    case type::NaKCa: return Above(in.Na, 0) && Above(in.K, 0) && Above(in.Ca, 0);
    case type::NaKCaMg: return Above(in.Na, 0) && Above(in.K, 0) && Above(in.Ca, 0) && Above(in.Mg, 0);
    case type::SulphateWater:
    case type::SulphateWaterToo: return Above(in.O18Water, -200) && Above(in.O18Sulphate, -200);
    default: return true;
    }
}

ThermometerResult Compute(const cThermometer& t, const ThermometerInputs& in, const cThermometers& list, Equation& eq) {
    switch (t.mType) {
    case type::Silica: return {SilicaTemperature(t, in.Silica, eq), std::string(), {}};
    case type::Ratio: return {RatioTemperature(t, in.Par1, in.Par2, eq), std::string(), {}};
    case type::NaKCa: return NaKCaTemperature(t, in, eq);
    case type::NaKCaMg: return MgCorrectedTemperature(in, list, eq);
    case type::SulphateWater:
    case type::SulphateWaterToo: return SulphateWaterTemperature(t, in, eq);
    default: return {NoTemperature, std::string(), {}};
    }
}

// A stored value as it stands in the record (no unit conversion); -999 for code 0.
float Stored(const RecordView& record, int code) { return code > 0 ? record.Element(code) : NoTemperature; }

// Silica in mg/l as SiO2, whatever form the template keeps it in: its mmol/l times the formula
// weight of SiO2 (60.08 g/mol), so that a template storing SiO2 gives its stored value.
float SilicaOf(const RecordView& record, int code) {
    constexpr float SilicaWeight = 60.08f;
    const float mmol = ValueSource(code, unit::MmolPerL).Of(record);
    return mmol > MissingValue ? mmol * SilicaWeight : NoTemperature;
}

// Reads what the type of t needs, nothing more.
ThermometerInputs ReadInputs(const RecordView& record, const cThermometer& t) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    ThermometerInputs in;
    switch (t.mType) {
    case type::Silica: in.Silica = SilicaOf(record, known.SIO2); break;
    case type::Ratio:
        in.Par1 = Stored(record, t.mPar1Ind);
        in.Par2 = Stored(record, t.mPar2Ind);
        break;
    case type::NaKCaMg: in.Mg = Stored(record, known.Mg); [[fallthrough]];
    case type::NaKCa:
        in.Na = Stored(record, known.Na);
        in.K = Stored(record, known.K);
        in.Ca = Stored(record, known.Ca);
        break;
    case type::SulphateWater:
    case type::SulphateWaterToo:
        in.O18Water = Stored(record, known.O18);
        in.O18Sulphate = Stored(record, known.O18SO4);
        break;
    default: break;
    }
    return in;
}

float TemperatureOf(int record, const cThermometer& t, std::string& remark) {
    const RecordLayout layout = RecordLayout::OfOpenDatabase();  // the view keeps a pointer to it
    const RecordRead read(record, layout);
    float temperature = NoTemperature;
    CalcTemperatures(read.View(), t, temperature, remark);
    return temperature;
}

}  // namespace

void CalcTemperatures(int record, std::string_view shortName, float& temperature, std::string& remark) {
    temperature = NoTemperature;
    const std::optional<int> position = ThermometerIndex(shortName);
    const cThermometer* t = position ? Chemistry().Thermometers.Item(*position) : nullptr;
    if (t == nullptr) {
        ShowError("sub", "CalcTemperatures", "there is no geothermometer \"" + std::string(shortName) + "\"");
        return;
    }
    temperature = TemperatureOf(record, *t, remark);
}

float ThermometerTemperatureAt(int record, int position) {
    const cThermometer* t = Chemistry().Thermometers.Item(position);
    std::string remark;
    return t != nullptr ? TemperatureOf(record, *t, remark) : NoTemperature;
}

void CalcTemperatures(const RecordView& record, const cThermometer& t, float& temperature, std::string& remark) {
    const ThermometerResult result = EvaluateThermometer(t, ReadInputs(record, t), Chemistry().Thermometers);
    if (!result.failure.empty()) ShowError("sub", "CalcTemperatures", result.failure);
    if (result.remark) remark = *result.remark;
    temperature = result.temperature;
}

ThermometerResult EvaluateThermometer(const cThermometer& t, const ThermometerInputs& inputs,
                                      const cThermometers& list) {
    if (!InputsPresent(t, inputs)) return {};
    Equation eq;
    ThermometerResult result = Compute(t, inputs, list, eq);
    if (eq.failed()) {
        result.temperature = NoTemperature;
        result.failure = eq.failure();
    }
    return result;
}

}  // namespace tembrel
