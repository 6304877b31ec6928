#include "platform/ui/FlexGridModel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {

int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCols_; }

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    int row = GridRow(index), col = GridCol(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const std::string text = Text(row, col);
        return text.empty() ? QVariant() : QVariant(ToQt(text));
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(QtAlignment(row, col));
    case Qt::BackgroundRole:
        if (auto color = CellBackColor(row, col)) return FromVbColor(*color);
        return {};
    case Qt::ForegroundRole:
        if (auto color = CellForeColor(row, col)) return FromVbColor(*color);
        return {};
    default: return {};
    }
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The headers paint the fixed cells themselves; this text serves accessibility.
    if (role != Qt::DisplayRole) return {};
    QStringList texts;
    if (orientation == Qt::Horizontal)
        for (int r = 0; r < fixedRows_; ++r) texts << ToQt(Text(r, section + fixedCols_));
    else
        for (int c = 0; c < fixedCols_; ++c) texts << ToQt(Text(section + fixedRows_, c));
    return texts.join(' ');
}

void FlexGridModel::SetShape(int rows, int cols, int fixedRows, int fixedCols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    fixedRows = std::clamp(fixedRows, 0, rows);
    fixedCols = std::clamp(fixedCols, 0, cols);
    if (suspended_ || fixedRows != fixedRows_ || fixedCols != fixedCols_) {
        // The mapping between the view's cells and the grid's moves: the view starts over.
        if (!suspended_) beginResetModel();
        cells_.Resize(rows, cols);
        fixedRows_ = fixedRows;
        fixedCols_ = fixedCols;
        std::erase_if(colors_,
                      [&](const auto& entry) { return entry.first.first >= rows || entry.first.second >= cols; });
        if (!suspended_) {
            shownRows_ = rows - fixedRows_;
            shownCols_ = cols - fixedCols_;
            endResetModel();
        }
        return;
    }
    int viewRows = rows - fixedRows_;
    if (viewRows > shownRows_) {
        beginInsertRows({}, shownRows_, viewRows - 1);
        cells_.Resize(rows, Cols());
        shownRows_ = viewRows;
        endInsertRows();
    } else if (viewRows < shownRows_) {
        beginRemoveRows({}, viewRows, shownRows_ - 1);
        cells_.Resize(rows, Cols());
        std::erase_if(colors_, [&](const auto& entry) { return entry.first.first >= rows; });
        shownRows_ = viewRows;
        endRemoveRows();
    }
    int viewCols = cols - fixedCols_;
    if (viewCols > shownCols_) {
        beginInsertColumns({}, shownCols_, viewCols - 1);
        cells_.Resize(Rows(), cols);
        shownCols_ = viewCols;
        endInsertColumns();
    } else if (viewCols < shownCols_) {
        beginRemoveColumns({}, viewCols, shownCols_ - 1);
        cells_.Resize(Rows(), cols);
        std::erase_if(colors_, [&](const auto& entry) { return entry.first.second >= cols; });
        shownCols_ = viewCols;
        endRemoveColumns();
    }
}

std::string FlexGridModel::Text(int row, int col) const {
    if (source_ && row >= 0 && row < Rows() && col >= 0 && col < Cols() && !cells_.Holds(row, col))
        return source_->CellText(row, col);
    return std::string(cells_.Get(row, col));
}

void FlexGridModel::SetText(int row, int col, std::string_view text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    cells_.Set(row, col, text);
    cellChanged(row, col);
}

void FlexGridModel::ForgetText(int row, int col) {
    if (!cells_.Holds(row, col)) return;
    cells_.Forget(row, col);
    cellChanged(row, col);
}

void FlexGridModel::SetCellSource(const GridCellSource* source) {
    source_ = source;
    if (suspended_) return;
    if (shownRows_ > 0 && shownCols_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    emit FixedCellsChanged();
}

void FlexGridModel::cellChanged(int row, int col) {
    if (suspended_) return;
    if (row < fixedRows_ || col < fixedCols_) {
        emit FixedCellsChanged();
        return;
    }
    // Told to the view once per turn of the event loop, for the block of cells changed since:
    // a grid filled cell by cell while it is shown then costs one repaint, not one per cell.
    int r = row - fixedRows_, c = col - fixedCols_;
    if (!pending_) {
        pending_ = QRect(c, r, 1, 1);
        QMetaObject::invokeMethod(this, &FlexGridModel::tellChanges, Qt::QueuedConnection);
    } else {
        *pending_ = pending_->united(QRect(c, r, 1, 1));
    }
}

void FlexGridModel::tellChanges() {
    if (!pending_) return;
    QRect block = pending_->intersected(QRect(0, 0, shownCols_, shownRows_));
    pending_.reset();
    if (!block.isEmpty() && !suspended_)
        emit dataChanged(index(block.top(), block.left()), index(block.bottom(), block.right()));
}

void FlexGridModel::InsertRow(int before) {
    before = std::clamp(before, 0, Rows());
    bool moving = !suspended_ && before >= fixedRows_;
    if (moving) beginInsertRows({}, before - fixedRows_, before - fixedRows_);
    else if (!suspended_) beginResetModel();
    cells_.InsertRow(before);
    shiftColors(before, 1);
    if (suspended_) return;
    shownRows_ = Rows() - fixedRows_;
    if (moving) endInsertRows();
    else endResetModel();
}

void FlexGridModel::RemoveRow(int row) {
    if (row < 0 || row >= Rows()) return;
    bool moving = !suspended_ && row >= fixedRows_;
    if (moving) beginRemoveRows({}, row - fixedRows_, row - fixedRows_);
    else if (!suspended_) beginResetModel();
    cells_.RemoveRow(row);
    shiftColors(row, -1);
    fixedRows_ = std::min(fixedRows_, Rows());
    if (suspended_) return;
    shownRows_ = Rows() - fixedRows_;
    if (moving) endRemoveRows();
    else endResetModel();
}

void FlexGridModel::ClearAll() {
    cells_.ClearTexts();
    colors_.clear();
    if (suspended_) return;
    if (shownRows_ > 0 && shownCols_ > 0) emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    emit FixedCellsChanged();
}

QModelIndex FlexGridModel::CellIndex(int row, int col) const {
    if (row < fixedRows_ || col < fixedCols_) return {};
    return index(row - fixedRows_, col - fixedCols_);
}

int FlexGridModel::Alignment(int col) const {
    return col >= 0 && col < static_cast<int>(alignments_.size()) ? alignments_[static_cast<size_t>(col)]
                                                                  : flexAlignGeneral;
}

void FlexGridModel::SetAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols()) return;
    if (col >= static_cast<int>(alignments_.size())) alignments_.resize(static_cast<size_t>(col) + 1, flexAlignGeneral);
    alignments_[static_cast<size_t>(col)] = std::clamp(alignment, 0, static_cast<int>(flexAlignGeneral));
    if (suspended_) return;
    if (col >= fixedCols_ && shownRows_ > 0)
        emit dataChanged(index(0, col - fixedCols_), index(shownRows_ - 1, col - fixedCols_), {Qt::TextAlignmentRole});
    emit FixedCellsChanged();
}

Qt::Alignment FlexGridModel::QtAlignment(int row, int col) const {
    return Alignment(col) == flexAlignGeneral ? QtAlignment(col, Text(row, col)) : QtAlignment(col, {});
}

Qt::Alignment FlexGridModel::QtAlignment(int col, std::string_view text) const {
    int code = Alignment(col);
    if (code == flexAlignGeneral) return Qt::AlignVCenter | (ParseNumber(text) ? Qt::AlignRight : Qt::AlignLeft);
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

std::optional<std::uint32_t> FlexGridModel::CellBackColor(int row, int col) const {
    auto it = colors_.find({row, col});
    return it == colors_.end() ? std::nullopt : it->second.back;
}

std::optional<std::uint32_t> FlexGridModel::CellForeColor(int row, int col) const {
    auto it = colors_.find({row, col});
    return it == colors_.end() ? std::nullopt : it->second.fore;
}

void FlexGridModel::SetCellBackColor(int row, int col, std::optional<std::uint32_t> color) {
    setColor(row, col, &CellColors::back, color);
}

void FlexGridModel::SetCellForeColor(int row, int col, std::optional<std::uint32_t> color) {
    setColor(row, col, &CellColors::fore, color);
}

void FlexGridModel::setColor(int row, int col, std::optional<std::uint32_t> CellColors::*which,
                             std::optional<std::uint32_t> color) {
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
    CellColors& colors = colors_[{row, col}];
    colors.*which = color;
    if (!colors.back && !colors.fore) colors_.erase({row, col});
    cellChanged(row, col);
}

void FlexGridModel::shiftColors(int fromRow, int by) {
    if (colors_.empty()) return;
    std::map<CellKey, CellColors> shifted;
    for (const auto& [key, colors] : colors_) {
        if (key.first < fromRow) shifted.emplace(key, colors);
        else if (!(by < 0 && key.first == fromRow)) shifted.emplace(CellKey{key.first + by, key.second}, colors);
    }
    colors_ = std::move(shifted);
}

void FlexGridModel::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    bool reshaped = shownRows_ != Rows() - fixedRows_ || shownCols_ != Cols() - fixedCols_;
    if (reshaped) {
        beginResetModel();
        shownRows_ = Rows() - fixedRows_;
        shownCols_ = Cols() - fixedCols_;
        endResetModel();
    } else if (shownRows_ > 0 && shownCols_ > 0) {
        emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    }
    pending_.reset();
    emit FixedCellsChanged();
}

}  // namespace tembrel
