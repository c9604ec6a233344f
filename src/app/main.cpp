// Extruder's entry point: `extruder save ...` (export and import of the saved game), the headless
// runner with --headless, otherwise the desktop window.
#include "app/headless/HeadlessMain.h"
#include "app/save/SaveMain.h"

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
    if (argc > 1 && std::string_view(argv[1]) == "save") return app::SaveMain(argc, argv);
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
