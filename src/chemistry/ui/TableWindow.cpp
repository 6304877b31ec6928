#include "chemistry/ui/TableWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

// The window's place as the user sees it: its frame inside the main window, else itself.
QWidget& frameOf(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return *sub;
    return window;
}

constexpr int LoadHeight = 5000;  // twips

}  // namespace

TableWindow::TableWindow(const QString& name, const QString& caption, const QString& gridName, int columns, int width)
    : columns_(columns), loadWidth_(width) {
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new FlexGrid(this);
    grid_->setObjectName(gridName);
    grid_->SetCols(columns);
    grid_->SetFixedCols(0);
    grid_->SetRows(1);
    grid_->SetFixedRows(1);
    resize(TwipsToPixelsX(width, this), TwipsToPixelsY(LoadHeight, this));
}

void TableWindow::Fill(const std::vector<TableRow>& rows) {
    grid_->SetRedraw(false);
    grid_->SetRows(std::max(static_cast<int>(rows.size()), 1));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(columns_); ++c)
            grid_->SetTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    grid_->SetRedraw(true);
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QWidget& frame = frameOf(*this);
    const TableWindowLayout layout =
        LayoutTableWindow(static_cast<int>(PixelsToTwipsX(frame.width(), this)),
                          static_cast<int>(PixelsToTwipsY(frame.height(), this)), columns_);
    // The arithmetic counts the frame; the grid never reaches beyond the window's inside.
    grid_->setGeometry(0, 0, std::min(TwipsToPixelsX(layout.gridWidth, this), width()),
                       std::min(TwipsToPixelsY(layout.gridHeight, this), height()));
    for (int c = 0; c < columns_; ++c) grid_->SetColWidth(c, layout.columnWidth);
}

void ShowTableWindow(QMdiArea& area, const QString& name, TableWindow* (*make)()) {
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name) {
            sub->showNormal();
            area.setActiveSubWindow(sub);
            return;
        }
    TableWindow* window = make();
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->resize(TwipsToPixelsX(window->LoadWidth(), window), sub->height());
    sub->show();
    area.setActiveSubWindow(sub);
}

}  // namespace tembrel
