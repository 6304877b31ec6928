// The defaults a new settings file starts from: the thirteen diagram defaults, the isotope
// relations, and the program folder that the PHREEQC database path names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "SettingsTestSupport.h"
#include "base/ProgramFolder.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using testing::Padded;
using testing::SettingsFixture;
namespace wells = testing::wells;
namespace dd = diagram_default;

const StoredGraphState& Default(int index) { return diagramDefaults()[static_cast<std::size_t>(index)]; }

class DiagramDefaults : public SettingsFixture {};

TEST_F(DiagramDefaults, EachTypeGetsItsOwnFieldsFromTheOpenTemplate) {
    InitDiagramDefaults();
    for (int index = dd::Durov; index <= dd::TimeSeries; ++index) {
        SCOPED_TRACE(index);
        const StoredGraphState& r = Default(index);
        EXPECT_EQ(r.TitleFont.Name.bytes(), Padded("ARIAL", 25));
        EXPECT_EQ(r.AxisTitleFont.Size, 10.0f);
        EXPECT_EQ(r.TitleFont.Bold, -1);
        EXPECT_EQ(r.LabelFont.Bold, 0);
        EXPECT_EQ(r.ShowGrid, -1);
        EXPECT_EQ(r.Title.Alignment, 2);
    }
    for (int index : {dd::Durov, dd::Ternary, dd::Piper}) {
        const StoredGraphState& r = Default(index);
        EXPECT_EQ(r.ParamsA, (std::array<std::int32_t, 4>{0, wells::Ca, wells::Na, 0}));
        EXPECT_EQ(r.ParamsB, (std::array<std::int32_t, 4>{0, 0, wells::Cl, wells::SO4}));
        EXPECT_EQ(r.FactorsB, (std::array<float, 4>{0, 1, 1, 1}));
        EXPECT_EQ(r.Title.Position, 1);
    }
    EXPECT_EQ(Default(dd::Ternary).XAxis.LabelTicks, -1);
    EXPECT_EQ(Default(dd::Piper).XAxis.LabelTicks, 0);

    const StoredGraphState& map = Default(dd::Map);
    EXPECT_EQ(map.PropParameter.bytes(), Padded("", 10));  // the wells template has no CO2
    EXPECT_FLOAT_EQ(map.MaxSymbolSize, 0.4f);
    EXPECT_FLOAT_EQ(map.Title.Shift, 1.5f);
    EXPECT_EQ(map.GlyphFillColor, 0xFFFFFF);

    EXPECT_EQ(Default(dd::LangelierLudwig).XAxis.Parameter.bytes(), Padded("Na,K", 20));
    EXPECT_EQ(Default(dd::Histogram).GlyphFillColor, 125 * 65793);
    EXPECT_EQ(Default(dd::Histogram).YAxis.ValueMode, 1);
    EXPECT_EQ(Default(dd::Geothermometer).DiagramType.bytes(), Padded("Thermometer1", 15));
    EXPECT_EQ(Default(dd::Geothermometer).YAxis.Parameter.bytes(), Padded("Na", 20));

    const StoredGraphState& radial = Default(dd::Radial);
    EXPECT_EQ(radial.GlyphParams[1], wells::Na);
    EXPECT_EQ(radial.GlyphParams[5], wells::SO4);
    EXPECT_EQ(radial.GlyphFillColor, 0x00FFFF);
    EXPECT_EQ(radial.PropEnd, -999.0f);

    const StoredGraphState& pie = Default(dd::Pie);
    EXPECT_EQ(pie.GlyphListA, (StoredGlyphList{0, 0, 0, 2, 3, 4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(pie.GlyphListB, (StoredGlyphList{0, 0, 0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pie.UnitCode, 3);

    const StoredGraphState& stiff = Default(dd::Stiff);
    EXPECT_EQ(stiff.GlyphListA[1], wells::Na);
    EXPECT_EQ(stiff.GlyphListB[3], wells::SO4);

    EXPECT_EQ(Default(dd::Scatter).YAxis.Parameter.bytes(), Padded("Cl", 20));
    EXPECT_EQ(Default(dd::Schoeller).YAxis.IsLog, -1);
    EXPECT_EQ(Default(dd::TimeSeries).XAxis.TickUnit, 1);
    EXPECT_EQ(Default(dd::TimeSeries).XAxis.DateFormat, 1);
}

TEST_F(DiagramDefaults, FieldsAnInitialiserDoesNotNameKeepTheirValues) {
    diagramDefaults()[dd::Scatter].GlyphSample = 5;
    diagramDefaults()[dd::Scatter].LabelFont.Italic = -1;
    InitScatter();
    EXPECT_EQ(Default(dd::Scatter).GlyphSample, 5);
    EXPECT_EQ(Default(dd::Scatter).LabelFont.Italic, -1);
    EXPECT_EQ(Default(dd::Scatter).LabelFont.Size, 8.0f);
}

TEST_F(DiagramDefaults, ATemplateWithoutSodiumLeavesTheAxisParametersEmpty) {
    ResetDatabaseState();
    InitDiagramDefaults();
    for (int index : {dd::Scatter, dd::TimeSeries, dd::Geothermometer}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Default(index).YAxis.Parameter.bytes(), Padded("", 20));
    }
    EXPECT_EQ(Default(dd::Durov).ParamsA, (std::array<std::int32_t, 4>{}));
}

// The relations a new database starts with, checked on ordinary groundwaters of the region
// (18O from -12 to -9 per mil, 2H on the meteoric water line).
TEST_F(DiagramDefaults, TheIsotopeRelationsGiveOrdinaryValuesForOrdinaryWaters) {
    ASSERT_TRUE(ReadDefaults());
    const IsotopeSettings& s = Settings().CurrentIsotopeSettings;
    EXPECT_EQ(StoredText(s.AreaName), "NE Jura/Black Forest");
    for (double o18 = -12; o18 <= -9; o18 += 0.5) {
        SCOPED_TRACE(o18);
        const double h2 = s.MWLa * o18 + s.MWLb;
        // The meteoric water line stays within 3 per mil of the global one (Craig 1961).
        EXPECT_NEAR(h2, 8 * o18 + 10, 3);
        const double altitude18 = s.OAlta * o18 + s.OAltb;
        const double altitude2 = s.DAlta * h2 + s.DAltb;
        const double temperature18 = s.OTempa * o18 + s.OTempb;
        const double temperature2 = s.DTempa * h2 + s.DTempb;
        EXPECT_GT(altitude18, 0);
        EXPECT_LT(altitude18, 2500);
        EXPECT_NEAR(altitude2, altitude18, 5);
        EXPECT_GT(temperature18, 0);
        EXPECT_LT(temperature18, 15);
        EXPECT_NEAR(temperature2, temperature18, 0.1);
        // Within 3 degrees of the global relation 18O = 0.695 T - 13.6 (Dansgaard 1964).
        EXPECT_NEAR(temperature18, (o18 + 13.6) / 0.695, 3);
        // Air cools 0.5 degrees C per 100 m up from 10.5 at sea level.
        EXPECT_NEAR(temperature18, 10.5 - 0.005 * altitude18, 0.2);
    }
}

TEST(ProgramFolder, IsTheUsersDataFolder) {
    testing::ScopedEnvironmentVariable home("HOME", "/home/hydro/");
    testing::ScopedEnvironmentVariable data("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(ProgramFolder(), "/srv/data/Tembrel");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: not used
    EXPECT_EQ(ProgramFolder(), "/home/hydro/.local/share/Tembrel");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ProgramFolder(), "/home/hydro/.local/share/Tembrel");
}

}  // namespace
}  // namespace tembrel
