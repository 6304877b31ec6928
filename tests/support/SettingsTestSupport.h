#pragma once
// What the settings-file tests share: a wells database in a fresh folder with its settings file
// beside it, every process-wide table fresh, and the program folder named by XDG_DATA_HOME.
#include <string>
#include <string_view>

#include "DatabaseTestSupport.h"
#include "ScopedEnvironment.h"

namespace tembrel::testing {

// Sizes and offsets of a settings file made from the defaults, as the format lays them out.
namespace cfg {
inline constexpr std::size_t Settings = 0, Gradient = 66, Isotopes = 74, Lists = 134, UseApproximate = 534,
                             Diagrams = 536, Thermometers = 13250, Switches = 15351, Groups = 15391,
                             Pairs = 15391 + 2 + 51 * 42;
inline constexpr std::size_t DiagramSize = 978;
// The record at file position p (1 .. 13).
inline constexpr std::size_t Diagram(int p) { return Diagrams + static_cast<std::size_t>(p - 1) * DiagramSize; }
inline constexpr std::size_t FreshSize(int records) { return 17544 + 4 * static_cast<std::size_t>(records); }
}  // namespace cfg

// A stored fixed text: the text padded with blanks to its width.
inline std::string Padded(std::string_view text, std::size_t width) {
    std::string s(text);
    s.resize(width, ' ');
    return s;
}

class SettingsFixture : public DatabaseFixture {
protected:
    void SetUp() override;

    std::string SettingsPath() const { return tmp.file("WELLS.CFG"); }
    std::string SettingsBytes() const { return tmp.read("WELLS.CFG"); }
    // Reads the settings of a database that has none yet, which makes the file.
    std::string MakeFreshFile();
    // What reading the settings file fills, forgotten; the open database stays.
    static void ResetTables();

private:
    ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", "/data"};
};

}  // namespace tembrel::testing
