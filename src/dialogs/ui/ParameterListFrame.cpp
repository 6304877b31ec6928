#include "dialogs/ui/ParameterListFrame.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "chemistry/ui/ParameterDragDrop.h"
#include "dialogs/ui/OptionDialogWidgets.h"
#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"

namespace tembrel {

namespace {

// The list hands the Delete key to the editor.
class DeleteKeyList final : public QListWidget {
public:
    DeleteKeyList(std::function<bool(int)> key, QWidget* parent) : QListWidget(parent), key_(std::move(key)) {
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Delete && key_(DeleteKeyCode)) return;
        QListWidget::keyPressEvent(event);
    }

private:
    std::function<bool(int)> key_;
};

QPushButton* SmallButton(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedWidth(28);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ParameterListFrame::ParameterListFrame(const QString& caption, Names names, ParameterListEditor& editor,
                                       Behaviour behaviour, QWidget* parent)
    : QGroupBox(caption, parent), editor_(editor), behaviour_(behaviour) {
    box_ = OptionBox(this, names.Box, 80);
    AcceptOneParameterDrop(*box_, [this] {
        if (NameDropped) NameDropped();
    });
    QPushButton* params = ParamsButton(this, names.ParamsIndex);
    list_ = new DeleteKeyList([this](int key) {
        const bool removed = editor_.Selected() >= 0 && editor_.KeyDown(key);
        if (removed) edited(true);
        return removed;
    }, this);
    AcceptParameterDrops(*list_, [this](const ParameterNames& names) { DropNames(names); });
    list_->setObjectName(names.List);
    add_ = SmallButton("+", names.Add, this);
    remove_ = SmallButton("-", names.Remove, this);
    up_ = SmallButton(QString::fromUtf8("\u2191"), names.Up, this);
    down_ = SmallButton(QString::fromUtf8("\u2193"), names.Down, this);

    connect(add_, &QPushButton::clicked, this, [this] {
        const ListEditResult r = editor_.Add(FromQt(box_->text()), newPattern_, newColor_);
        if (r.Refused) return refused(r);
        if (r.Changed && behaviour_.ClearBoxAfterAdd) box_->clear();
        edited(r.Changed);
    });
    connect(remove_, &QPushButton::clicked, this, [this] { edited(editor_.Remove()); });
    connect(up_, &QPushButton::clicked, this, [this] { edited(editor_.MoveUp()); });
    connect(down_, &QPushButton::clicked, this, [this] { edited(editor_.MoveDown()); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_) return;
        editor_.Select(row);
        if (behaviour_.CopyClickToBox && row >= 0) box_->setText(list_->item(row)->text());
        if (SelectionChanged) SelectionChanged();
    });

    auto* g = new QGridLayout(this);
    g->addWidget(box_, 0, 0);
    g->addWidget(params, 0, 1);
    g->addWidget(list_, 1, 0, 4, 1);
    g->addWidget(add_, 1, 1);
    g->addWidget(remove_, 2, 1);
    g->addWidget(up_, 3, 1);
    g->addWidget(down_, 4, 1);
}

void ParameterListFrame::Show() {
    showing_ = true;
    list_->clear();
    for (const ListEntry& e : editor_.Entries()) list_->addItem(ToQt(e.Name));
    list_->setCurrentRow(editor_.Selected());
    showing_ = false;
}

void ParameterListFrame::DropNames(const std::vector<std::string>& names) {
    bool changed = false;
    for (const std::string& name : names) {
        const ListEditResult r = editor_.Drop(name, newPattern_, newColor_);
        if (r.Refused) {
            edited(changed);
            return refused(r);
        }
        changed = changed || r.Changed;
    }
    edited(changed);
}

void ParameterListFrame::edited(bool changed) {
    Show();
    if (changed && Changed) Changed();
    if (SelectionChanged) SelectionChanged();
}

void ParameterListFrame::refused(const ListEditResult& result) {
    ui().Beep();
    if (Refused) Refused(result.Reason);
}

}  // namespace tembrel
