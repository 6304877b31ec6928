#pragma once
// The results import without its window: the file chosen and read, what each grid cell shows,
// the status line, and Save with its questions. The window (frmPhrImport) only mirrors it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/ResultColumns.h"
#include "phreeqc/ResultLinks.h"
#include "phreeqc/ResultSave.h"
#include "phreeqc/SelectedOutputReader.h"

namespace tembrel {

class PhreeqcResultImport {
public:
    // The grid's columns of the open database and the name tables read last.
    PhreeqcResultImport();

    const ResultColumns& Columns() const { return columns_; }

    // The open dialog "Open PHREEQC Output File", proposing `proposed`; the chosen path, or none.
    static std::optional<std::string> ChooseFile(const std::string& proposed);
    // Reads the file and links its rows; on failure one message, and nothing is shown.
    bool Load(const std::string& path);
    bool Loaded() const { return !file_.Rows.empty(); }
    const std::string& Path() const { return path_; }

    int RowCount() const { return static_cast<int>(file_.Rows.size()); }
    const RowLink& Link(int row) const { return links_[static_cast<std::size_t>(row)]; }
    // What a cell shows: column 0 the row's sample (its record number and list line, "new", or a
    // dash), column 1 "Y" for a new sample, the others the value read ("" for none).
    std::string CellText(int row, int column) const;
    // True when some row holds a value in the column.
    bool ColumnFilled(int column) const;
    // The rows' links in words, what was not imported and why Save cannot be used.
    std::string StatusText() const;
    // True when some row writes a value into a sample.
    bool CanSave() const;

    // Save: `askNewSamples` shows the dialog for the new samples' texts (none: Cancel, and the
    // step rows make no samples); then one question, then the writes and one refresh of the
    // record list. True when everything was saved.
    using AskNewSamples = std::function<std::optional<NewSampleTexts>()>;
    bool Save(const AskNewSamples& askNewSamples, double today);

private:
    ResultColumns columns_;
    std::string path_;
    SelectedOutput file_;
    std::vector<RowLink> links_;
    std::vector<char> made_;  // per row: a sample was made for it
};

}  // namespace tembrel
