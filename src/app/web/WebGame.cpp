#include "app/web/WebGame.h"

#include "app/game/GameStateWriter.h"
#include "app/web/WebVibration.h"
#include "app/window/WindowFrontEnd.h"
#include "app/window/WindowOptions.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <algorithm>

// WebSound.js: the page wakes the sound at the player's gestures and hushes it out of sight.
extern "C" void extruder_wake_sound_on_gestures();

namespace app {
namespace {

// The font cut down at build time to the glyphs the game shows (scripts/web-font).
constexpr const char* kFontFile = "/fonts/extruder-ui.ttf";
constexpr std::uintmax_t kEventLogLimitBytes = 1024 * 1024;
// Web Audio asks for the next buffer on the page's own thread, between frames: a larger one than
// the desktop's rides out a phone's long frame (2048 frames: 43 ms at 48 kHz).
constexpr int kSoundBufferFrames = 2048;

EM_JS(void, ExtruderPublishLayout, (const char* json), {
    try {
        window.extruderLayout = JSON.parse(UTF8ToString(json));
        if (!window.extruderFirstBoardMs && window.extruderLayout.caps && window.extruderLayout.caps.length > 0)
            window.extruderFirstBoardMs = performance.now();
    } catch (e) {
        console.error("Extruder: a layout line that is not JSON: " + e);
    }
});

WindowOptions PageOptions() {
    WindowOptions options;
    options.dataFolder = WebGame::kDataFolder;
    options.fontFile = kFontFile;
    // The page's animation frames pace the game; nothing waits in between.
    options.vsync = false;
    options.fps = 0;
    options.printLayout = true;
    // The event log is copied whole to IndexedDB whenever it grows; it starts afresh sooner here.
    options.eventLogLimit = kEventLogLimitBytes;
    double width = 0, height = 0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS && width > 0 &&
        height > 0) {
        options.width = static_cast<int>(width);
        options.height = static_cast<int>(height);
    }
    return options;
}

void Keep(std::vector<double>& values, double value) {
    if (values.size() >= WebGame::kFramesKept) values.erase(values.begin());
    values.push_back(value);
}

std::string JsonList(const std::vector<double>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out + "]";
}

} // namespace

WebGame::WebGame() : store_(kDataFolder), audio_(kSoundBufferFrames) {
    if (audio_.Open()) extruder_wake_sound_on_gestures();
    FrontEndHooks hooks;
    hooks.audio = &audio_;
    hooks.clipboard = &clipboard_;
    hooks.haptics = &WebVibration::Play;
    hooks.layout = &layout_;
    frontEnd_ = std::make_unique<WindowFrontEnd>(PageOptions(), kDataFolder, std::move(hooks));
}

WebGame::~WebGame() = default;

void WebGame::Frame() {
    const double start = emscripten_get_now();
    if (lastFrameStart_ > 0) Keep(intervals_, start - lastFrameStart_);
    lastFrameStart_ = start;
    frontEnd_->InteractiveFrame();
    PublishLayout();
    store_.AfterFrame(start / 1000.0);
    Keep(work_, emscripten_get_now() - start);
}

void WebGame::SetHidden(bool hidden) {
    // Losing focus commits the store durably; the sync then takes it to IndexedDB at once.
    frontEnd_->game().SetFocus(!hidden);
    if (hidden) store_.Now(emscripten_get_now() / 1000.0);
}

void WebGame::PlayFixedSteps(int frames) {
    frontEnd_->PlayFixedSteps(frames);
    store_.Now(emscripten_get_now() / 1000.0);
}

std::string WebGame::StateJson() { return WriteGameState(frontEnd_->game()).dump(); }

std::string WebGame::FrameTimesJson() const {
    return "{\"intervals\":" + JsonList(intervals_) + ",\"work\":" + JsonList(work_) + "}";
}

std::string WebGame::SoundJson() const {
    const SdlAudio::Heard heard = audio_.heard();
    const nlohmann::json json = {{"open", heard.open}, {"rate", heard.rate},
                                 {"frames", heard.frames}, {"effects", heard.effects},
                                 {"voices", heard.voices}, {"music", heard.music},
                                 {"peak", heard.peak}};
    return json.dump();
}

void WebGame::PublishLayout() {
    std::string text = layout_.str();
    if (text.empty()) return;
    layout_.str("");
    // The newest line is the layout now.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t lastLine = text.rfind('\n');
    ExtruderPublishLayout(text.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1));
}

} // namespace app
