/*
 * Installs a filter on the form that turns a plain Escape press into a click of the button. The
 * form is the filter's parent and deletes it.
 */
#include "platform/ui/EscapeKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace tembrel {
namespace {

class EscapeFilter final : public QObject {
public:
    EscapeFilter(QWidget& form, QAbstractButton& button) : QObject(&form), button_(&button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier held, or once the button is destroyed (the QPointer is then null), the
        // key goes on to the form.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !button_) return false;
        // A disabled button is not clicked, but Escape is still used up.
        if (button_->isEnabled()) button_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button_;
};

}  // namespace

void EscapeClicks(QWidget& form, QAbstractButton& button) { form.installEventFilter(new EscapeFilter(form, button)); }

}  // namespace tembrel
