// The saved game through the real binary: backups while playing and at quit, a damaged store
// that starts from the newest good backup, `extruder save export|import`, and the settings
// panel's export and import through the runner's clipboard file.
#include "PlayRun.h"
#include "platform/store/SaveText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Command {
    int exitCode = -1;
    std::string out, err;
};

// `extruder save ARGS`, with stdout and stderr kept apart.
Command Save(const std::string& args, const fs::path& scratch) {
    const fs::path out = scratch / "save-out.txt", err = scratch / "save-err.txt";
    const std::string command = std::string("'") + EXTRUDER_BINARY + "' save " + args + " >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> Backups(const fs::path& data) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data / "backups", ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A game with some progress: money, and an upgrade bought.
const char* kSomePlay = "pref coinM float 5.0\npref coinEXP int 3\nrestart\nadvance 1\ntap\nadvance 20\n"
                        "press Upgrade.Speed\nadvance 1\n";

} // namespace

TEST(PlaySave, BackupsComeWithPlayAndQuitAndOnlyTheNewestStay) {
    PlayRun run;
    ASSERT_EQ(run.Run("advance 100\n", "--fresh --step 1 --backup-every 10s"), 0) << run.Errors();
    EXPECT_EQ(Backups(run.DataFolder()).size(), 5u); // ten while playing and one at quit
    ASSERT_EQ(run.Run("advance 30\n", "--step 1 --backup-every 10s --backups-kept 2"), 0) << run.Errors();
    EXPECT_EQ(Backups(run.DataFolder()).size(), 2u);
    ASSERT_EQ(run.Run("advance 30\n", "--step 1 --backup-every 0"), 0) << run.Errors();
    EXPECT_EQ(Backups(run.DataFolder()).size(), 3u) << "with 0 only the quit backs up (and the default keeps 5)";
}

// A first launch that plays no frame keeps nothing and backs up nothing; the first frames write
// the store, and their quit makes the first backup.
TEST(PlaySave, AStartThatKeepsNothingMakesNoBackup) {
    PlayRun run;
    ASSERT_EQ(run.Run("", "--fresh"), 0) << run.Errors();
    EXPECT_TRUE(Backups(run.DataFolder()).empty());
    ASSERT_EQ(run.Run("", "--fresh"), 0) << run.Errors();
    EXPECT_TRUE(Backups(run.DataFolder()).empty());
    ASSERT_EQ(run.Run("advance 1\n", "--fresh"), 0) << run.Errors();
    EXPECT_EQ(Backups(run.DataFolder()).size(), 1u);
}

TEST(PlaySave, ADamagedStoreStartsFromTheNewestGoodBackupLosingAtMostTheInterval) {
    PlayRun run;
    ASSERT_EQ(run.Run("pref marker int 1\nadvance 61\npref marker int 2\nadvance 30\n",
                      "--fresh --step 1 --backup-every 60s"),
              0)
        << run.Errors();
    auto backups = Backups(run.DataFolder());
    ASSERT_EQ(backups.size(), 2u);
    // A kill after 91 s of play would not have made the quit's backup.
    fs::remove(backups.back());
    fs::resize_file(run.DataFolder() / "prefs.sqlite", 100);

    ASSERT_EQ(run.Run("prefs\nadvance 1\nstate\n", "--step 1"), 0) << run.Errors();
    EXPECT_EQ(run.Lines()[0]["marker"], 1) << "the state at 60 s: 31 s of play lost, under the interval";
    EXPECT_NE(run.Errors().find("restored the backup " + backups.front().string() + " made "), std::string::npos)
        << run.Errors();
    bool kept = false;
    for (const auto& e : fs::directory_iterator(run.DataFolder()))
        kept = kept || e.path().filename().string().starts_with("prefs.sqlite.corrupt-");
    EXPECT_TRUE(kept) << "the damaged file stays beside the store";
}

TEST(PlaySave, ExportThenImportOnAFreshFolderGivesTheSamePrefs) {
    PlayRun from, to;
    ASSERT_EQ(from.Run(kSomePlay, "--fresh --step 0.05"), 0) << from.Errors();
    const Command exported = Save("export --data " + Quote(from.DataFolder()), from.DataFolder().parent_path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    ASSERT_EQ(std::count(exported.out.begin(), exported.out.end(), '\n'), 1) << "one line";
    ASSERT_EQ(from.Run("prefs\n", ""), 0);
    const std::string before = from.Output();
    EXPECT_NE(before.find("\"speedKey0\":1"), std::string::npos) << before;

    const fs::path file = to.DataFolder().parent_path() / "save.txt";
    std::ofstream(file) << exported.out;
    const Command imported = Save("import " + Quote(file) + " --data " + Quote(to.DataFolder()), file.parent_path());
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    ASSERT_EQ(to.Run("prefs\n", ""), 0) << to.Errors();
    EXPECT_EQ(to.Output(), before);
}

TEST(PlaySave, ARefusedTextLeavesTheStoreAsItWas) {
    PlayRun run;
    ASSERT_EQ(run.Run(kSomePlay, "--fresh --step 0.05"), 0) << run.Errors();
    const fs::path scratch = run.DataFolder().parent_path();
    const Command exported = Save("export --data " + Quote(run.DataFolder()), scratch);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    std::string text = exported.out;
    text.pop_back();
    const std::string store = ReadFile(run.DataFolder() / "prefs.sqlite");
    const auto backups = Backups(run.DataFolder());

    std::string changed = text;
    changed[text.size() / 2] = changed[text.size() / 2] == 'Q' ? 'R' : 'Q';
    std::string newer = text;
    newer.replace(0, std::string("extruder-save-v1").size(), "extruder-save-v2");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"one character changed", changed, "checksum does not match"},
        {"truncated", text.substr(0, text.size() * 2 / 3), "cut short"},
        {"a newer version", newer, "newer version"},
        {"far too long", text + std::string(17u << 20, 'A'), "far longer than any save"},
        {"a zip bomb", engine::SaveText::FromJson(std::string(9u << 20, ' ')), "unpacks to more than 8 MiB"},
        {"nested deeply",
         engine::SaveText::FromJson("{\"entries\":" + std::string(10000, '[') + std::string(10000, ']') + "}"),
         "nested too deeply"},
    };
    for (const Case& c : cases) {
        const fs::path file = scratch / "bad.txt";
        std::ofstream(file, std::ios::trunc) << c.text << '\n';
        const Command r = Save("import " + Quote(file) + " --data " + Quote(run.DataFolder()), scratch);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find("unchanged"), std::string::npos) << c.what;
        EXPECT_EQ(ReadFile(run.DataFolder() / "prefs.sqlite"), store) << c.what;
        EXPECT_EQ(Backups(run.DataFolder()), backups) << c.what;
    }

    // A sound text, on the other hand, backs the current game up first.
    const fs::path good = scratch / "good.txt";
    std::ofstream(good) << engine::SaveText::Encode({{"coinEXP", 9}});
    const Command r = Save("import " + Quote(good) + " --data " + Quote(run.DataFolder()), scratch);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto after = Backups(run.DataFolder());
    ASSERT_EQ(after.size(), backups.size() + 1);
    EXPECT_NE(r.out.find(after.back().string()), std::string::npos) << r.out;
}

TEST(PlaySave, TheSettingsPanelCarriesASaveThroughTheClipboard) {
    PlayRun from, to;
    ASSERT_EQ(from.Run(std::string(kSomePlay) + "press Settings.Open\npress Settings.Export\nstate\n", "--fresh --step 0.05"),
              0)
        << from.Errors();
    const auto exported = from.Lines().back();
    EXPECT_TRUE(exported["panels"]["Settings"]);
    const fs::path clipboard = from.DataFolder() / "clipboard.txt";
    EXPECT_EQ(exported["labels"]["Settings.Status"], "Save copied to " + clipboard.string() + ".");
    const std::string text = ReadFile(clipboard);
    ASSERT_TRUE(engine::SaveText::Decode(text).entries);

    // Something that is no save: told why, nothing asked, nothing changed.
    fs::create_directories(to.DataFolder());
    std::ofstream(to.DataFolder() / "clipboard.txt") << "hello";
    ASSERT_EQ(to.Run("advance 1\npress Settings.Open\npress Settings.Import\nstate\nprefs\n", "--fresh --strict"), 0)
        << to.Errors();
    auto refused = to.Lines();
    EXPECT_FALSE(refused[0]["panels"]["ImportConfirm"]);
    EXPECT_EQ(refused[0]["labels"]["Settings.Status"],
              "The clipboard holds no Extruder save. Copy one with \"Copy save to clipboard\" first. Your game is unchanged.");
    EXPECT_TRUE(refused[0]["panels"]["Settings.Shade"]) << "the game behind the open panel is shaded";
    EXPECT_NE(to.Errors().find("this is not an Extruder save"), std::string::npos) << "the full reason is logged";

    // The save: asked first; Cancel keeps the game, Replace puts the save in its place.
    std::ofstream(to.DataFolder() / "clipboard.txt", std::ios::trunc) << text;
    ASSERT_EQ(to.Run("advance 1\npress Settings.Open\npress Settings.Import\nstate\npress ImportConfirm.Cancel\n"
                     "state\npress Settings.Import\npress ImportConfirm.Replace\nadvance 1\nstate\n",
                     "--strict"),
              0)
        << to.Errors();
    auto lines = to.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["panels"]["ImportConfirm"]);
    EXPECT_TRUE(lines[0]["labels"].contains("ImportConfirm.Text"));
    EXPECT_FALSE(lines[1]["panels"]["ImportConfirm"]);
    EXPECT_EQ(lines[1]["upgrades"]["Speed"]["level"], refused[0]["upgrades"]["Speed"]["level"]);
    // A new run on the imported game, which says so.
    EXPECT_FALSE(lines[2]["panels"]["Settings"]);
    EXPECT_FALSE(lines[2]["panels"]["Settings.Shade"]);
    EXPECT_EQ(lines[2]["labels"]["Settings.Notice.Text"],
              "Save imported: this is your game now. The one it replaced is kept as a backup.");
    EXPECT_EQ(lines[2]["upgrades"], exported["upgrades"]);
    EXPECT_EQ(lines[2]["balance"]["e"], exported["balance"]["e"]);
    EXPECT_NE(to.Errors().find("Imported a save of"), std::string::npos) << to.Errors();
    EXPECT_FALSE(Backups(to.DataFolder()).empty()) << "the replaced game is kept";
}

TEST(PlaySave, TheSaveCommandSaysWhatIsWrong) {
    PlayRun run;
    const fs::path scratch = run.DataFolder().parent_path();
    const Command usage = Save("", scratch);
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("usage: extruder save export"), std::string::npos) << usage.err;
    EXPECT_EQ(Save("export --bogus", scratch).exitCode, 2);
    const Command none = Save("export --data " + Quote(scratch / "nothing-here"), scratch);
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("no saved game"), std::string::npos) << none.err;
    const Command missing = Save("import " + Quote(scratch / "absent.txt") + " --data " + Quote(run.DataFolder()), scratch);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(run.DataFolder())) << "a refused import makes nothing";
}

// A data folder no game has played in holds no game to keep: nothing is backed up, and the
// command does not claim otherwise. The game then starts on the imported save.
TEST(PlaySave, AnImportIntoAnEmptyFolderReplacesNoGame) {
    PlayRun from, to;
    ASSERT_EQ(from.Run(kSomePlay, "--fresh --strict"), 0) << from.Errors();
    const fs::path scratch = from.DataFolder().parent_path();
    const Command exported = Save("export --data " + Quote(from.DataFolder()), scratch);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    std::ofstream(scratch / "save.txt") << exported.out;

    const Command imported = Save("import " + Quote(scratch / "save.txt") + " --data " + Quote(to.DataFolder()), scratch);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("there was no saved game there to replace"), std::string::npos) << imported.out;
    EXPECT_EQ(imported.out.find("kept as"), std::string::npos) << imported.out;
    EXPECT_TRUE(Backups(to.DataFolder()).empty());
    ASSERT_EQ(to.Run("prefs\n", "--strict"), 0) << to.Errors();
    EXPECT_EQ(to.Lines().back()["speedKey0"], 1) << to.Lines().back() << " (the speed level bought)";

    // Into that folder again: now there is a game, and it is kept.
    const std::size_t kept = Backups(to.DataFolder()).size(); // the run's own backup at quit
    const Command again = Save("import " + Quote(scratch / "save.txt") + " --data " + Quote(to.DataFolder()), scratch);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.out.find("the game it replaced is kept as"), std::string::npos) << again.out;
    EXPECT_EQ(Backups(to.DataFolder()).size(), kept + 1);
}

// The save button sits on the HUD: a panel over it, like the missions board, takes the taps there.
TEST(PlaySave, TheSaveButtonIsUnderThePanelsThatCoverIt) {
    const std::string onSave = "tap 974 750\nstate\n"; // the middle of the save button, portrait
    PlayRun open, covered;
    ASSERT_EQ(open.Run("advance 1\n" + onSave, "--fresh --strict"), 0) << open.Errors();
    EXPECT_TRUE(open.Lines().back()["panels"]["Settings"]);
    ASSERT_EQ(covered.Run("advance 1\npress Missions.Open\n" + onSave, "--fresh --strict"), 0) << covered.Errors();
    EXPECT_FALSE(covered.Lines().back()["panels"]["Settings"]);
}
