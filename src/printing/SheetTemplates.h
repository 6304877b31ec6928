#pragma once
// The template choice of the sheet: the templates file, the chosen template, what the choice
// enables, and the fill-in grid of its fields.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printing/PageTemplates.h"

namespace tembrel {

class SheetSession;

// What the template choice enables (the "none" template shows the title frame instead of the
// fill-in grid and leaves nothing to name, delete or design).
struct TemplateControls {
    bool TitleFrameShown = true;
    bool GridShown = false;
    bool NameEnabled = false;
    bool DeleteEnabled = false;
    bool DesignEnabled = false;
    bool PageSetupEnabled = true;
    bool operator==(const TemplateControls&) const = default;
};

// A row of the fill-in grid below its heading row.
struct GridRow {
    std::string Field;
    std::string Value;
    bool operator==(const GridRow&) const = default;
};
inline constexpr std::array<const char*, 2> GridHeadings = {"Field", "Value"};

class SheetTemplates {
public:
    SheetTemplates(SheetSession& session, std::string path) : session_(session), path_(std::move(path)) {}
    SheetTemplates(const SheetTemplates&) = delete;
    SheetTemplates& operator=(const SheetTemplates&) = delete;

    Templates& all() { return templates_; }
    const std::string& path() const { return path_; }
    // Reads the templates file.
    void Read();
    // The chosen template (nullptr only when the templates file held none).
    Template* chosenTemplate() const { return chosen_; }
    // Its 0-based place in the template list; -1 for none.
    int chosenTemplateIndex() const;

    // The template at the 0-based index of the list: its page setup, the fill-in grid, one redraw.
    void ChooseTemplate(int index);
    // The designer added, removed or renamed templates: a chosen template that is gone gives way
    // to the first of the list (chosen anew, one redraw).
    void TemplatesChanged();
    TemplateControls UpdateTemplateControls() const;
    std::vector<GridRow> FillTextboxGrid() const;
    // The value of field row (1-based: the text boxes, then the headers); a TAB or line break
    // becomes a blank.
    void UpdateTextBoxCaption(int row, std::string_view text);

private:
    SheetSession& session_;
    Templates templates_;
    std::string path_;
    Template* chosen_ = nullptr;
};

}  // namespace tembrel
