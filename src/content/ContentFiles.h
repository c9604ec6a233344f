#pragma once
// The authored files a run cannot do without (content/boards.json, content/maps.json), checked
// at start-up by both front ends the way the game will read them: a file that is missing, is
// not JSON the checked reader accepts, or breaks a rule of its content stops the start with one
// message naming the file and the field, instead of a game without boards.

#include <optional>
#include <string>

namespace content {

class ContentFiles {
public:
    // The first fault found, or nothing when every file is sound.
    static std::optional<std::string> Check();
};

} // namespace content
