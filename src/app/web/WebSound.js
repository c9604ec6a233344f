// The page's side of the game's sound, which plays through SDL's Web Audio context. A browser
// starts a page's sound only from a player's gesture. SDL asks once, at the first touchstart or
// mousedown, and a phone's browser does not count a touchstart as one (a tap's release is): here
// every press, release and key asks again until the sound runs, and again after the phone
// interrupted it (a call, another app's sound). Out of sight the page is silent; back in sight
// the sound goes on where the browser allows it without a new gesture (else at the next one).
mergeInto(LibraryManager.library, {
  extruder_wake_sound_on_gestures__deps: ["$autoResumeAudioContext", "$dynCall"],
  extruder_wake_sound_on_gestures: function () {
    const context = function () { return Module["SDL2"] && Module["SDL2"].audioContext; };
    const wake = function () {
      const sound = context();
      if (sound && sound.state !== "running" && document.visibilityState === "visible")
        sound.resume().catch(function () {});
    };
    ["pointerdown", "pointerup", "touchend", "mousedown", "keydown", "click"].forEach(function (name) {
      document.addEventListener(name, wake, true);
    });
    document.addEventListener("visibilitychange", function () {
      const sound = context();
      if (sound && document.visibilityState === "hidden") sound.suspend().catch(function () {});
      else wake();
    });
  },
});
