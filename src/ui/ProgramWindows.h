#pragma once

// The program as main starts it: the application's settings, then the main window, the header
// dialog and the ADIF dialog, created in that order (the dialogs read the main window's
// language flag) and wired together with the real dialogs and the system clock.

#include "journal/Journal.h"
#include "ui/AdifDialog.h"
#include "ui/CallDataLoader.h"
#include "ui/Clock.h"
#include "ui/HeaderDialog.h"
#include "ui/MainWindow.h"
#include "ui/QtDialogs.h"

namespace zorv {

// The application's title, font, and an end of the run that only the main window decides.
void setUpApplication();

// Ties the dialogs to the main window that asks for them.
void wireWindows(MainWindow &mainWindow, HeaderDialog &headerDialog, AdifDialog &adifDialog);

class ProgramWindows {
public:
    ProgramWindows();

    // Shows the main window with the focus in its first field, then offers back what the
    // journals of earlier runs hold, then opens fileToOpen, when one is given, as Load would.
    void show(const QString &fileToOpen = QString());

    QtDialogs dialogs;
    SystemClock clock;
    Journal journal;
    MainWindow mainWindow;
    HeaderDialog headerDialog;
    AdifDialog adifDialog;
    CallDataLoader callDataLoader;
};

} // namespace zorv
