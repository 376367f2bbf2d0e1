#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "game/Prelude.h"

namespace game {

// Remembers the current and the previous scene loaded through the game's scene loader.
class SceneHierarchyOfficer : public Behaviour {
public:
    std::string currentScene;
    std::string previousScene;
    std::vector<std::string> scenesToGetBack;
    bool backButtonAvailable = true;

    void OpenAScene(const std::string& sceneName);
    // Bound to a back button by scene data.
    void GetBackSceneWithBackButton();
    void SceneOpenedProcess(Scene scene, LoadSceneMode mode);

protected:
    void Start() override;
};

}  // namespace game
