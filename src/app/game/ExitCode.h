#pragma once
// What the exit code of every `extruder` command means, the window, the runner and the tools
// alike, so a script can tell "it said no" from "it never got going".

namespace app::exit_code {

// Done: played, checked clean, exported, imported (also --help and --version).
inline constexpr int kDone = 0;
// It ran and what it was given failed: `config check` found errors, `save import` refused the
// text or could not replace the store, a simulated run failed, a `--strict` script hit a bad
// line, the window could not write its screenshot.
inline constexpr int kFailed = 1;
// It could not run: a bad command line, a file it names that is missing or unreadable, broken
// game content, a data folder that cannot be used or a store another game holds, no display.
inline constexpr int kCouldNotRun = 2;

} // namespace app::exit_code
