#pragma once
// The two checks that run before any window appears. Both only warn: start-up
// goes on after the message.
#include <QSize>

#include "engine/Messages.h"

namespace zevavir {

struct MachineFacts {
    QSize screen;          // available screen size in pixels
    bool hasPrinter = true;
    static MachineFacts probe();  // the real screen and printer list
};

// Shows the screen-size message when the screen is narrower than 800 or lower
// than 600 pixels, then the printer message when no printer is installed.
void runStartupChecks(const MachineFacts& facts, Messages& messages);

}  // namespace zevavir
