#pragma once
// The entry points the fuzz targets (tests/fuzz/targets, built with clang's libFuzzer) and the
// ordinary test run's corpus replay (FuzzCorpusReplayTest.cpp, built with the rest of the tests)
// feed their inputs to. Each takes any bytes and must neither crash, hang, leak nor trip the
// sanitizers; a fault found is an abort. One per loader the game reads from outside.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

struct Target {
    const char* name; // also the folder of its corpus: tests/fuzz/corpus/<name>
    void (*run)(std::string_view input);
};

// The notation parser of remote money values and its array and int-list forms.
void Notation(std::string_view input);
// The preference store's Base64 arrays (float, int, 64-bit values) and the Base64 decoder.
void PrefsArrays(std::string_view input);
// The remote configuration read as a file and loaded into every remote value.
void RemoteConfig(std::string_view input);
// The headless runner's line splitter and the parsers of its arguments.
void ScriptLines(std::string_view input);
// A whole headless script on a fresh store, long waits cut short.
void HeadlessScript(std::string_view input);
// content/boards.json.
void BoardContent(std::string_view input);
// content/missions.json, on the build's own boards.
void MissionContent(std::string_view input);
// The preference store opened on a file of these bytes, read, written and committed.
void PrefsFile(std::string_view input);
// `extruder save import` of a text a player pasted: the bytes as the text itself, as its packed
// data and as its JSON (both wrapped with a good checksum, so the fuzzer reaches past it).
void SaveImport(std::string_view input);

// Every target, for the replay and the fuzz script.
const Target* Targets(std::size_t& count);
const Target* FindTarget(std::string_view name);
// Drops the game's log lines: the fuzzer's own output stays readable.
void QuietLog();

} // namespace fuzz
