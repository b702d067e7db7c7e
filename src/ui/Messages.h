#pragma once

#include "ui/Dialogs.h"

#include <functional>

// The message boxes one window shows, each in the language chosen at the moment it opens: the
// language flag is read anew for every box, never copied.
namespace zorv {

struct Text;

class Messages {
public:
    // Whether Polish is chosen now.
    using LanguageSource = std::function<bool()>;

    Messages(Dialogs &dialogs, QWidget *parent, LanguageSource polish);

    bool polish() const { return polish_(); }
    Dialogs &dialogs() const { return dialogs_; }

    // An error box of the program's own ("Błąd" / "Error").
    void error(const QString &text) const;
    void error(const Text &text) const;
    // The box that stands where the platform would show its own error box: a failed conversion
    // or file operation inside a handler. Its caption is the application's title.
    void standardError(const QString &text) const;
    // An information box ("Informacja" in both languages).
    void information(const QString &text) const;
    // A Yes/No question ("Uwaga" / "Attention"); Cancel when it was left with Esc or its close
    // box.
    Dialogs::Answer question(const QString &text) const;
    void beep() const { dialogs_.beep(); }

private:
    Dialogs &dialogs_;
    QWidget *parent_;
    LanguageSource polish_;
};

} // namespace zorv
