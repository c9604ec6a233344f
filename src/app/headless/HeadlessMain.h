#pragma once
// `extruder --headless ...`: reads the runner's options, prepares the data folder, opens the
// script and runs it. Exit codes: 0 done, 1 stopped by an error under --strict, 2 bad command
// line, an unusable data folder, a script or remote-configuration file that cannot be read, a
// content file that is missing or broken. A remote-configuration file that is there but not
// readable JSON is reported and serves nothing (the game runs on its defaults).

namespace app {

int HeadlessMain(int argc, const char* const* argv);

} // namespace app
