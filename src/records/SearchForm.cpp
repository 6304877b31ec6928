#include "records/SearchForm.h"

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "platform/UserInterface.h"

namespace tembrel {

void SearchForm::ValueChanged() {
    if (!Fieldname.empty() && Operator >= 0) AddEnabled = true;
}

bool SearchForm::Add() {
    if (!Criteria.empty() && Logical != "AND" && Logical != "OR") {
        Message("Specify a valid logical operator", mb::Exclamation);
        return false;
    }
    const int op = Operator >= 0 && Operator < 4 ? Operator : 0;
    Criteria += Logical + " " + Fieldname + " " + SearchOperators[op] + " " + Value + "\r\n";
    Logical = "AND";
    Fieldname.clear();
    Value.clear();
    Operator = 0;
    LogicalEnabled = true;
    OkEnabled = true;
    AddEnabled = false;
    return true;
}

void SearchForm::CriteriaChanged() {
    if (!Criteria.empty()) {
        OkEnabled = true;
        return;
    }
    OkEnabled = false;
    LogicalEnabled = false;
    Logical.clear();
}

void SearchForm::OnePerSiteClicked() {
    if (OnePerSite) OkEnabled = true;
}

bool SearchForm::LeaveFieldname(const std::string& textOnFocus) {
    Fieldname = TrimBlanks(Fieldname);
    if (Fieldname.empty() || ValidPar(Fieldname)) return true;
    ui().Beep();
    Fieldname = textOnFocus;
    return false;
}

SearchOptions SearchForm::Options() const { return {Mode == 0, Unit >= 0 ? Unit + 1 : 0, OnePerSite}; }

bool SearchForm::Ok(const std::string& scratchPath) {
    if (!RunQuery(Criteria, Options(), scratchPath)) return false;
    Criteria.clear();
    CriteriaChanged();
    return true;
}

}  // namespace tembrel
