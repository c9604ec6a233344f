#pragma once
// Every text the interface shows, in one table per language (content/strings.json): Chinese
// ("zh") and English ("en"). Code names a text by its key, the English wording with "{0}", "{1}"
// where numbers go ("Level {0}"), and shows what the current language's table gives for it; a
// key the table does not hold is shown as the key and noted (a test keeps the shipped tables
// complete). One language at a time: the game picks it at start (the stored choice, else the
// system's locale) and starts again to change it, so no screen mixes the two.
//
// The table is read once, at the first lookup; a file that cannot be read or holds something other
// than texts is logged with the file and the reason, and the keys are shown as they are.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Mirel::UI {

class Strings {
public:
    static constexpr const char* kChinese = "zh";
    static constexpr const char* kEnglish = "en";
    // The store's entry of the player's choice.
    static constexpr const char* kLanguageKey = "language";

    // The current language's text for `key`; a text with no Latin letter (a number, a price) is
    // not a key and comes back as it is.
    static std::string Text(std::string_view key);
    // Text(key) written into `out`, which keeps its room: a label that changes every few seconds
    // allocates nothing once it has held its longest text.
    static void TextInto(std::string_view key, std::string& out);
    // Text(key) with "{0}", "{1}"... replaced by `args` in order.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> args);
    // `shown`, a text already looked up (CachedText), with its marks replaced as Format does,
    // written into `text`, which keeps its room.
    static void FillInto(std::string_view shown, std::initializer_list<std::string_view> args, std::string& text);
    // "zh" or "en"; anything else reads as English.
    static void SetLanguage(std::string_view code);
    static const std::string& Language();
    // Changes whenever Text may give something else for a key (a language set, a table read, a
    // restart), and only then: a label that keeps its text between changes looks it up again
    // when this differs from what it saw (CachedText).
    static std::uint64_t Version();
    // The language of a system locale: Chinese for LC_ALL, else LANG, starting "zh"; English otherwise.
    static std::string LanguageOfLocale(const char* lcAll, const char* lang);
    static std::string LanguageOfSystem();
    // The languages the table holds, and the keys of one of them (tests).
    static std::vector<std::string> Languages();
    static std::vector<std::string> Keys(std::string_view language);
    // Reads the table from `file` in place of content/strings.json (tests, a translator's try-out).
    static void Load(const std::filesystem::path& file);
    // Keys asked for that the current language's table does not hold, since the table was read.
    static const std::set<std::string, std::less<>>& Missing();
    static std::filesystem::path DefaultPath();
    static void ResetStatics();

private:
    static std::string_view Find(std::string_view key);
};

} // namespace Mirel::UI
