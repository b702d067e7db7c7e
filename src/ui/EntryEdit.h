#pragma once

#include <QLineEdit>
#include <QPointer>
#include <functional>

// An edit field as the windows expect it: a key pressed with Alt types nothing (see AltKeys.h);
// its exit reaction runs only when the focus moves to
// another control of the same window (Tab, Shift+Tab, a click, the program moving the focus),
// never when the window is deactivated, a dialog opens or a popup takes the focus. An exit
// reaction that refuses (and puts the focus back) also stops the click that moved the focus:
// a refused date never lets Add or Save run.
namespace zorv {

class EntryEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryEdit(QWidget *parent = nullptr);
    ~EntryEdit() override;

    // Letters appear in upper case as they are typed or pasted (Polish letters too); a text
    // the program sets stays as it is.
    void setUpperCase(bool upper) { upperCase_ = upper; }
    bool upperCase() const { return upperCase_; }

    // Returns false when the reaction refused the move and put the focus back.
    using ExitReaction = std::function<bool()>;
    void setExitReaction(ExitReaction reaction) { exitReaction_ = std::move(reaction); }

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void onFocusChanged(QWidget *old, QWidget *now);

    bool upperCase_ = false;
    ExitReaction exitReaction_;
    Qt::FocusReason lastFocusOutReason_ = Qt::OtherFocusReason;
    QMetaObject::Connection focusConnection_;
};

} // namespace zorv
