#pragma once
// Reading the game's authored data files (content/*.json). The folder is $EXTRUDER_CONTENT_DIR
// when set, else the content folder of the source tree. Every failure is a ContentError whose
// message names the file and the field ("content/maps.json: maps[3].cameras: expected an
// array"), so a bad edit is found at once; the callers log it and fall back to built-in content.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContentFile {
public:
    static std::filesystem::path Folder();

    // Reads and parses one file of the content folder (or any path when `file` is absolute).
    static ContentFile Load(const std::filesystem::path& file);
    // Parses text; `source` names it in messages.
    static ContentFile Parse(std::string_view text, std::string source);

    const nlohmann::json& Root() const { return root_; }
    const std::string& Source() const { return source_; }

    // Typed reads of one member of `node`; `where` is the path of `node` for messages ("" for
    // the root). A missing member or one of the wrong type or outside [min, max] throws.
    float Number(const nlohmann::json& node, std::string_view where, std::string_view key, float min, float max) const;
    int Integer(const nlohmann::json& node, std::string_view where, std::string_view key, int min, int max) const;
    std::string Text(const nlohmann::json& node, std::string_view where, std::string_view key) const;
    const nlohmann::json& Array(const nlohmann::json& node, std::string_view where, std::string_view key,
                                std::size_t minSize) const;
    bool Has(const nlohmann::json& node, std::string_view key) const;

    [[noreturn]] void Fail(std::string_view where, std::string_view message) const;

private:
    ContentFile(nlohmann::json root, std::string source) : root_(std::move(root)), source_(std::move(source)) {}
    const nlohmann::json& Member(const nlohmann::json& node, std::string_view where, std::string_view key) const;

    nlohmann::json root_;
    std::string source_;
};

// "maps[3]" style paths for messages.
std::string FieldPath(std::string_view where, std::string_view key);
std::string IndexPath(std::string_view where, std::size_t index);

} // namespace content
