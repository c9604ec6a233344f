/*
 * Gives a scene its display name and its root objects, which it owns and reports to the current
 * engine as they are made.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

Scene::Scene(std::string path, int buildIndex, int handle)
    : path_(std::move(path)), buildIndex_(buildIndex), handle_(handle) {}

Scene::~Scene() = default;

std::string Scene::name() const {
    std::string n = path_;
    // Folders are cut first, so a dot in a folder name does no harm: "a.b/Main.x" gives "Main".
    if (auto slash = n.find_last_of('/'); slash != std::string::npos) n = n.substr(slash + 1);
    if (auto dot = n.find_last_of('.'); dot != std::string::npos) n = n.substr(0, dot);
    return n;
}

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(std::move(name), this));
    GameObject& go = *roots_.back();
    Engine::Current().OnObjectCreated(go);
    return go;
}

} // namespace engine
