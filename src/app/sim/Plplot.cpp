#include "app/sim/Plplot.h"

#include <dlfcn.h>

#include <mutex>

namespace app {

const char* Plplot::LibraryName() { return EXTRUDER_PLPLOT_LIBRARY; }

const Plplot* Plplot::Open(std::string& error) {
    static std::mutex lock;
    static Plplot library;
    static bool open = false;
    std::lock_guard hold(lock);
    if (open) return &library;
    void* handle = dlopen(LibraryName(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = std::string("cannot draw the plots without PLplot (") + (why ? why : LibraryName()) +
                "; scripts/setup installs it)";
        return nullptr;
    }
    Plplot found;
    std::string missing;
#define EXTRUDER_PLPLOT_FIND(name)                                                                                    \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, #name));                                        \
    if (!found.name) missing += std::string(missing.empty() ? "" : ", ") + #name;
    EXTRUDER_PLPLOT_FUNCTIONS(EXTRUDER_PLPLOT_FIND)
#undef EXTRUDER_PLPLOT_FIND
    if (!missing.empty()) {
        dlclose(handle);
        error = std::string("cannot draw the plots: ") + LibraryName() + " has no " + missing;
        return nullptr;
    }
    library = found;
    open = true;
    return &library;
}

} // namespace app
