/*
 * Encode sorts the entries, writes them as JSON, compresses that, and wraps the result in prefix,
 * version, Base64 and checksum. Decode undoes the steps in reverse, from the cheapest check to the
 * dearest: length, prefix and version, checksum, Base64, bounded unpacking, nesting depth, and
 * then the entries themselves. The helpers on the reading side report a refusal by throwing
 * Failure, which Decode turns into a reason and a kind, so no half-read list of entries reaches
 * the caller.
 */
#include "platform/store/SaveText.h"

#include "platform/store/Base64.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace engine {
namespace {

using Json = nlohmann::json;

// Thrown by the reading helpers and caught in Decode. The kind defaults to Damaged, so just the
// checks that mean something else have to name one.
struct Failure {
    std::string reason;
    SaveText::Refusal kind = SaveText::Refusal::Damaged;
};

std::uint32_t Crc32(std::string_view text) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::string Hex8(std::uint32_t v) {
    char buffer[9];
    // Zero-padded and lower case, because decoding compares text and insists on exactly eight such
    // digits: 0x1f gives 0000001f. The ninth byte of the buffer holds the terminator.
    std::snprintf(buffer, sizeof buffer, "%08x", v);
    return buffer;
}

std::vector<std::uint8_t> Compress(std::string_view json) {
    // compressBound gives the worst case for this input. compress2 then overwrites size with the
    // length really used, and the resize below cuts the buffer to it.
    uLongf size = compressBound(static_cast<uLong>(json.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(json.data()), static_cast<uLong>(json.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the save");
    out.resize(size);
    return out;
}

// Unpacks in slices and stops as soon as the output passes the bound, so a crafted stream that
// would unpack to gigabytes costs no more than the bound.
std::string InflateBounded(const std::vector<std::uint8_t>& packed, std::size_t limit) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw Failure{"the game could not start unpacking it"};
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char slice[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(slice);
        z.avail_out = sizeof slice;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // avail_out is what inflate left unused of the slice, so the difference is what this round
        // produced. As the bound is checked after every slice, the output passes it by at most one
        // slice, 16384 bytes.
        out.append(slice, sizeof slice - z.avail_out);
        if (out.size() > limit) {
            inflateEnd(&z);
            throw Failure{"it unpacks to more than " + std::to_string(limit >> 20) + " MiB, far more than any save"};
        }
        // With no input left and room still in the slice, another call could make no progress. A
        // full slice is different, as inflate may hold more output, so the loop goes on.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break; // input ended early
    }
    // Bytes left over after the end of the stream count as damage too.
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
    // Has to come before the throw, since nothing else releases the stream's memory.
    inflateEnd(&z);
    if (!whole) throw Failure{"the text is damaged: its packed data does not unpack"};
    return out;
}

// Deepest nesting of arrays and objects, counted before parsing so a text of a million brackets
// never reaches the parser.
int NestingDepth(std::string_view json) {
    // Brackets inside strings do not count, and an escaped quote does not end a string, so
    // {"a":"[["} has depth 1. The documents Encode writes have depth 3: the object, its list, and
    // an entry.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : json) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

Json FloatToJson(float f) {
    // JSON has no literals for these values, so they are written as words that ReadValue turns
    // back. Finite floats widen to double without loss and narrow back to the same float.
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

Json EntryToJson(const std::string& key, const PrefValue& value) {
    Json e = Json::object();
    e["key"] = key;
    switch (KindOf(value)) {
    case PrefKind::Int: e["type"] = "int"; e["value"] = std::get<std::int32_t>(value); break;
    case PrefKind::Float: e["type"] = "float"; e["value"] = FloatToJson(std::get<float>(value)); break;
    case PrefKind::String: e["type"] = "string"; e["value"] = std::get<std::string>(value); break;
    }
    return e;
}

PrefValue ReadValue(const Json& e, const std::string& key) {
    // The presence checks come first because indexing a const JSON object with an absent key is
    // undefined behaviour.
    const Json* type = e.contains("type") ? &e["type"] : nullptr;
    const Json* value = e.contains("value") ? &e["value"] : nullptr;
    const std::string where = "entry \"" + key + "\"";
    if (!type || !type->is_string()) throw Failure{where + " has no type"};
    if (!value) throw Failure{where + " has no value"};
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "int") {
        if (!value->is_number_integer()) throw Failure{where + " is an int entry but its value is not a whole number"};
        // The parser keeps every non-negative whole number as unsigned.
        const bool fits = value->is_number_unsigned()
                              ? value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                              : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min();
        if (!fits)
            throw Failure{where + " is an int entry but its value does not fit 32 bits"};
        return static_cast<std::int32_t>(value->get<std::int64_t>());
    }
    if (t == "float") {
        if (value->is_string()) {
            const std::string& s = value->get_ref<const std::string&>();
            if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
            if (s == "inf") return std::numeric_limits<float>::infinity();
            if (s == "-inf") return -std::numeric_limits<float>::infinity();
        }
        // Any other word ends up here and is refused. Whole numbers pass, so a float entry may be
        // written as 5.
        if (!value->is_number()) throw Failure{where + " is a float entry but its value is not a number"};
        const double d = value->get<double>();
        // Checked before the cast, because converting a double beyond the float range is
        // undefined: 1e39 is refused.
        if (std::fabs(d) > std::numeric_limits<float>::max()) throw Failure{where + " is a float entry out of range"};
        return static_cast<float>(d);
    }
    if (t == "string") {
        if (!value->is_string()) throw Failure{where + " is a string entry but its value is not text"};
        return value->get<std::string>();
    }
    throw Failure{where + " has the unknown type \"" + t + "\""};
}

PrefEntries ReadEntries(const std::string& text) {
    if (NestingDepth(text) > SaveText::kMaxJsonDepth) throw Failure{"its contents are nested too deeply to be a save"};
    // With exceptions switched off, bad JSON comes back as a discarded value. A parser exception
    // would not be a Failure and would pass straight through Decode.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw Failure{"its contents are not readable JSON"};
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array())
        throw Failure{"its contents hold no list of entries"};
    const Json& list = doc["entries"];
    if (list.size() > SaveText::kMaxEntries) throw Failure{"it holds more entries than any save"};
    PrefEntries entries;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        // The order of these tests matters, as each relies on the one before it. The message
        // counts entries from 1.
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || e["key"].get_ref<const std::string&>().empty())
            throw Failure{"entry " + std::to_string(i + 1) + " has no key"};
        std::string key = e["key"].get<std::string>();
        // A repeated key is refused because otherwise the later value would silently replace the
        // earlier one on import.
        if (!seen.insert(key).second) throw Failure{"the key \"" + key + "\" appears twice"};
        PrefValue value = ReadValue(e, key);
        entries.emplace_back(std::move(key), std::move(value));
    }
    return entries;
}

// The version number after the prefix, up to the first ':'.
int ReadVersion(std::string_view text) {
    if (!text.starts_with(SaveText::kPrefix))
        throw Failure{"this is not an Extruder save (it should start with \"" + std::string(SaveText::kPrefix) + "\")",
                      SaveText::Refusal::NotASave};
    const std::string_view rest = text.substr(SaveText::kPrefix.size());
    int version = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), version);
    // A number too large for int sets ec. The end is compared before it is dereferenced, because a
    // string_view has no terminator to stop at. Version 0 and negative numbers are refused.
    if (ec != std::errc{} || end == rest.data() || end == rest.data() + rest.size() || *end != ':' || version < 1)
        throw Failure{"this is not an Extruder save (no format version after \"" + std::string(SaveText::kPrefix) + "\")",
                      SaveText::Refusal::NotASave};
    return version;
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

PrefEntries DecodeOrThrow(std::string_view text) {
    text = Trim(text);
    if (text.empty()) throw Failure{"the text is empty", SaveText::Refusal::NotASave};
    if (text.size() > SaveText::kMaxTextBytes) throw Failure{"the text is far longer than any save"};
    const int version = ReadVersion(text);
    // Decided before the checksum is looked at, so a later format may change everything after the
    // version number and still get the message about a newer game.
    if (version > SaveText::kVersion)
        throw Failure{"this save was made by a newer version of the game (save format " + std::to_string(version) +
                      "; this game reads format " + std::to_string(SaveText::kVersion) + " and older)",
                      SaveText::Refusal::NewerVersion};
    // Base64 text contains no colon, so the last one in a whole save stands just before the
    // checksum.
    const std::size_t lastColon = text.rfind(':');
    const std::string_view sum = text.substr(lastColon + 1);
    const std::string_view signedPart = text.substr(0, lastColon);
    const bool hex = sum.size() == 8 && std::all_of(sum.begin(), sum.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
    // The second test catches a text that lost its checksum but whose data looks like one. In
    // extruder-save-v1:deadbeef the last colon is the one after the version, which leaves no colon
    // in the part before it.
    if (!hex || signedPart.find(':') == std::string_view::npos)
        throw Failure{"the text is cut short or damaged: its checksum at the end is missing"};
    if (Hex8(Crc32(signedPart)) != sum)
        throw Failure{"the text is damaged: its checksum does not match (a character is changed or missing)"};
    const auto packed = Base64Decode(signedPart.substr(signedPart.find(':') + 1));
    if (!packed) throw Failure{"the text is damaged: its data is not Base64"};
    return ReadEntries(InflateBounded(*packed, SaveText::kMaxJsonBytes));
}

} // namespace

std::string SaveText::Encode(PrefEntries entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json list = Json::array();
    for (const auto& [key, value] : entries) list.push_back(EntryToJson(key, value));
    Json doc = Json::object();
    doc["entries"] = std::move(list);
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // handler would throw.
    return FromJson(doc.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string SaveText::FromJson(std::string_view json) { return FromPacked(Compress(json)); }

std::string SaveText::FromPacked(const std::vector<std::uint8_t>& packed) {
    std::string text = std::string(kPrefix) + std::to_string(kVersion) + ":" + Base64Encode(packed);
    // The checksum covers prefix, version and data but not the colon that follows them, which is
    // exactly the part DecodeOrThrow cuts out to compare.
    return text + ":" + Hex8(Crc32(text));
}

SaveText::Decoded SaveText::Decode(std::string_view text) {
    try {
        return {DecodeOrThrow(text), {}};
    } catch (const Failure& f) {
        return {std::nullopt, f.reason, f.kind};
    }
}

} // namespace engine
