#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A value handle to a loaded (or once loaded) scene; invalid handles read as empty.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
