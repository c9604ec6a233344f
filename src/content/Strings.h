#pragma once
// The interface's own captions (button captions, titles, hints) in one table, content/strings.json,
// so a translation of the game is one file. The builders pass the English caption; the table gives
// the text to show for it, and a caption the table does not hold is shown as it is and noted (a
// test keeps the shipped table complete). The game's fixed texts ("等级 ", "关卡 ", the offline
// panel's sentences) stay in the code that writes them and are not looked up here.
//
// The table is read once, at the first lookup; a file that cannot be read or holds something other
// than texts is logged with the file and the reason, and the English captions are shown.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace content {

class Strings {
public:
    // The text to show for an English caption; a text with no Latin letter is not a caption and
    // comes back as it is.
    static std::string Text(std::string_view english);
    // Reads the table from `file` in place of content/strings.json (tests, a translator's try-out).
    static void Load(const std::filesystem::path& file);
    // Captions asked for that the table does not hold, since the table was read.
    static const std::set<std::string, std::less<>>& Missing();
    static std::filesystem::path DefaultPath();
    static void ResetStatics();
};

} // namespace content
