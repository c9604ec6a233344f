/*
 * Keeps the clipboard in a file that is replaced by a rename, so a failed write leaves the earlier
 * text in place.
 */
#include "platform/services/FileClipboard.h"

#include "platform/store/SaveText.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

bool FileClipboard::SetText(const std::string& text, std::string& error) {
    fs::path temporary = file_;
    temporary += ".partial";
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // Flushing here brings out buffered write errors while the old file is still untouched.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file_, ec);
    if (ec) error = "cannot write " + file_.string() + ": " + ec.message();
    return !ec;
}

std::optional<std::string> FileClipboard::GetText(std::string& error) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return std::string();
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        error = "cannot read " + file_.string();
        return std::nullopt;
    }
    // Past the longest save text the contents cannot be one; the decoder refuses it by length.
    std::string text(SaveText::kMaxTextBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short file ends the read early, so the count read sets the length: "abc" comes back as
    // four bytes, with the newline SetText added.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace engine
