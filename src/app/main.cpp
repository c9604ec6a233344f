// Extruder's entry point: the tools (`extruder sim`, `extruder config`, `extruder save`), the
// headless runner with --headless, otherwise the desktop window.
#include "app/cli/ToolMain.h"
#include "app/headless/HeadlessMain.h"

#include <cstdio>
#include <string_view>

#ifdef EXTRUDER_HAS_WINDOW
#include "app/window/WindowMain.h"
#endif

namespace {

bool Has(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == flag) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (app::IsToolCommand(argc, argv)) return app::ToolMain(argc, argv);
    if (Has(argc, argv, "--headless")) return app::HeadlessMain(argc, argv);
#ifdef EXTRUDER_HAS_WINDOW
    return app::WindowMain(argc, argv);
#else
    std::fputs("extruder: this build has no window (built without its libraries or with "
               "-DEXTRUDER_WINDOW=OFF); run with --headless\n",
               stderr);
    return 2;
#endif
}
