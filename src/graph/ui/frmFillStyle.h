#pragma once
// The fill-pattern picker ("FillStyle"): eight pattern boxes; a click marks one and chooses it;
// OK and Cancel close it. The choice (graph/FillStylePicker.h) stays for the caller to read.
#include <QDialog>

#include "graph/DisplayList.h"

namespace tembrel {

class DisplayListView;

class frmFillStyle final : public QDialog {
    Q_OBJECT
public:
    explicit frmFillStyle(QWidget* parent = nullptr);
    // Shows the picker modally; FillStylePicker() holds SelStyle and OKPressed afterwards.
    static void ShowModal(QWidget* parent);
    DisplayListView* Boxes() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DisplayListView* view_ = nullptr;
    DisplayList sheet_;
};

}  // namespace tembrel
