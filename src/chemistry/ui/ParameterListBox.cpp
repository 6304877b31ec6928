#include "chemistry/ui/ParameterListBox.h"

#include <QDrag>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

#include "chemistry/ui/ParameterDragDrop.h"
#include "platform/ui/QtText.h"

namespace tembrel {

ParameterListBox::ParameterListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setUniformItemSizes(true);
    setFlow(QListView::TopToBottom);
    setResizeMode(QListView::Adjust);
}

void ParameterListBox::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    applyColumns();
}

// Several columns: the items wrap into the next column at the bottom, each column a share of the
// width.
void ParameterListBox::applyColumns() {
    setWrapping(columns_ > 1);
    if (columns_ == 1) {
        setGridSize(QSize());
        return;
    }
    const int height = std::max(fontMetrics().height() + 2, 1);
    setGridSize(QSize(std::max(viewport()->width() / columns_, 1), height));
}

void ParameterListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    if (columns_ > 1) applyColumns();
}

std::vector<std::string> ParameterListBox::SelectedNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) names.push_back(FromQt(item(row)->text()));
    return names;
}

QMimeData* ParameterListBox::DragData() const {
    const std::vector<std::string> names = SelectedNames();
    return names.empty() ? nullptr : ParameterMimeData(names);
}

// A copy, never a move: the list keeps its items whatever the target does.
void ParameterListBox::startDrag(Qt::DropActions) {
    QMimeData* data = DragData();
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace tembrel
