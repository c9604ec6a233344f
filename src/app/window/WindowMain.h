#pragma once
// `extruder [options]`: reads the window's options, prepares the data folder, opens the window
// and plays. Exit codes (app/cli/ExitCode.h): 0 closed (or screenshot written), 1 the
// screenshot not written or the run failed, 2 a bad command line, no display, a window that
// cannot be opened, a named remote-configuration file that is not there, a missing or broken
// content file, or an unusable data folder.

namespace app {

int WindowMain(int argc, const char* const* argv);

} // namespace app
