#pragma once
// The tools of the one executable, parsed with CLI11: `extruder sim ...`, `extruder config ...`
// and `extruder save ...`. Each subcommand has --help. Exit codes: 0 fine, 1 findings or
// failures, 2 could not run (a usage error included).

namespace app {

// Whether argv names a tool (its first argument is sim, config or save).
bool IsToolCommand(int argc, const char* const* argv);
int ToolMain(int argc, const char* const* argv);

} // namespace app
