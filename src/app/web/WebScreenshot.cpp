// The page has no screenshot mode of its own: the browser takes pictures of the canvas.
#include "app/window/Screenshot.h"

namespace app {

bool Screenshot::WritePng(const std::string&, int, int, std::string& error) {
    error = "the browser version writes no screenshots; take them from the page";
    return false;
}

} // namespace app
