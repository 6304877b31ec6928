#include "graph/OptionDialogs.h"

#include <array>
#include <utility>

namespace tembrel {

const std::vector<std::string>& OptionDialogForms() {
    static const std::vector<std::string> forms = {
        "frmHistoParams",   "frmLLParams",    "frmMapParams",        "frmPieParams",
        "frmPiperParams",   "frmRadialParams", "frmSchoellerParams", "frmScatterParams",
        "frmStiffParams",   "frmTernaryForm",  "frmThermometerParams", "frmTimeSerieParams"};
    return forms;
}

std::string_view GalleryDialogForm(int galleryIndex) {
    static constexpr std::array<std::string_view, 14> forms = {
        "",           "frmPiperParams", "frmThermometerParams", "frmHistoParams",     "frmLLParams",
        "frmMapParams", "frmPieParams", "frmPiperParams",       "frmRadialParams",    "frmScatterParams",
        "frmSchoellerParams", "frmStiffParams", "frmTernaryForm", "frmTimeSerieParams"};
    if (galleryIndex < 1 || galleryIndex > 13) return {};
    return forms[static_cast<std::size_t>(galleryIndex)];
}

std::string_view TypeDialogForm(std::string_view keyword) {
    static const std::map<std::string_view, std::string_view> forms = {
        {"SCATTER", "frmScatterParams"},        {"LL", "frmLLParams"},
        {"THERMOMETER1", "frmThermometerParams"}, {"THERMOMETER2", "frmThermometerParams"},
        {"THERMOMETER3", "frmThermometerParams"}, {"TERNARY", "frmTernaryForm"},
        {"PIPER", "frmPiperParams"},            {"DUROV", "frmPiperParams"},
        {"SCHOELLER", "frmSchoellerParams"},    {"HISTOGRAM", "frmHistoParams"},
        {"TIME", "frmTimeSerieParams"},         {"MAP", "frmMapParams"},
        {"PIE", "frmPieParams"},                {"STIFF", "frmStiffParams"},
        {"RADIAL", "frmRadialParams"}};
    auto found = forms.find(keyword);
    return found == forms.end() ? std::string_view{} : found->second;
}

void OptionDialogRegistry::Register(const std::string& form, std::unique_ptr<OptionDialog> dialog) {
    if (dialog) dialogs_[form] = std::move(dialog);
    else dialogs_.erase(form);
    if (Changed) Changed();
}

OptionDialog* OptionDialogRegistry::Find(std::string_view form) const {
    auto found = dialogs_.find(form);
    return found == dialogs_.end() ? nullptr : found->second.get();
}

bool OptionDialogRegistry::AnyLoaded() const {
    for (const std::string& form : OptionDialogForms())
        if (const OptionDialog* dialog = Find(form); dialog && dialog->Loaded()) return true;
    return false;
}

void OptionDialogRegistry::CloseAll() {
    for (const std::string& form : OptionDialogForms())
        if (OptionDialog* dialog = Find(form); dialog && dialog->Loaded()) dialog->Close();
}

OptionDialogRegistry& OptionDialogs() {
    static OptionDialogRegistry registry;
    return registry;
}

OptionDialogsScope::OptionDialogsScope() : previous_(std::move(OptionDialogs())) {
    OptionDialogs() = OptionDialogRegistry{};
    OptionDialogs().Changed = previous_.Changed;
}

OptionDialogsScope::~OptionDialogsScope() {
    OptionDialogs() = std::move(previous_);
    if (OptionDialogs().Changed) OptionDialogs().Changed();
}

}  // namespace tembrel
