#pragma once
// `extruder [options]`: reads the window's options, prepares the data folder, opens the window
// and plays. Exit codes: 0 closed (or screenshot written), 1 the window could not be opened or
// the screenshot not written, 2 bad command line, a named
// remote-configuration file that is not there, a missing or broken content file, or an unusable
// data folder.

namespace app {

int WindowMain(int argc, const char* const* argv);

} // namespace app
