#include "FuzzEntryPoints.h"

#include "app/headless/HeadlessRunner.h"
#include "app/headless/RunnerOptions.h"
#include "app/game/ScriptLine.h"
#include "app/save/SaveMain.h"
#include "content/BoardContent.h"
#include "content/MissionContent.h"
#include "core/CalcUtils.h"
#include "core/RemoteData.h"
#include "core/RemoteManager.h"
#include "platform/store/Base64.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefsBackend.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsArray.h"
#include "platform/store/SaveText.h"
#include "platform/store/SqlitePrefsBackend.h"
#include "platform/store/StoreBackups.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {
namespace {

// A fault the sanitizers cannot see (a round trip that loses data) ends the run like a crash.
void Require(bool holds) {
    if (!holds) std::abort();
}

// A folder of this process's own, emptied before each input that needs one and removed at exit.
struct Scratch {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("extruder-fuzz-" + std::to_string(getpid()));
    Scratch() { std::filesystem::create_directories(path); }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

void EmptyScratchFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

// The waits of a fuzzed script are cut to this much game time: the fuzzer must keep its pace,
// and what a long wait finds a short one finds too.
constexpr double kLongestWait = 30.0;
constexpr long long kMostFrames = 120;
constexpr int kMostLines = 48;

bool TooLong(const app::ScriptLine& line) {
    if (line.command == "advance" && !line.args.empty()) {
        const auto seconds = app::ParseDuration(line.args[0]);
        return !seconds || *seconds > kLongestWait;
    }
    if (line.command == "frames" && !line.args.empty()) {
        const auto frames = app::ParseInteger(line.args[0]);
        return !frames || *frames > kMostFrames;
    }
    if (line.command == "drag" && line.args.size() == 5) {
        const auto seconds = app::ParseDuration(line.args[4]);
        return !seconds || *seconds > kLongestWait;
    }
    return false;
}

const ::BoardContent& BuildBoards() {
    static const BoardContentLoad load = BoardContent::LoadFile(BoardContent::DefaultPath());
    Require(load.content.has_value());
    return *load.content;
}

} // namespace

void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// The parsers refuse text with std::invalid_argument (the remote loader reports it with the
// key); anything else escaping them is a fault.
template <typename Parse>
void Refusable(Parse parse) {
    try {
        parse();
    } catch (const std::invalid_argument&) {
    }
}

void Notation(std::string_view input) {
    Refusable([&] { (void)CalcUtils::FormatNumber(RemoteData::ConvertStringToLargeNumber(input)); });
    Refusable([&] {
        for (const LargeNumber& n : RemoteData::ConvertStringToLargeNumberArray(input)) (void)CalcUtils::FormatNumber(n);
    });
    Refusable([&] { (void)RemoteData::ConvertStringToIntArray(input); });
}

void PrefsArrays(std::string_view input) {
    // The text as a stored array, of either kind, and as a 64-bit value's halves.
    engine::Prefs prefs(std::make_unique<engine::MemoryPrefsBackend>());
    prefs.SetString("array", input);
    (void)engine::PrefsArray::GetFloatArray(prefs, "array");
    (void)engine::PrefsArray::GetIntArray(prefs, "array");
    (void)engine::PrefsArray::GetLong(prefs, "array", 0);

    // The bytes themselves: what is encoded decodes to the same bytes.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    const auto decoded = engine::Base64Decode(engine::Base64Encode(bytes));
    Require(decoded && *decoded == bytes);
    if (auto direct = engine::Base64Decode(input)) Require(engine::Base64Decode(engine::Base64Encode(*direct)) == direct);
}

void RemoteConfig(std::string_view input) {
    engine::JsonRemoteConfig service;
    (void)service.LoadText(input, "fuzzed remote configuration");
    service.SetReady(true);
    (void)RemoteManager::TryLoadRemoteConfig(service);
    RemoteData::ResetStatics();
}

void ScriptLines(std::string_view input) {
    std::istringstream in{std::string(input)};
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        const app::ScriptLine line = app::SplitScriptLine(text, ++number);
        for (const std::string& arg : line.args) {
            (void)app::ParseNumber(arg);
            (void)app::ParseInteger(arg);
            (void)app::ParseDuration(arg);
            (void)app::ParseIsoLocal(arg);
            (void)app::ParseOnOff(arg);
        }
    }
}

void HeadlessScript(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::string kept;
    int number = 0;
    for (std::string text; std::getline(in, text) && number < kMostLines;) {
        if (TooLong(app::SplitScriptLine(text, ++number))) continue;
        kept += text;
        kept += '\n';
    }
    EmptyScratchFolder();
    app::RunnerOptions options;
    options.fresh = true;
    options.step = 0.25;
    options.seed = 7;
    std::ostringstream out, err;
    std::istringstream script(kept);
    {
        app::HeadlessRunner runner(options, ScratchFolder(), out, err);
        (void)runner.Run(script);
    }
    EmptyScratchFolder();
}

void BoardContent(std::string_view input) { (void)::BoardContent::Parse(input, "boards.json"); }

void MissionContent(std::string_view input) { (void)::MissionContent::Parse(input, "missions.json", BuildBoards()); }

void PrefsFile(std::string_view input) {
    EmptyScratchFolder();
    const auto file = ScratchFolder() / engine::SqlitePrefsBackend::kFileName;
    std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    {
        auto backend = engine::SqlitePrefsBackend::Open(file);
        if (backend) {
            engine::Prefs prefs(std::move(backend));
            // Every key the file holds, read as every type and as an array, then written over.
            for (const auto& [key, value] : prefs.Backend().LoadAll()) {
                (void)prefs.GetInt(key);
                (void)prefs.GetFloat(key);
                (void)prefs.GetString(key);
                (void)engine::PrefsArray::GetFloatArray(prefs, key);
                (void)engine::PrefsArray::GetIntArray(prefs, key);
            }
            prefs.SetInt("coinEXP", 3);
            prefs.DeleteKey("mapKey");
            // A file that takes no writes is logged and retried by the game; what matters is
            // that the value written stays readable either way.
            (void)prefs.Commit(engine::CommitMode::Durable);
            Require(prefs.GetInt("coinEXP") == 3);
        }
    }
    EmptyScratchFolder();
}

namespace {

// The command itself on one text, with the streams it would have from a terminal.
int RunImport(const std::string& text, const std::filesystem::path& folder) {
    std::istringstream in(text);
    std::ostringstream out, err;
    return app::RunSaveCommand({"import", "-", "--data", folder.string()}, in, out, err);
}

// A text the checks refuse never reaches the data folder; one they take replaces a game already
// there with exactly its entries, the replaced game kept as a backup, and exports as it came.
void ImportText(const std::string& text) {
    const engine::SaveText::Decoded decoded = engine::SaveText::Decode(text);
    const auto folder = ScratchFolder() / "data";
    if (!decoded.entries) {
        Require(RunImport(text, folder) == 1);
        Require(!std::filesystem::exists(folder));
        return;
    }
    const std::string encoded = engine::SaveText::Encode(*decoded.entries);
    const auto again = engine::SaveText::Decode(encoded);
    Require(again.entries && engine::SaveText::Encode(*again.entries) == encoded);

    EmptyScratchFolder();
    std::filesystem::create_directories(folder);
    {
        auto backend = engine::SqlitePrefsBackend::Open(folder / engine::SqlitePrefsBackend::kFileName);
        Require(backend != nullptr);
        engine::Prefs earlier(std::move(backend));
        earlier.SetInt("coinEXP", 3);
        Require(earlier.Commit(engine::CommitMode::Durable));
    }
    Require(RunImport(text, folder) == 0);
    const auto store = engine::SqlitePrefsBackend::Open(folder / engine::SqlitePrefsBackend::kFileName);
    Require(store && engine::SaveText::Encode(store->LoadAll()) == encoded);
    const auto backups = engine::StoreBackups::FolderFor(folder / engine::SqlitePrefsBackend::kFileName);
    Require(std::filesystem::is_directory(backups) && !std::filesystem::is_empty(backups));
    EmptyScratchFolder();
}

} // namespace

void SaveImport(std::string_view input) {
    EmptyScratchFolder();
    ImportText(std::string(input));
    ImportText(engine::SaveText::FromPacked(std::vector<std::uint8_t>(input.begin(), input.end())));
    ImportText(engine::SaveText::FromJson(input));
}

const Target* Targets(std::size_t& count) {
    static const Target targets[] = {
        {"notation", &Notation},         {"prefs_arrays", &PrefsArrays},   {"remote_config", &RemoteConfig},
        {"script_lines", &ScriptLines},  {"headless_script", &HeadlessScript}, {"board_content", &BoardContent},
        {"mission_content", &MissionContent}, {"prefs_file", &PrefsFile},   {"save_import", &SaveImport},
    };
    count = std::size(targets);
    return targets;
}

const Target* FindTarget(std::string_view name) {
    std::size_t count = 0;
    const Target* targets = Targets(count);
    for (std::size_t i = 0; i < count; ++i)
        if (name == targets[i].name) return &targets[i];
    return nullptr;
}

} // namespace fuzz
