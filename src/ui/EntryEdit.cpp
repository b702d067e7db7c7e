#include "ui/EntryEdit.h"

#include "ui/AltKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace zorv {

namespace {

// Swallows the mouse press that moved the focus out of a field whose exit reaction refused
// the move, so that the clicked control does not act on it. That press is still on its way
// when the reaction returns, and it is the next input event the application sees; any other
// input event first means there was none, and the eater goes without eating.
class PressEater : public QObject {
public:
    explicit PressEater(QWidget *window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PressEater() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (done_ || !event->spontaneous() || !isInput(event->type()))
            return false;
        done_ = true;
        deleteLater();
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        auto *widget = qobject_cast<QWidget *>(watched);
        return press && widget && widget->window() == window_;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

    QPointer<QWidget> window_;
    bool done_ = false;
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
    // Every key repaints the field. Filled with the window's own colour where its rounded frame
    // leaves the corners, it is opaque, and the group box frame it lies over (which the style
    // draws from an image looked up anew each time) is not painted again beneath it.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    focusConnection_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget *old, QWidget *now) { onFocusChanged(old, now); });
}

EntryEdit::~EntryEdit()
{
    disconnect(focusConnection_);
}

void EntryEdit::keyPressEvent(QKeyEvent *event)
{
    if (typesWithAlt(*event)) {
        event->ignore();
        return;
    }
    if (!upperCase_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            insert(QGuiApplication::clipboard()->text().toUpper());
        return;
    }
    const QString upper = event->text().toUpper();
    if (upper == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent shifted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), upper,
                      event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
}

void EntryEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!upperCase_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent upper(event->preeditString(), event->attributes());
    upper.setCommitString(event->commitString().toUpper(), event->replacementStart(),
                          event->replacementLength());
    QLineEdit::inputMethodEvent(&upper);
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
