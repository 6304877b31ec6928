/*
 * Builds the two frames and ties their boxes to the session. A placement box reports through
 * AppliedBox to the sheet's placement; a grid box hands its text to the automatic layout when
 * editing finishes. After a commit the tab reads the texts back, so a box shows what the sheet
 * holds rather than what was typed. A box is known by its loop index, cast to PlacementBox or
 * GridBox, so the name arrays and those enums must keep the same order.
 */
#include "printing/ui/ArrangementTab.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "printing/SheetSession.h"
#include "printing/ui/AppliedBox.h"
#include "printing/ui/RedrawingFrame.h"

namespace tembrel {

ArrangementTab::ArrangementTab(SheetSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildAxisFrame());
    layout->addWidget(buildGridFrame());
    layout->addStretch();
    // Both calls write into boxes that the two builders create, so they come after them.
    ShowPlacement();
    ShowGrid();
}

QWidget* ArrangementTab::buildAxisFrame() {
    axis_ = new QGroupBox;
    axis_->setObjectName("frmAxis");
    // A disabled frame gets no clicks of its own; its parent sees them first.
    installEventFilter(this);
    const char* names[] = {"X0", "Y0", "X_Len", "Y_Len"};
    for (int i = 0; i < 4; ++i) {
        const auto box = static_cast<PlacementBox>(i);
        auto* edit = new QLineEdit;
        edit->setObjectName(names[i]);
        placement_[static_cast<std::size_t>(i)] = edit;
        // No pointer is kept: the edit is the filter's QObject parent and deletes it along with
        // itself.
        new AppliedBox(edit,
                       AppliedBoxEvents{
                           [this, box] { session_.placement().FocusBox(box); },
                           [this, box](const QString& typed) { session_.placement().TypeInBox(box, FromQt(typed)); },
                           [this, box] {
                               session_.placement().CommitBox(box);
                               ShowPlacement();
                           },
                           [this, box] {
                               session_.placement().LeaveBox(box);
                               ShowPlacement();
                           },
                       });
    }
    auto axisGroup = [this](const char* title, QLineEdit* origin, QLineEdit* length) {
        auto* group = new RedrawingFrame(session_, title);
        auto* grid = new QGridLayout(group);
        grid->addWidget(new QLabel("Origin (cm)"), 0, 0);
        grid->addWidget(origin, 0, 1);
        grid->addWidget(new QLabel("Length (cm)"), 1, 0);
        grid->addWidget(length, 1, 1);
        return group;
    };
    auto_ = new QPushButton("Auto");
    auto_->setObjectName("cmdAutoPosition");
    // Signal to signal: the tab lays nothing out itself and only passes the click on.
    connect(auto_, &QPushButton::clicked, this, &ArrangementTab::autoClicked);
    auto* row = new QHBoxLayout(axis_);
    // The boxes are stored origins first, then lengths, so the X axis takes 0 and 2 and the Y axis
    // 1 and 3.
    row->addWidget(axisGroup("X Axis", placement_[0], placement_[2]));
    row->addWidget(axisGroup("Y-Axis", placement_[1], placement_[3]));
    row->addWidget(auto_, 0, Qt::AlignBottom);
    return axis_;
}

QWidget* ArrangementTab::buildGridFrame() {
    auto* frame = new QGroupBox("Auto Position");
    auto* grid = new QGridLayout(frame);
    const char* names[] = {"TB_Cols", "TB_Rows", "TB_ColSpacing", "TB_RowSpacing"};
    const char* labels[] = {"Columns", "Rows", "Column Spacing", "Row Spacing"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(names[i]);
        grid_[static_cast<std::size_t>(i)] = box;
        // Two label and box pairs to a row: for i = 3 the label goes to row 3 / 2 = 1, column (3 %
        // 2) * 2 = 2, and the box to column 3.
        grid->addWidget(new QLabel(labels[i]), i / 2, (i % 2) * 2);
        grid->addWidget(box, i / 2, (i % 2) * 2 + 1);
        // Enter moves on to the next box as Tab does.
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            session_.autoLayout().SetGridBox(static_cast<GridBox>(i), FromQt(box->text()));
            ShowGrid();
        });
    }
    return frame;
}

void ArrangementTab::ShowPlacement() {
    const AxisFrameState state = session_.plots().AxisFrame();
    axis_->setEnabled(state.Enabled);
    // The Y length has a switch of its own within the frame. While the frame is disabled, Qt keeps
    // this box disabled too, whatever is set here.
    placement_[3]->setEnabled(state.YLengthEnabled);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = placement_[static_cast<std::size_t>(i)];
        const QString text = ToQt(session_.placement().BoxText(static_cast<PlacementBox>(i)));
        // setText moves the cursor to the end and drops the selection and the undo history, so a
        // box that already shows the right text is left alone.
        if (box->text() != text) box->setText(text);
    }
}

void ArrangementTab::ShowGrid() {
    for (std::size_t i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(grid_[i]);
        grid_[i]->setText(ToQt(session_.autoLayout().GridBoxTexts()[i]));
    }
}

bool ArrangementTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::MouseButtonPress && !axis_->isEnabled()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The frame is a direct child of the tab, so its geometry and the click position share the
        // same coordinates. An enabled frame is left out above, and its clicks take their usual
        // way.
        if (axis_->geometry().contains(at)) {
            session_.plots().AxisFrameClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tembrel
