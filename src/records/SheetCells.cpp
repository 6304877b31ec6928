/*
 * Turns a grid position into the text shown there, going to the file on each request and caching
 * nothing. The row gives the record and the column gives the code and kind, both looked up in the
 * shared sheet state that Init fills. Stored values then pass through the unit factor, while the
 * other columns need the record's header and go on to SheetCellText.
 */
#include "records/SheetCells.h"

#include "base/NumberText.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SlotText.h"
#include "database/UnitFactor.h"
#include "records/Spreadsheet.h"

namespace tembrel {
namespace {

// The columns a unit change shows as general number texts: the cations to the uncharged group.
bool shownAsGeneralText(int code) {
    const DatabaseState& db = Database();
    return code >= db.ParameterGroups[group::Cations].First && code <= db.ParameterGroups[group::Uncharged].Last;
}

std::string valueText(int n, int code, const SheetState& sheet) {
    float factor = 1;
    // Without a conversion, the factor is passed on as nullopt and not as 1, so SlotCellString can
    // tell the two cases apart.
    const bool convertible = getFactor(unit::MgPerL, sheet.SheetUnit, code, factor, n);
    ValueSlot slot;
    getPar(n, code, slot);
    const SlotNumberStyle style =
        sheet.UnitChanged && shownAsGeneralText(code) ? SlotNumberStyle::General : SlotNumberStyle::DisplayFormat;
    return SlotCellString(slot, code, convertible ? std::optional(factor) : std::nullopt, style);
}

}  // namespace

std::string SheetCells::CellText(int row, int col) const {
    const SheetState& sheet = Sheet();
    if (row < 1 || static_cast<std::size_t>(row) >= sheet.RowRecords.size() || col < 0 ||
        static_cast<std::size_t>(col) >= sheet.Columns.size())
        return {};
    const int n = sheet.RowRecords[static_cast<std::size_t>(row)];
    if (n <= 0) return {};
    if (col == 0) return PlainNumberText(static_cast<long long>(n));
    if (sheet.Columns[static_cast<std::size_t>(col)].Kind == SheetColumnKind::Value)
        return valueText(n, sheet.ColumnCodes[static_cast<std::size_t>(col)], sheet);
    SampleHeader header;
    // A header that cannot be read is replaced by a fresh one, so no half-read fields are shown.
    if (!GetHeader(n, header)) header = SampleHeader{};
    return SheetCellText(header, n, col);
}

}  // namespace tembrel
