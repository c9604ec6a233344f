// The desktop window's own program; `extruder` starts it in its place when no --headless is given.
#include "app/window/WindowMain.h"

int main(int argc, char** argv) { return app::WindowMain(argc, argv); }
