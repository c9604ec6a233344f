#pragma once
// Reads typed fields out of a parsed content file and keeps the path of the field being read
// ("maps[2].rings[1].radius"), so that every refusal names the file and the field. A bad field
// throws BoardContentError; BoardContent::Parse catches it at its boundary.

#include "platform/core/Math.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

class BoardContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BoardContentReader {
public:
    // Neither the node nor the file's name is copied: both outlive every reader of the document.
    BoardContentReader(const nlohmann::json& node, std::string_view file, std::string path = {})
        : node_(&node), file_(file), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const nlohmann::json& node() const { return *node_; }

    BoardContentReader Field(const std::string& name) const;
    bool Has(const std::string& name) const;
    BoardContentReader Element(std::size_t index) const;
    // The number of entries of an array field; refuses anything else.
    std::size_t Size() const;

    float Float() const;
    int Int() const;
    bool Bool() const;
    std::string String() const;
    engine::Color Colour() const;
    engine::Vector3 Vector() const;

    // Value checks that name this field.
    float FloatIn(float lo, float hi) const;
    float Positive() const;

    [[noreturn]] void Fail(const std::string& why) const;

private:
    const nlohmann::json* node_;
    std::string_view file_;
    std::string path_;
};
