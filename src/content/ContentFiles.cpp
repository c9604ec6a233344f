#include "content/ContentFiles.h"

#include "content/BoardContent.h"
#include "content/BoardContentReader.h"
#include "content/MapLayout.h"

#include <fstream>
#include <sstream>

namespace content {

std::optional<std::string> ContentFiles::Check() {
    if (BoardContentLoad boards = BoardContent::LoadFile(BoardContent::DefaultPath()); !boards) return boards.error;
    const std::string maps = MapLayout::DefaultPath();
    std::ifstream in(maps, std::ios::binary);
    if (!in) return maps + ": cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    try {
        MapLayout::ParseSpacing(text.str(), maps);
    } catch (const BoardContentError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

} // namespace content
