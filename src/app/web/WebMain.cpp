// The browser's program: mounts the store's folder on IndexedDB, waits for the saved files to be
// read back, then starts the game and hands its frames to the page's animation loop. The page
// (index.html) calls the exported functions below.
#include "app/game/RunFolders.h"
#include "app/web/WebGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

namespace {

std::unique_ptr<app::WebGame> game;
std::string answer;

void Frame() {
    try {
        game->Frame();
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        emscripten_cancel_main_loop();
    }
}

EM_JS(void, ExtruderMountStore, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.error("Extruder: the saved game could not be read from the browser's storage: " + error);
        Module.ccall("extruder_start", null, [], []);
    });
});

EM_JS(void, ExtruderFailed, (const char* message), {
    if (Module.extruderFailed) Module.extruderFailed(UTF8ToString(message));
});

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void extruder_start() {
    if (!app::PrepareRunFolders(std::nullopt, app::WebGame::kDataFolder)) {
        ExtruderFailed("the game's files are missing from the page");
        return;
    }
    try {
        game = std::make_unique<app::WebGame>();
    } catch (const std::exception& e) {
        std::cerr << "extruder: " << e.what() << '\n';
        ExtruderFailed(e.what());
        return;
    }
    emscripten_set_main_loop(Frame, 0, false);
}

EMSCRIPTEN_KEEPALIVE void extruder_page_hidden(int hidden) {
    if (game) game->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void extruder_fixed_steps(int frames) {
    if (game) game->PlayFixedSteps(frames);
}

EMSCRIPTEN_KEEPALIVE const char* extruder_state() {
    answer = game ? game->StateJson() : "{}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* extruder_frame_times() {
    answer = game ? game->FrameTimesJson() : "{}";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* extruder_sound() {
    answer = game ? game->SoundJson() : "{}";
    return answer.c_str();
}

} // extern "C"

int main() {
    // The content files come with the page, in its packaged data.
    setenv("EXTRUDER_CONTENT_DIR", "/content", 1);
    ExtruderMountStore(app::WebGame::kDataFolder);
    return 0;
}
