#pragma once
// A box whose text counts only when the user confirms it. The box only reports: it got the focus,
// the user typed, Enter or Tab confirmed the text, or it lost the focus another way. Whoever
// keeps the box's rules (what it remembers, what it applies) answers by showing the texts anew.
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace tembrel {

struct AppliedBoxEvents {
    std::function<void()> focused;
    std::function<void(const QString& typed)> typed;
    std::function<void()> confirmed;  // Enter, Tab or Shift+Tab
    std::function<void()> left;       // the focus went without a confirmation
};

class AppliedBox final : public QObject {
public:
    AppliedBox(QLineEdit* box, AppliedBoxEvents events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    AppliedBoxEvents events_;
    bool confirmedBeforeLeaving_ = false;
};

}  // namespace tembrel
