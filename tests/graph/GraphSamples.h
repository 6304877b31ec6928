#pragma once
// Graph records with every stored field set to a value of its own, so that a field that is lost,
// swapped with another or moved shows up in a comparison. Texts fit their stored widths and
// carry no surrounding blanks, so they come back from a file exactly.
#include <string>
#include <vector>

#include "base/TextHelpers.h"
#include "graph/GraphFile.h"
#include "graph/GraphRecords.h"
#include "graph/GraphTables.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel::testing {

// The bytes a stored record is written as.
template <typename Record>
std::string Bytes(const Record& r) {
    ByteWriter out;
    Write(out, r);
    return out.take();
}

inline GraphFont SampleFont(int k) {
    return {"Font" + std::to_string(k), 8.0f + static_cast<float>(k), static_cast<std::int16_t>(k % 2 ? -1 : 0),
            static_cast<std::int16_t>(k % 3 ? 0 : -1)};
}

inline GraphAxis SampleAxis(int k) {
    const float f = static_cast<float>(k);
    GraphAxis a;
    a.Origin = 100.5f + f;
    a.Bottom = 200.25f + f;
    a.Length = 3000 + f;
    a.Scale = 0.125f * (f + 1);
    a.Start = -999;
    a.End = 6 + f;
    a.MinorTicks = static_cast<std::int16_t>(2 + k);
    a.MajorStep = 2.5f + f;
    a.LabelTicks = -1;
    a.IsLog = static_cast<std::int16_t>(k % 2 ? -1 : 0);
    a.Title = "Axis title " + std::to_string(k);
    a.Format = "0.0##";
    a.Parameter = "NA,K,CL" + std::to_string(k);
    a.TickUnit = 30;
    a.DateFormat = static_cast<std::int16_t>(k + 1);
    a.ValueMode = 2;
    return a;
}

inline GraphState SampleState(int k, const std::string& type = "SCATTER") {
    GraphState g;
    g.DiagramType = type;
    g.ShowGrid = -1;
    g.ShowFrame = 0;
    g.ShowLegend = -1;
    g.LegendGlyphSize = 1.5f;
    g.LabelField = static_cast<std::int16_t>(3 + k);
    g.UnitCode = 3;
    g.GlyphParamCount = 6;
    g.PropParameter = "CO2";
    g.SelectedOnly = -1;
    g.ConnectLines = -1;
    g.ShowSymbols = -1;
    g.SymbolMode = 5;
    g.GlyphSize = 0.75f;
    g.GlyphAxis = SampleAxis(k + 10);
    g.GlyphSample = 42 + k;
    g.PropStart = -999;
    g.PropEnd = 250.5f;
    g.MaxSymbolSize = 0.4f;
    g.MinSymbolSize = 0.05f;
    g.GlyphFillStyle = 4;
    g.GlyphFillColor = 0x00FFFF;
    for (int i = 1; i <= GlyphListUpper; ++i) {
        g.GlyphListA[static_cast<std::size_t>(i)] = 100 * k + i;
        g.GlyphListB[static_cast<std::size_t>(i)] = 200 * k + i;
        g.GlyphParams[static_cast<std::size_t>(i)] = 300 * k + i;
    }
    g.BaseMapFile = "maps/region" + std::to_string(k) + ".dxf";
    g.LabelFont = SampleFont(1 + k);
    g.LegendFont = SampleFont(2 + k);
    g.AxisTitleFont = SampleFont(3 + k);
    g.TickLabelFont = SampleFont(4 + k);
    g.Title = {"Title of graph " + std::to_string(k), 1, 2, 1.25f};
    g.TitleFont = SampleFont(5 + k);
    return g;
}

inline IonSet SampleIons(int k) {
    IonSet s;
    for (std::size_t i = 1; i <= 3; ++i) {
        s.ParamsA[i] = 10 * k + static_cast<int>(i);
        s.ParamsB[i] = 20 * k + static_cast<int>(i);
        s.FactorsA[i] = 0.5f * static_cast<float>(i);
        s.FactorsB[i] = 1.5f * static_cast<float>(i);
    }
    return s;
}

inline Curve SampleCurve(int k) {
    Curve c;
    c.Kind = k == 3 ? 11 : 1;
    for (std::size_t i = 0; i < c.Coefficients.size(); ++i)
        c.Coefficients[i] = static_cast<float>(k) + 0.1f * static_cast<float>(i);
    c.LineStyle = static_cast<std::int16_t>(k % 5);
    c.Color = 0x102030 + k;
    c.Width = static_cast<std::int16_t>(1 + k % 9);
    c.Name = "Line " + std::to_string(k);
    c.XFrom = k % 2 ? -999 : 1.5f;
    c.XTo = 10 + static_cast<float>(k);
    return c;
}

// Symbol groups 0 .. 50 with group 50 in use and edited, so losing the last group shows.
inline void EditSampleGroups(GraphTables& t) {
    SymbolGroup& last = t.SymbolGroups.at(50);
    last.Legend = "Springs             ";
    last.Symbol = 7;
    last.SymbolColor = 255;
    last.Fill = 0;
    last.Size = 0.35f;
    last.LineStyle = 3;
    last.LineColor = 0xFF00;
    last.LineWidth = 4;
    last.Visible = 1;
    t.SymbolGroups.at(4).Visible = 1;
}

// Stands in for the parameter-code subsystem: a code c is the label "P<c>".
inline SchoellerListText LabelCodec() {
    SchoellerListText codec;
    codec.Build = [](const std::vector<std::int32_t>& row) {
        std::string text;
        for (std::size_t i = 1; i < row.size() && row[i] != 0; ++i) text += "P" + std::to_string(row[i]) + ",";
        if (!text.empty()) text.pop_back();
        return text;
    };
    codec.Split = [](const std::string& list, int count) {
        std::vector<std::int32_t> codes;
        std::size_t p = 0;
        while (static_cast<int>(codes.size()) < count && p < list.size()) {
            std::size_t q = list.find(',', p);
            if (q == std::string::npos) q = list.size();
            std::string item = TrimBlanks(list.substr(p, q - p));
            codes.push_back(item.size() > 1 && item[0] == 'P' ? std::stoi(item.substr(1)) : 0);
            p = q + 1;
        }
        return codes;
    };
    return codec;
}

// Four slots: a scatter graph with all 15 lines, a closed slot, a Schoeller graph, a Piper graph
// with 3 lines; symbol group 50 in use; three listed records.
inline GraphTables SampleTables() {
    GraphTables t;
    t.ResizeSlots(4, 10);
    const char* types[] = {"", "SCATTER", "TIME", "SCHOELLER", "PIPER"};
    for (std::size_t i = 1; i <= 4; ++i) {
        const int k = static_cast<int>(i);
        t.GraphStates[i] = SampleState(k, types[i]);
        t.XAxes[i] = SampleAxis(10 * k);
        t.YAxes[i] = SampleAxis(10 * k + 1);
        t.IonSets[i] = SampleIons(k);
    }
    t.GraphStates[2].SlotFree = -1;
    for (int c = 1; c <= 15; ++c) t.Curves[1][static_cast<std::size_t>(c)] = SampleCurve(c);
    for (int c = 1; c <= 3; ++c) t.Curves[4][static_cast<std::size_t>(c)] = SampleCurve(20 + c);
    t.XAxes[3].End = 6;
    t.SchoellerElements[3] = {0, 11, 12, 13, 14, 15, 16, 0, 0, 0, 0};
    EditSampleGroups(t);
    return t;
}

inline const std::vector<RecordGroup> SampleList{{5, 0}, {2, 50}, {7, 4}};

}  // namespace tembrel::testing
