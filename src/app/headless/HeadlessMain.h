#pragma once
// `extruder --headless ...`: reads the runner's options, prepares the data folder, opens the
// script and runs it. Exit codes: 0 done, 1 stopped by an error under --strict, 2 bad command
// line or unusable data folder or script.

namespace app {

int HeadlessMain(int argc, const char* const* argv);

} // namespace app
