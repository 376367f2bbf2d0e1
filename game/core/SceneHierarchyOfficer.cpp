/*
 * Keeps a one-step scene history and lets a back button return along it. The back step loads the
 * previous scene only when scenesToGetBack lists it.
 */
#include "game/core/SceneHierarchyOfficer.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace game {

void SceneHierarchyOfficer::OpenAScene(const std::string& sceneName) {
    // Opening A and then B leaves A as previous; the first scene opened leaves it empty.
    if (!currentScene.empty()) previousScene = currentScene;
    currentScene = sceneName;
}

void SceneHierarchyOfficer::GetBackSceneWithBackButton() {
    backButtonAvailable = false;
    if (std::find(scenesToGetBack.begin(), scenesToGetBack.end(), previousScene) != scenesToGetBack.end())
        GameManager::LoadSceneAsync(previousScene);
}

void SceneHierarchyOfficer::SceneOpenedProcess(Scene, LoadSceneMode) { backButtonAvailable = true; }

void SceneHierarchyOfficer::Start() {
    // The listener captures this, so it is tied to the component's life token.
    SceneManager::sceneLoaded().AddListener([this](Scene s, LoadSceneMode m) { SceneOpenedProcess(s, m); },
                                            {.owner = lifeToken()});
}

}  // namespace game
