#pragma once
// The game in the browser's page: the window's front end (board, interface, pointer from the
// canvas's touch and mouse events) on a canvas that fills the page, stepped once per animation
// frame by the page, with the browser's pieces in place of the desktop's: the store kept in
// IndexedDB (WebStoreSync), the clipboard and a downloaded file for saves (WebClipboard),
// navigator.vibrate for haptics (WebVibration), the game's own mixer on Web Audio for its sound
// (SdlAudio; the page wakes it at the player's first tap, WebSound.js). The layout printout goes
// to the page as window.extruderLayout, and the frame times are kept for the page's measurements.

#include "app/web/WebClipboard.h"
#include "app/web/WebStoreSync.h"
#include "app/window/SdlAudio.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace app {

class WindowFrontEnd;

class WebGame {
public:
    static constexpr const char* kDataFolder = "/extruder";
    static constexpr std::size_t kFramesKept = 600;

    WebGame();
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame of the page.
    void Frame();
    // The page went out of sight (another tab, the phone's home screen, closing) or came back.
    void SetHidden(bool hidden);
    // A scripted stretch of play: `frames` fixed steps at once.
    void PlayFixedSteps(int frames);
    // The game's state as the headless runner prints it (one JSON object).
    std::string StateJson();
    // Milliseconds of the last frames: between frames, and spent in each.
    std::string FrameTimesJson() const;
    // What the sound has played so far (SdlAudio::Heard as one JSON object).
    std::string SoundJson() const;

private:
    void PublishLayout();

    WebClipboard clipboard_;
    WebStoreSync store_;
    SdlAudio audio_; // before the front end, which plays through it
    std::ostringstream layout_;
    std::unique_ptr<WindowFrontEnd> frontEnd_;
    std::vector<double> intervals_;
    std::vector<double> work_;
    double lastFrameStart_ = 0;
};

} // namespace app
