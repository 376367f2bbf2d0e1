#pragma once
// The level fixture of the story HighSchool.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "base/Event.h"
#include "engine/core/Find.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/LevelBase.h"
#include "game/kit/DraggableItem.h"
#include "testkit/LevelTest.h"

namespace highschooltest {

class HighSchoolLevelTest : public testkit::LevelTestOf<game::Story::HighSchool> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start positions taken) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // An element's world position in x and y, as the levels measure.
    engine::Vector2 World(const char* name) {
        const engine::Vector3 p = h.Get(name).transform()->position();
        return {p.x, p.y};
    }
    // Puts an element at another's world position plus an offset in world units.
    void PlaceAt(const char* name, const char* target, engine::Vector2 offset = {}) {
        const engine::Vector2 p = World(target) + offset;
        h.Get(name).transform()->SetPosition({p.x, p.y, 0.0f});
    }
    // Lets go of a drag helper as a lifted finger would.
    void Release(const char* name) { h.Get(name).GetComponent<game::DraggableItem>()->OnPointerUp(nullptr); }
    // The cross came within `limit`, and when it had gone (3 s) the same level object still
    // runs in the same scene: no reload, no level-failed event, the attempt still open.
    testing::AssertionResult ResetInPlace(float limit = 6.0f) {
        engine::Ref<game::LevelBase> level = engine::FindObjectOfType<game::LevelBase>();
        int failed = 0;
        const auto id = game::LevelBase::OnLevelFailed().AddListener([&failed](int) { ++failed; });
        struct Unhook {
            base::ListenerId id;
            ~Unhook() { game::LevelBase::OnLevelFailed().RemoveListener(id); }
        } unhook{id};
        if (!EffectCame(limit)) return testing::AssertionFailure() << "no cross came";
        engine::Ref<game::AutoDestroySelf> cross = Effect();
        if (!h.RunUntil([&] { return !cross; }, 3.5f)) return testing::AssertionFailure() << "the cross stays";
        h.Step();
        if (!level) return testing::AssertionFailure() << "the level was reloaded";
        if (failed) return testing::AssertionFailure() << "a level-failed event was raised";
        if (AttemptOutcome() != Outcome::Open) return testing::AssertionFailure() << "the attempt was decided";
        return testing::AssertionSuccess();
    }
};

}  // namespace highschooltest
