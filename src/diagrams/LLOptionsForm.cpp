#include "diagrams/LLOptionsForm.h"

#include <vector>

#include "base/ByteCodec.h"
#include "chemistry/ParameterListText.h"
#include "platform/UserInterface.h"

namespace tembrel {

LLOptionsForm::LLOptionsForm() {
    Shift = "2.0";
    SetXYDesignFonts(*this);
}

void InitGraphstate(LLOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    form.XPar = TrimBlanks(r.XAxis.Parameter);
    form.YPar = TrimBlanks(r.YAxis.Parameter);
    InitCommon(form, r.State);
    form.XTitle = TrimBlanks(r.XAxis.Title);
    form.YTitle = TrimBlanks(r.YAxis.Title);
}

void GetGraphstate(LLOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis) {
    form.XPar = xAxis.Parameter;
    form.YPar = yAxis.Parameter;
    form.XTitle = xAxis.Title;
    form.YTitle = yAxis.Title;
    GetCommon(form, state);
}

BoxLeave LeaveLLList(std::string& list, std::string& title, std::string_view text, const std::string& oldText) {
    if (text.find('+') != std::string_view::npos) {
        ui().MsgBox("Use comma as delimiter", mb::OKCancel, ProductName);
        return RefuseLeave(oldText, "Parameters of a list are separated by commas.");
    }
    list = std::string(text);
    BoxLeave result{list, false, false, "", false};
    if (list != oldText) {
        result.DataChanged = true;
        title.clear();
    }
    return result;
}

BoxLeave LeaveLLPropParameter(LLOptionsForm& form, std::string_view text, const std::string& oldText) {
    BoxLeave result = LeavePropParameterBox(text, oldText);
    if (result.Refused) return result;
    form.PropPar = result.Text;
    if (result.Text != TrimBlanks(oldText)) form.ParEnd = "Auto";
    return result;
}

std::string LLAxisTitle(std::string_view list) {
    std::string text(list);
    int count = 0;
    GetElNumb(text, count);
    std::vector<std::string> names;
    std::vector<int> codes;
    if (count > 0) FillParameterArr(count, text, names, codes);
    std::string title;
    for (std::size_t i = 1; i < names.size(); ++i) title += (i > 1 ? "+" : "") + names[i];
    return title + " (%)";
}

void WriteLLForm(const LLOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis) {
    xAxis.Parameter = form.XPar;
    yAxis.Parameter = form.YPar;
    xAxis.Title = form.XTitle.empty() ? LLAxisTitle(form.XPar) : form.XTitle;
    yAxis.Title = form.YTitle.empty() ? LLAxisTitle(form.YPar) : form.YTitle;
    WriteCommon(form, state, PropNameWrite::OnlyWhenSet);
}

OptionApplySteps LLApplySteps(const LLOptionsForm& form) {
    return {"LL",
            {},
            [&form](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) { WriteLLForm(form, s, x, y); },
            [](const GraphState&) { return std::string("Refresh_LL"); },
            true};
}

}  // namespace tembrel
