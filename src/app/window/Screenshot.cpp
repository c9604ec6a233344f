// OpenGL read-back of the frame and PNG encoding with stb_image_write (Debian's libstb).
#include "app/window/Screenshot.h"

#include "app/window/Gl.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace app {

bool Screenshot::WritePng(const std::string& file, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the window has no drawable area";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(stride * static_cast<std::size_t>(height));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "reading the frame back failed (OpenGL error " + std::to_string(e) + ")";
        return false;
    }
    // OpenGL's rows run bottom-up, PNG's top-down: hand stb the last row and a negative stride.
    const unsigned char* top = pixels.data() + stride * static_cast<std::size_t>(height - 1);
    errno = 0;
    if (!stbi_write_png(file.c_str(), width, height, 3, top, -static_cast<int>(stride))) {
        error = "cannot write " + file + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

} // namespace app
