/*
 * Routes every box through the shared Dialogs object, over the stored parent window. Error and
 * question captions follow the language flag read at that call; the standard error and information
 * captions are the same in both languages.
 */
#include "ui/Messages.h"

#include "ui/Texts.h"

namespace zorv {

Messages::Messages(Dialogs &dialogs, QWidget *parent, LanguageSource polish)
    : dialogs_(dialogs), parent_(parent), polish_(std::move(polish))
{
}

void Messages::error(const QString &text) const
{
    dialogs_.message(parent_, Dialogs::Icon::Error, texts::ErrorCaption.in(polish()), text);
}

void Messages::error(const Text &text) const
{
    // Picks the text's language, then shows it exactly as the plain text form does.
    error(text.in(polish()));
}

void Messages::standardError(const QString &text) const
{
    dialogs_.message(parent_, Dialogs::Icon::Error, QString::fromUtf8(texts::ApplicationTitle),
                     text);
}

void Messages::information(const QString &text) const
{
    dialogs_.message(parent_, Dialogs::Icon::Information,
                     QString::fromUtf8(texts::InformationCaption), text);
}

Dialogs::Answer Messages::question(const QString &text) const
{
    return dialogs_.message(parent_, Dialogs::Icon::Question, texts::AttentionCaption.in(polish()),
                            text);
}

} // namespace zorv
