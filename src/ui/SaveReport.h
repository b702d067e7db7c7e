#pragma once

#include "log/LineCodec.h"

class QWidget;

// The one place that tells the user how writing a file ended, for the Cabrillo save and the
// ADIF export alike.
namespace zorv {

class Dialogs;
struct Text;

// Shows the error box of a refused or failed write, or the information box with savedText for a
// written file; every box in the language chosen now. Returns whether the file was written.
bool reportSave(Dialogs &dialogs, QWidget *parent, bool polish, const QString &fileName,
                const SaveOutcome &outcome, const Text &savedText);

} // namespace zorv
