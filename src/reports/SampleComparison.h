#pragma once
// The comparison of a main sample with every sample of the record list: the correlation
// coefficient of the least-squares line through the pairs of their stored values, and the root
// mean square difference of the values ("Euclidean distance"), the samples listed by falling r.
// Optionally the samples at or above a limit of r are selected in the record list.
#include <optional>
#include <string>
#include <vector>

namespace tembrel {

struct ComparedSample {
    int record = 0;
    std::string location;  // trimmed
    double r = 0;
    double distance = 0;
    int points = 0;
};

struct CompareRequest {
    int mainRecord = 0;
    std::string parameters;          // as typed; every item a parameter with stored values
    std::optional<double> selectFrom;  // select the samples whose r is at least this
};

// The samples of the record list compared with the main one, by falling r (equal r in list
// order); a sample that shares exactly one usable pair of values with it is left out. Nothing
// (nullopt) when the user does not continue past a value the main sample lacks, or when the
// parameter list does not resolve.
std::optional<std::vector<ComparedSample>> CompareWithList(const CompareRequest& request);

// Reports > Compare, OK: a new text window "Compare sample <n> to activ records..." with the
// comparison; samples at or above the limit selected in the record list.
void CompareOutput(const CompareRequest& request, const std::string& scratchPath);

}  // namespace tembrel
