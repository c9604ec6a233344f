#pragma once
// PLplot, opened by name the first time the simulator draws a plot. It and the ten libraries it
// pulls in are not linked into `extruder`: only a report draws, and loading them at every start
// of the game (each headless run, each simulated player) cost a millisecond or more each time.
// The functions are PLplot's own, under their C names (plplot.h maps pl* onto c_pl*), typed
// from its header.

#include <plplot.h>

#include <string>

namespace app {

#define EXTRUDER_PLPLOT_FUNCTIONS(X)                                                                                  \
    X(c_pladv) X(c_plbox) X(c_plcol0) X(c_plend) X(c_plinit) X(c_pljoin) X(c_pllab) X(c_pllegend) X(c_plline)        \
    X(c_pllsty) X(c_plmtex) X(c_plscmap0n) X(c_plscol0) X(c_plsdev) X(c_plsfnam) X(c_plslabelfunc) X(c_plspage)      \
    X(c_plvpor) X(c_plwidth) X(c_plwind)

struct Plplot {
#define EXTRUDER_PLPLOT_MEMBER(name) decltype(&::name) name = nullptr;
    EXTRUDER_PLPLOT_FUNCTIONS(EXTRUDER_PLPLOT_MEMBER)
#undef EXTRUDER_PLPLOT_MEMBER

    // The library's file name, as the build found it.
    static const char* LibraryName();
    // The library with every function found, opened on the first call and kept open; null, with
    // what is missing in error, when it cannot be opened (then every call tries again).
    static const Plplot* Open(std::string& error);
};

} // namespace app
