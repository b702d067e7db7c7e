#pragma once

// Where the user is in the work. The flags live with the main window, which every handler of
// the program can reach.
namespace zorv {

struct RunState {
    bool headerGiven = false;  // the log list holds a Cabrillo header
    bool logUnsaved = false;   // the log list holds lines no save has written yet
    bool stepForward = false;  // the key just pressed in a call or number field was Page Up
    bool stepBackward = false; // ... was Page Down
};

} // namespace zorv
