#pragma once
// The windows, data modules and report pages created at start-up after the
// main window, in this fixed order, each once and hidden. A screen that works
// on a shared table opens that table at its own point in the order.
#include <QString>
#include <functional>
#include <vector>

namespace zevavir {

class Program;

struct StartupStep {
    const char* what;  // class name of the window, or what the step opens
    std::function<void(Program&)> run;
};

const std::vector<StartupStep>& startupWindows();

}  // namespace zevavir
