#pragma once
// A template ("prefab"): a registered builder that makes an object tree. Copying a template
// (Engine::Instantiate) builds a new tree; the copy remembers the template's identity, which is
// what object pools key on.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)), id_(NextId()) {}

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    void Build(GameObject& root) const {
        if (build_) build_(root);
    }

private:
    static std::uint64_t NextId() {
        static std::uint64_t next = 0;
        return ++next;
    }
    std::string name_;
    Builder build_;
    std::uint64_t id_;
};

} // namespace engine
