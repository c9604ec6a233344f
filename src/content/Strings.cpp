#include "content/Strings.h"

#include "platform/CheckedJsonReader.h"
#include "platform/Log.h"
#include "platform/StaticResets.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace content {
namespace {

struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> missing;
};

std::optional<Table>& Loaded() {
    static std::optional<Table> table;
    return table;
}

Table Read(const std::filesystem::path& file) {
    Table table;
    const engine::CheckedJson read = engine::CheckedJsonReader::ReadFile(file);
    if (!read) {
        engine::Log::Error("strings: " + read.error + "; the captions stay in English");
        return table;
    }
    const nlohmann::json& doc = *read.document;
    const auto texts = doc.is_object() ? doc.find("texts") : doc.end();
    if (texts == doc.end() || !texts->is_object()) {
        engine::Log::Error("strings: " + file.string() + ": needs an object \"texts\" of caption to text; the captions stay in English");
        return table;
    }
    for (const auto& [english, shown] : texts->items()) {
        if (!shown.is_string()) {
            engine::Log::Error("strings: " + file.string() + ": texts.\"" + english + "\" is not a text; it stays in English");
            continue;
        }
        table.texts.emplace(english, shown.get<std::string>());
    }
    return table;
}

Table& Current() {
    auto& table = Loaded();
    if (!table) table = Read(Strings::DefaultPath());
    return *table;
}

const bool registered = engine::StaticResets::Add(&Strings::ResetStatics);
} // namespace

std::string Strings::Text(std::string_view english) {
    // Numbers and the game's own fixed texts ("0.00/秒", "关卡 1") are not captions.
    bool caption = false;
    for (char c : english) caption = caption || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!caption) return std::string(english);
    Table& table = Current();
    if (auto found = table.texts.find(english); found != table.texts.end()) return found->second;
    table.missing.emplace(english);
    return std::string(english);
}

void Strings::Load(const std::filesystem::path& file) { Loaded() = Read(file); }

const std::set<std::string, std::less<>>& Strings::Missing() { return Current().missing; }

std::filesystem::path Strings::DefaultPath() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return std::filesystem::path(dir) / "strings.json";
    return std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content" / "strings.json";
}

// The table is kept across restarts of a run: it cannot change while the game runs, only the
// captions noted as missing start over.
void Strings::ResetStatics() {
    if (auto& table = Loaded()) table->missing.clear();
}

} // namespace content
