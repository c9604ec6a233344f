#pragma once
// A loaded scene: its path in the build list and its root objects. Scenes are created and
// destroyed by the SceneManager; the game sees them through Scene* handles that stay valid while
// the scene is loaded.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string path, int buildIndex, int handle);
    ~Scene();

    const std::string& path() const { return path_; }
    // The file name of the path without folders and extension.
    std::string name() const;
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    std::string path_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
