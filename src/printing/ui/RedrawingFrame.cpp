/*
 * Redraws the sheet on a left press that reaches the frame itself; a press taken by an edit box
 * inside does not.
 */
#include "printing/ui/RedrawingFrame.h"

#include <QMouseEvent>

#include "printing/SheetSession.h"

namespace tembrel {

RedrawingFrame::RedrawingFrame(SheetSession& session, const QString& title, QWidget* parent)
    : QGroupBox(title, parent), session_(session) {}

void RedrawingFrame::mousePressEvent(QMouseEvent* event) {
    QGroupBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) session_.Redraw();
}

}  // namespace tembrel
