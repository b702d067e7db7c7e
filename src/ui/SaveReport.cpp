/*
 * Turns how a file write ended into one message box in the chosen language, and returns true only
 * when the file was written.
 */
#include "ui/SaveReport.h"

#include "ui/Dialogs.h"
#include "ui/Texts.h"

namespace zorv {

bool reportSave(Dialogs &dialogs, QWidget *parent, bool polish, const QString &fileName,
                const SaveOutcome &outcome, const Text &savedText)
{
    QString error;
    switch (outcome.kind) {
    case SaveOutcome::UnencodableLine:
        error = texts::UnencodableLine.in(polish).arg(outcome.line + 1).arg(fileName);
        break;
    case SaveOutcome::WriteFailed:
        error = texts::CannotWrite.in(polish).arg(fileName, outcome.error);
        break;
    case SaveOutcome::Saved:
        dialogs.message(parent, Dialogs::Icon::Information,
                        QString::fromUtf8(texts::InformationCaption), savedText.in(polish));
        return true;
    }
    dialogs.message(parent, Dialogs::Icon::Error, texts::ErrorCaption.in(polish), error);
    return false;
}

} // namespace zorv
