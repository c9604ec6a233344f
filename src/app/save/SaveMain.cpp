#include "app/save/SaveMain.h"

#include "app/game/ExitCode.h"
#include "app/game/OptionValue.h"
#include "app/game/ScriptLine.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Prefs.h"
#include "platform/store/SaveImport.h"
#include "platform/store/SaveText.h"
#include "platform/store/SqlitePrefsBackend.h"
#include "platform/store/StoreBackups.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

namespace app {
namespace {
namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: extruder save export [--data DIR]\n"
    "       extruder save import FILE [--data DIR] [--backups-kept N]   (FILE - reads standard input)\n"
    "Exit codes: 0 done, 1 the text was refused or the store would not take it, 2 could not run (a bad\n"
    "option, a file that cannot be read, no saved game to export, a store the running game holds).\n";

struct SaveOptions {
    bool help = false;
    std::string action;
    std::string file;
    std::string dataFolder;
    int backupsKept = engine::StoreBackups::kDefaultKept;
};

std::optional<SaveOptions> Parse(const std::vector<std::string>& args, std::string& error) {
    SaveOptions o;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        std::string value;
        if (name == "--data" || name == "--backups-kept") {
            if (!OptionValue(args, i, eq, name, value, error)) return std::nullopt;
            if (name == "--data") o.dataFolder = value;
            else if (auto n = ParseInteger(value); n && *n >= 1 && *n <= 1000) o.backupsKept = static_cast<int>(*n);
            else {
                error = "--backups-kept needs a whole number from 1 to 1000, not \"" + value + "\"";
                return std::nullopt;
            }
        } else if (a.starts_with("--")) {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    const bool exportOk = positional.size() == 1 && positional[0] == "export";
    const bool importOk = positional.size() == 2 && positional[0] == "import";
    if (!exportOk && !importOk) {
        error = positional.empty() ? "save needs export or import" : "save takes export, or import FILE";
        return std::nullopt;
    }
    o.action = positional[0];
    if (importOk) o.file = positional[1];
    return o;
}

// The store, or nothing with the reason on err (the store's own log line says more).
std::unique_ptr<engine::SqlitePrefsBackend> OpenStore(const fs::path& folder, std::ostream& err) {
    auto store = engine::SqlitePrefsBackend::Open(folder / engine::SqlitePrefsBackend::kFileName);
    if (!store) err << "extruder: save: the store in " << folder.string() << " cannot be opened (is the game running?)\n";
    return store;
}

int Export(const SaveOptions& o, std::ostream& out, std::ostream& err) {
    const fs::path folder = engine::DataFolder::Resolve(o.dataFolder, engine::DataFolder::Environment::FromProcess());
    std::error_code ec;
    if (!fs::exists(folder / engine::SqlitePrefsBackend::kFileName, ec)) {
        err << "extruder: save export: there is no saved game in " << folder.string() << '\n';
        return exit_code::kCouldNotRun;
    }
    auto store = OpenStore(folder, err);
    if (!store) return exit_code::kCouldNotRun;
    out << engine::SaveText::Encode(store->LoadAll()) << '\n';
    out.flush();
    return 0;
}

std::optional<std::string> ReadText(const std::string& file, std::istream& in, std::ostream& err) {
    std::ifstream stream;
    if (file != "-") {
        stream.open(file, std::ios::binary);
        if (!stream) {
            err << "extruder: save import: cannot read " << file << '\n';
            return std::nullopt;
        }
    }
    std::istream& source = file == "-" ? in : stream;
    // Read in slices up to past the bound, which is enough to refuse a text that is too long:
    // room for the whole bound up front would cost every import 16 MiB of zeros.
    std::string text;
    char slice[1 << 16];
    while (text.size() <= engine::SaveText::kMaxTextBytes) {
        source.read(slice, sizeof slice);
        if (source.gcount() <= 0) break;
        text.append(slice, static_cast<std::size_t>(source.gcount()));
    }
    return text;
}

int Import(const SaveOptions& o, std::istream& in, std::ostream& out, std::ostream& err) {
    auto text = ReadText(o.file, in, err);
    if (!text) return exit_code::kCouldNotRun;
    const auto decoded = engine::SaveText::Decode(*text);
    if (!decoded.entries) {
        err << "extruder: save import: refused: " << decoded.error << "; the saved game is unchanged\n";
        return exit_code::kFailed;
    }
    const auto folder = engine::DataFolder::Prepare(o.dataFolder);
    if (!folder) return exit_code::kCouldNotRun;
    auto store = OpenStore(*folder, err);
    if (!store) return exit_code::kCouldNotRun;
    engine::Prefs prefs(std::move(store));
    engine::StoreBackups backups(engine::StoreBackups::FolderFor(*folder / engine::SqlitePrefsBackend::kFileName),
                                 o.backupsKept);
    const auto result = engine::ImportSave(prefs, backups, *decoded.entries);
    if (!result.imported()) {
        err << "extruder: save import: " << result.error << "; the saved game is unchanged\n";
        return exit_code::kFailed;
    }
    out << "imported " << decoded.entries->size() << " entries into " << prefs.Backend().Describe();
    if (result.backup) out << "; the game it replaced is kept as " << result.backup->string() << '\n';
    else out << "; there was no saved game there to replace\n";
    return exit_code::kDone;
}

} // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto options = Parse(args, error);
    if (!options) {
        err << "extruder: " << error << '\n' << kUsage;
        return exit_code::kCouldNotRun;
    }
    if (options->help) {
        out << kUsage;
        return exit_code::kDone;
    }
    return options->action == "export" ? Export(*options, out, err) : Import(*options, in, out, err);
}

int SaveMain(int argc, const char* const* argv) {
    // argv[1] is "save".
    return RunSaveCommand(std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout, std::cerr);
}

} // namespace app
