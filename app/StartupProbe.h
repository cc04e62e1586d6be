#pragma once
// ZEVAVIR_STARTUP_PROBE=FILE starts the windows with nobody at the screen (the
// package tests, a check after installing): messages are printed on stderr
// instead of waiting in boxes, and once the main window is shown the program
// writes what it started with into FILE and ends.
#include <QString>

#include "engine/Messages.h"

namespace zevavir {

struct ProgramContext;

// The FILE of ZEVAVIR_STARTUP_PROBE; empty when not set.
QString startupProbeFile();

// Messages as lines on stderr, caption first when there is one.
class PrintedMessages : public Messages {
public:
    void show(const std::string& text, const std::optional<std::string>& caption = std::nullopt) override;
};

// Writes "window=<main window caption>", "visible=1|0", "program=<folder>" and
// "userData=<folder>", one per line; answers false when FILE cannot be written.
bool writeStartupProbe(const QString& file, const ProgramContext& context);

}  // namespace zevavir
