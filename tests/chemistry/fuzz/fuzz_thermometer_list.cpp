// Fuzz entry for the geothermometer list of the settings file: a list read from any bytes is
// either refused or written back and read again to the same definitions, and every definition
// it holds gives a temperature or none for an ordinary analysis without failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chemistry/ThermometerRecord.h"
#include "chemistry/ThermometerTemperature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    cThermometers list;
    ByteReader in(bytes);
    if (!ReadThermometerList(in, list)) {
        if (list.Count() != 0) std::abort();
        return 0;
    }
    ByteWriter out;
    WriteThermometerList(out, list);
    cThermometers again;
    ByteReader back(out.bytes());
    if (!ReadThermometerList(back, again) || again.Count() != list.Count()) std::abort();
    ByteWriter twice;
    WriteThermometerList(twice, again);
    if (twice.bytes() != out.bytes()) std::abort();

    // SiO2, Na, K, Ca, Mg, the two d18O values and the two parameters of a ratio.
    const ThermometerInputs analysis{250, 1000, 100, 20, 2, -6, 8, 10, 3};
    for (const cThermometer& t : list) {
        const ThermometerResult result = EvaluateThermometer(t, analysis, list);
        if (!result.failure.empty() && result.temperature != NoTemperature) std::abort();
    }
    return 0;
}
