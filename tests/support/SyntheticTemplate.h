#pragma once
// A template made in memory for readers of database files of any shape: the nine header
// parameters and valueParameters value parameters in two groups, with formula weights, charges
// and formats that vary from one to the next.
#include <cstdint>
#include <string>

#include "database/DatabaseState.h"

namespace tembrel::testing {

inline void UseSyntheticTemplate(int valueParameters) {
    DatabaseState& db = Database();
    const char* header[] = {"SITE",      "Location",  "DATE",    "TIME",    "GEOLOGY",
                            "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"};
    for (const char* name : header) {
        ParameterDef p;
        p.Name = name;
        db.Parameters.push_back(p);
    }
    for (int i = 0; i < valueParameters; ++i) {
        ParameterDef p;
        p.Name = "P" + std::to_string(i);
        p.FMW = static_cast<float>(i % 5) * 20 - 10;
        p.Charge = static_cast<std::int16_t>(i % 3);
        p.Format = i % 2 ? "Auto" : "0.00";
        db.Parameters.push_back(p);
    }
    db.ParameterCount = 9 + valueParameters;
    db.FirstValueParameter = 10;
    db.ParameterGroups[0] = {1, 9};
    db.ParameterGroups[1] = {10, 10 + valueParameters / 3 - 1};
    db.ParameterGroups[2] = {10 + valueParameters / 3, db.ParameterCount};
    for (int g = 3; g < GroupCount; ++g)
        db.ParameterGroups[static_cast<size_t>(g)] = {db.ParameterCount + 1, db.ParameterCount};
    db.TemplateComplete = true;
}

}  // namespace tembrel::testing
