#include "content/ContentFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content {

std::string FieldPath(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

std::string IndexPath(std::string_view where, std::size_t index) {
    return std::string(where) + "[" + std::to_string(index) + "]";
}

std::filesystem::path ContentFile::Folder() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return dir;
    return std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content";
}

ContentFile ContentFile::Load(const std::filesystem::path& file) {
    const std::filesystem::path path = file.is_absolute() ? file : Folder() / file;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

ContentFile ContentFile::Parse(std::string_view text, std::string source) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ContentError(source + ": not valid JSON");
    if (!root.is_object()) throw ContentError(source + ": expected one JSON object");
    return ContentFile(std::move(root), std::move(source));
}

void ContentFile::Fail(std::string_view where, std::string_view message) const {
    throw ContentError(source_ + ": " + (where.empty() ? std::string("(top)") : std::string(where)) + ": " +
                       std::string(message));
}

bool ContentFile::Has(const nlohmann::json& node, std::string_view key) const {
    return node.is_object() && node.contains(key);
}

const nlohmann::json& ContentFile::Member(const nlohmann::json& node, std::string_view where,
                                          std::string_view key) const {
    if (!node.is_object()) Fail(where, "expected an object");
    auto it = node.find(key);
    if (it == node.end()) Fail(FieldPath(where, key), "missing");
    return *it;
}

float ContentFile::Number(const nlohmann::json& node, std::string_view where, std::string_view key, float min,
                          float max) const {
    const auto& v = Member(node, where, key);
    if (!v.is_number()) Fail(FieldPath(where, key), "expected a number");
    const double d = v.get<double>();
    if (!(d >= min && d <= max))
        Fail(FieldPath(where, key), "must lie between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<float>(d);
}

int ContentFile::Integer(const nlohmann::json& node, std::string_view where, std::string_view key, int min,
                         int max) const {
    const auto& v = Member(node, where, key);
    if (!v.is_number_integer()) Fail(FieldPath(where, key), "expected a whole number");
    const long long n = v.get<long long>();
    if (n < min || n > max)
        Fail(FieldPath(where, key), "must lie between " + std::to_string(min) + " and " + std::to_string(max));
    return static_cast<int>(n);
}

std::string ContentFile::Text(const nlohmann::json& node, std::string_view where, std::string_view key) const {
    const auto& v = Member(node, where, key);
    if (!v.is_string()) Fail(FieldPath(where, key), "expected a text");
    return v.get<std::string>();
}

const nlohmann::json& ContentFile::Array(const nlohmann::json& node, std::string_view where, std::string_view key,
                                         std::size_t minSize) const {
    const auto& v = Member(node, where, key);
    if (!v.is_array()) Fail(FieldPath(where, key), "expected an array");
    if (v.size() < minSize) Fail(FieldPath(where, key), "needs at least " + std::to_string(minSize) + " entries");
    return v;
}

} // namespace content
