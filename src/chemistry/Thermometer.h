#pragma once
// One geothermometer definition: an equation type with its constants, the two parameters it
// divides (for the cation ratios) and the texts that name it in lists, reports and plots.
#include <string>
#include <string_view>

namespace tembrel {

// The equation types. Types 0, 2, 3 and 4 read their inputs through the well-known codes (SiO2,
// Na, K, Ca, Mg, 18O, 18O(SO4)); only the ratio type reads the definition's own parameters.
namespace thermometer {
inline constexpr int Silica = 0;            // X / (Y - log S) - 273.15, S in mg/l as SiO2
inline constexpr int Ratio = 1;             // X / (Y + plus log(P1^N1 / P2^N2)) - 273.15
inline constexpr int NaKCa = 2;             // Fournier and Truesdell
inline constexpr int NaKCaMg = 3;           // Na-K-Ca with the Mg correction of Fournier and Potter
inline constexpr int SulphateWater = 4;     // 1000 ln alpha = X / T^2 + Y, oxygen of SO4 and water
inline constexpr int SulphateWaterToo = 5;  // computed as type 4
}  // namespace thermometer

struct cThermometer {
    int mPar1Ind = 0;  // code of mPar1, 0 when the open database does not know it
    int mPar2Ind = 0;
    int mType = 0;
    bool mActive = false;  // listed in reports, lists and plots
    float mN1 = 0;         // exponent of the first parameter (ratio type)
    float mY = 0;
    float mX = 0;
    float mN2 = 0;
    int mPlus = 0;  // sign of the logarithm term, +1 or -1 (ratio type)
    std::string mRef;
    std::string mRange;  // degrees C, such as "0-250"; empty when not given
    std::string mName;
    std::string mShortName;  // the label of the definition's code and its key in the list
    std::string mPar1;       // parameter names, trimmed and upper-cased
    std::string mPar2;

    // Store a parameter name as the parameter codes normalise it and resolve its code.
    void SetPar1(std::string_view name);
    void SetPar2(std::string_view name);
};

}  // namespace tembrel
