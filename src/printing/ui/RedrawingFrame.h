#pragma once
// A titled frame of the print options that redraws the sheet when clicked, so the user can see
// the page again after editing the boxes inside it.
#include <QGroupBox>

namespace tembrel {

class SheetSession;

class RedrawingFrame final : public QGroupBox {
public:
    RedrawingFrame(SheetSession& session, const QString& title, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    SheetSession& session_;
};

}  // namespace tembrel
