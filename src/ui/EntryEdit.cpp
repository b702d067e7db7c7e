#include "ui/EntryEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QValidator>

namespace zorv {

namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// Swallows the mouse press that moved the focus out of a field whose exit reaction refused
// the move, so that the clicked control does not act on it. That press is still being
// delivered when the reaction returns; the eater is gone by the next turn of the event loop.
class PressEater : public QObject {
public:
    explicit PressEater(QWidget *window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
    }
    ~PressEater() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == window_;
    }

private:
    QPointer<QWidget> window_;
};

bool movesWithinWindow(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryEdit::EntryEdit(QWidget *parent) : QLineEdit(parent)
{
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *old, QWidget *now) { onFocusChanged(old, now); });
}

EntryEdit::~EntryEdit()
{
    disconnect(focusConnection_);
}

void EntryEdit::setUpperCase(bool upper)
{
    upperCase_ = upper;
    setValidator(upper ? new UpperCaseValidator(this) : nullptr);
}

void EntryEdit::focusOutEvent(QFocusEvent *event)
{
    lastFocusOutReason_ = event->reason();
    QLineEdit::focusOutEvent(event);
}

void EntryEdit::onFocusChanged(QWidget *old, QWidget *now)
{
    if (old != this || !now || now->window() != window() || !exitReaction_)
        return;
    const Qt::FocusReason reason = lastFocusOutReason_;
    if (!movesWithinWindow(reason))
        return;
    const bool accepted = exitReaction_();
    // The press that moved the focus is still on its way to the clicked control.
    if (!accepted && reason == Qt::MouseFocusReason)
        new PressEater(window());
}

} // namespace zorv
