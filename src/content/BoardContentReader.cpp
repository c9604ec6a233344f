#include "content/BoardContentReader.h"

#include <cmath>
#include <sstream>

namespace {
std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

void BoardContentReader::Fail(const std::string& why) const {
    throw BoardContentError(std::string(file_) + ": " + (path_.empty() ? std::string("(top level)") : path_) + ": " + why);
}

bool BoardContentReader::Has(const std::string& name) const { return node_->is_object() && node_->contains(name); }

BoardContentReader BoardContentReader::Field(const std::string& name) const {
    std::string sub = path_.empty() ? name : path_ + "." + name;
    if (!node_->is_object()) Fail("must be an object");
    auto it = node_->find(name);
    if (it == node_->end()) BoardContentReader(*node_, file_, sub).Fail("is missing");
    return BoardContentReader(*it, file_, std::move(sub));
}

BoardContentReader BoardContentReader::Element(std::size_t index) const {
    if (!node_->is_array() || index >= node_->size()) Fail("has no entry " + std::to_string(index));
    return BoardContentReader((*node_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

std::size_t BoardContentReader::Size() const {
    if (!node_->is_array()) Fail("must be a list");
    return node_->size();
}

float BoardContentReader::Float() const {
    if (!node_->is_number()) Fail("must be a number");
    double v = node_->get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38) Fail("must be a finite single-precision number");
    return static_cast<float>(v);
}

int BoardContentReader::Int() const {
    if (!node_->is_number_integer()) Fail("must be a whole number");
    auto v = node_->get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) Fail("is out of range");
    return static_cast<int>(v);
}

bool BoardContentReader::Bool() const {
    if (!node_->is_boolean()) Fail("must be true or false");
    return node_->get<bool>();
}

std::string BoardContentReader::String() const {
    if (!node_->is_string()) Fail("must be a text");
    return node_->get<std::string>();
}

engine::Color BoardContentReader::Colour() const {
    std::size_t n = Size();
    if (n != 3 && n != 4) Fail("must list 3 or 4 components (red, green, blue, alpha)");
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < n; ++i) c[i] = Element(i).FloatIn(0, 1);
    return {c[0], c[1], c[2], c[3]};
}

engine::Vector3 BoardContentReader::Vector() const {
    if (Size() != 3) Fail("must list 3 components (x, y, z)");
    return {Element(0).Float(), Element(1).Float(), Element(2).Float()};
}

float BoardContentReader::FloatIn(float lo, float hi) const {
    float v = Float();
    if (v < lo || v > hi) Fail("must be between " + Show(lo) + " and " + Show(hi) + " (is " + Show(v) + ")");
    return v;
}

float BoardContentReader::Positive() const {
    float v = Float();
    if (!(v > 0)) Fail("must be greater than 0 (is " + Show(v) + ")");
    return v;
}
