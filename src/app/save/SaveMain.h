#pragma once
// `extruder save export [--data DIR]` prints the store of the data folder as one line of save
// text (SaveText); `extruder save import FILE [--data DIR] [--backups-kept N]` reads such a line
// from FILE ("-": standard input), refuses it with the reason and exit code 1 when it fails a
// check, and otherwise backs up the current store (if it holds a game) and replaces it. Neither
// runs while the game holds the store (it is locked): they say so, change nothing and exit with
// 2, as for usage errors, a FILE that cannot be read or nothing to export.

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

int SaveMain(int argc, const char* const* argv);
// The same with the arguments after "save" and the streams given, for tests.
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace app
