#pragma once
// The headless runner's clipboard: one text file (clipboard.txt in the data folder). Copying
// writes the file whole (under a temporary name, then renamed); pasting reads it, at most a
// little more than the longest save text, and a missing file is an empty clipboard.

#include "platform/services/IClipboard.h"

#include <filesystem>

namespace engine {

class FileClipboard final : public IClipboard {
public:
    static constexpr const char* kFileName = "clipboard.txt";

    explicit FileClipboard(std::filesystem::path file) : file_(std::move(file)) {}

    bool SetText(const std::string& text, std::string& error) override;
    std::optional<std::string> GetText(std::string& error) override;
    std::string Describe() const override { return file_.string(); }

private:
    std::filesystem::path file_;
};

} // namespace engine
