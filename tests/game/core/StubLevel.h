#pragma once
// A stand-in level scene for tests of the level flow: a LevelBase the test wins or fails.
#include <string>

#include "engine/core/Find.h"
#include "game/core/LevelBase.h"
#include "testkit/GameHarness.h"

namespace gametest {

class StubLevel : public game::LevelBase {
public:
    void WinNow(float delay = 0.0f) { Win(nullptr, delay); }
    void WinAt(engine::Transform* target, float delay = 0.0f) { Win(target, delay); }
    void FailNow(float delay = 0.0f) { Res(delay); }
    static StubLevel* Find() { return engine::FindObjectOfType<StubLevel>(); }
};

// Registers a stub level under a scene name (replacing the content's scene for this run).
inline void RegisterStubLevel(testkit::GameHarness& h, const std::string& sceneName) {
    h.scenes().Register(sceneName, [] {
        auto* go = engine::GameObject::CreateUI("Level");
        go->AddComponent<StubLevel>();
    });
}

}  // namespace gametest
