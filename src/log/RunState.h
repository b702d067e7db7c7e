#pragma once

// Where the user is in the work. The flags keep the names the log's users know them by; they
// live with the main window, which every handler of the program can reach.
namespace zorv {

struct RunState {
    bool HeaderSet = false;  // the log list holds a Cabrillo header
    bool LogUnsaved = false; // the log list holds lines no save has written yet
    bool StepUp = false;     // the key just pressed in an entry field was Page Up
    bool StepDown = false;   // ... was Page Down
};

} // namespace zorv
