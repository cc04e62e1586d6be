#pragma once
// Creation steps of the maintenance screens at start-up. Each runs right
// after the table it works on has been opened and registers its windows in
// the program context by class name.
namespace zevavir {

struct ProgramContext;

// Trunadbfrm and TRunaForm over the open mansion table.
void createMansionScreens(ProgramContext& ctx);
// TDBbunForm over the open text table (db).
void createTextTableScreen(ProgramContext& ctx);
// TdbBunForm2 over the open sibling text table (db2).
void createSiblingTextTableScreen(ProgramContext& ctx);

// The settings screen's dbbtn: both text table screens at once, modeless.
void showTextTableScreens(ProgramContext& ctx);

}  // namespace zevavir
