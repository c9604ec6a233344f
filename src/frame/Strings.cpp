#include "frame/Strings.h"

#include "platform/core/CheckedJsonReader.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <unordered_map>

namespace Mirel::UI {
namespace {

using TextMap = std::map<std::string, std::string, std::less<>>;

struct Table {
    std::map<std::string, TextMap, std::less<>> languages;
    std::set<std::string, std::less<>> missing;
};

std::optional<Table>& Loaded() {
    static std::optional<Table> table;
    return table;
}

std::string& Current() {
    static std::string language = Strings::kEnglish;
    return language;
}

// Moves on at every change of what a key can read as; never starts over, so a text kept from
// before a restart is never taken for a current one.
std::uint64_t& Generation() {
    static std::uint64_t generation = 1;
    return generation;
}

void ReadLanguage(const std::filesystem::path& file, const std::string& code, const nlohmann::json& texts, Table& table) {
    if (!texts.is_object()) {
        engine::Log::Error("strings: " + file.string() + ": languages.\"" + code + "\" is not an object of key to text");
        return;
    }
    TextMap& into = table.languages[code];
    for (const auto& [key, shown] : texts.items()) {
        if (!shown.is_string()) {
            engine::Log::Error("strings: " + file.string() + ": languages.\"" + code + "\".\"" + key +
                               "\" is not a text; its key is shown");
            continue;
        }
        into.emplace(key, shown.get<std::string>());
    }
}

Table Read(const std::filesystem::path& file) {
    Table table;
    const engine::CheckedJson read = engine::CheckedJsonReader::ReadFile(file);
    if (!read) {
        engine::Log::Error("strings: " + read.error + "; the texts are shown by their keys");
        return table;
    }
    const nlohmann::json& doc = *read.document;
    const auto languages = doc.is_object() ? doc.find("languages") : doc.end();
    if (languages == doc.end() || !languages->is_object()) {
        engine::Log::Error("strings: " + file.string() +
                           ": needs an object \"languages\" of language to texts; the texts are shown by their keys");
        return table;
    }
    for (const auto& [code, texts] : languages->items()) ReadLanguage(file, code, texts, table);
    return table;
}

Table& Tables() {
    auto& table = Loaded();
    if (!table) table = Read(Strings::DefaultPath());
    return *table;
}

// The current language's texts by key, for the lookups of every frame: views of the table's
// entries, made again after each change of the language or the table. Null when the table has
// no such language.
using TextIndex = std::unordered_map<std::string_view, std::string_view>;

const TextIndex* CurrentIndex() {
    static TextIndex index;
    static const TextIndex* current = nullptr;
    static std::uint64_t madeAt = 0;
    if (madeAt != Generation()) {
        index.clear();
        current = nullptr;
        Table& table = Tables();
        if (auto language = table.languages.find(Current()); language != table.languages.end()) {
            for (const auto& [key, shown] : language->second) index.emplace(key, shown);
            current = &index;
        }
        madeAt = Generation();
    }
    return current;
}

bool HasLatinLetter(std::string_view text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

const bool registered = engine::StaticResets::Add(&Strings::ResetStatics);
} // namespace

// The text in the table, or the key itself; a view of either.
std::string_view Strings::Find(std::string_view key) {
    // Numbers and money ("0.00", "2.93B" comes as a number with its suffix, never as a key) are
    // not looked up: a key has a Latin letter and is not a number.
    if (!HasLatinLetter(key)) return key;
    if (const TextIndex* index = CurrentIndex())
        if (auto found = index->find(key); found != index->end()) return found->second;
    Tables().missing.emplace(key);
    return key;
}

std::string Strings::Text(std::string_view key) { return std::string(Find(key)); }

void Strings::TextInto(std::string_view key, std::string& out) { out.assign(Find(key)); }

std::string Strings::Format(std::string_view key, std::initializer_list<std::string_view> args) {
    std::string text;
    FillInto(Find(key), args, text);
    return text;
}

void Strings::FillInto(std::string_view shown, std::initializer_list<std::string_view> args, std::string& text) {
    text.assign(shown);
    std::size_t i = 0;
    char mark[24] = {'{'};
    for (std::string_view arg : args) {
        char* end = std::to_chars(mark + 1, mark + sizeof mark - 1, i++).ptr;
        *end++ = '}';
        const std::string_view written(mark, static_cast<std::size_t>(end - mark));
        if (const std::size_t at = text.find(written); at != std::string::npos) text.replace(at, written.size(), arg);
    }
}

void Strings::SetLanguage(std::string_view code) {
    Current() = code == kChinese ? kChinese : kEnglish;
    ++Generation();
}

std::uint64_t Strings::Version() { return Generation(); }

const std::string& Strings::Language() { return Current(); }

std::string Strings::LanguageOfLocale(const char* lcAll, const char* lang) {
    const char* locale = lcAll && *lcAll ? lcAll : lang;
    return locale && std::string_view(locale).starts_with("zh") ? kChinese : kEnglish;
}

std::string Strings::LanguageOfSystem() { return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LANG")); }

std::vector<std::string> Strings::Languages() {
    std::vector<std::string> codes;
    for (const auto& [code, texts] : Tables().languages) codes.push_back(code);
    return codes;
}

std::vector<std::string> Strings::Keys(std::string_view language) {
    std::vector<std::string> keys;
    const Table& table = Tables();
    if (auto found = table.languages.find(language); found != table.languages.end())
        for (const auto& [key, text] : found->second) keys.push_back(key);
    return keys;
}

void Strings::Load(const std::filesystem::path& file) {
    Loaded() = Read(file);
    ++Generation();
}

const std::set<std::string, std::less<>>& Strings::Missing() { return Tables().missing; }

std::filesystem::path Strings::DefaultPath() {
    if (const char* dir = std::getenv("EXTRUDER_CONTENT_DIR"); dir && *dir) return std::filesystem::path(dir) / "strings.json";
    return std::filesystem::path(EXTRUDER_SOURCE_DIR) / "content" / "strings.json";
}

// The table is kept across restarts of a run: it cannot change while the game runs, only the
// keys noted as missing start over. The language goes back to English until a start sets it.
void Strings::ResetStatics() {
    if (auto& table = Loaded()) table->missing.clear();
    Current() = kEnglish;
    ++Generation(); // a missing key is noted again at its next lookup
}

} // namespace Mirel::UI
