#include "content/scenes/Startup.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace content {

namespace {

using namespace engine;

// Stands in for the start-up screens until the game's own land: after a short wait it loads
// the next scene additively and unloads its own.
class MoveOn : public Behaviour {
public:
    std::string next;
    float wait = 0.5f;

    void Start() override { StartCoroutine(Go()); }

private:
    Routine Go() {
        co_await WaitForSecondsRealtime{wait};
        Scene own = gameObject()->scene();
        auto load = SceneManager::LoadSceneAsync(next, LoadSceneMode::Additive);
        co_await load;
        SceneManager::SetActiveScene(SceneManager::GetSceneByName(next));
        (void)SceneManager::UnloadSceneAsync(own);
    }
};

void Placeholder(const char* name, const char* next) {
    auto* go = GameObject::Create(name);
    if (next) {
        auto* step = go->AddComponent<MoveOn>();
        step->next = next;
    }
}

}  // namespace

void RegisterStartupScenes(SceneRegistry& registry) {
    registry.Register("SplashScene", [] { Placeholder("Splash", "InitializeScene"); });
    registry.Register("InitializeScene", [] { Placeholder("Initializer", "StartScreen"); });
    registry.Register("StartScreen", [] { Placeholder("StartScreenRoot", nullptr); });
}

}  // namespace content
