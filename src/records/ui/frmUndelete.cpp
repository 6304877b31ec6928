#include "records/ui/frmUndelete.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "records/ui/RecordListBox.h"

namespace tembrel {

frmUndelete::frmUndelete(QWidget* parent, int listWidth, int width)
    : QDialog(parent), deleted_(DeletedRecords()) {
    setObjectName("frmUndelete");
    setWindowTitle("Undelete records");
    label_ = new QLabel("Deleted records:", this);
    label_->setObjectName("Label1");
    list_ = new RecordListBox(this);
    list_->setObjectName("lst_undel");
    list_->setMinimumWidth(listWidth);
    QStringList lines;
    for (const DeletedRecord& record : deleted_) lines << ToQt(record.text);
    list_->setModel(new QStringListModel(lines, list_));
    undelete_ = new QPushButton("Undelete", this);
    cancel_ = new QPushButton("Cancel", this);
    connect(undelete_, &QPushButton::clicked, this, &frmUndelete::undeleteChosen);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    EscapeClicks(*this, *cancel_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(undelete_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(std::max(width, listWidth), 300);
}

void frmUndelete::undeleteChosen() {
    QModelIndexList chosen = list_->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<int> records;
    for (const QModelIndex& index : chosen) records.push_back(deleted_[static_cast<std::size_t>(index.row())].record);
    UndeleteRecords(records);
    accept();
}

}  // namespace tembrel
