#pragma once
// The level fixture of the story HighSchool.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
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
    // The cross shows, then goes, and the level's scene is still the one that was open (an
    // in-place reset: no reload).
    testing::AssertionResult ResetInPlace(float limit = 6.0f) {
        const std::string scene = h.ActiveSceneName();
        if (!EffectCame(limit)) return testing::AssertionFailure() << "no cross came";
        if (Outcome::Open != AttemptOutcome()) return testing::AssertionFailure() << "the attempt was decided";
        h.Advance(3.1f);
        if (Effect()) return testing::AssertionFailure() << "the cross is still there";
        if (h.ActiveSceneName() != scene) return testing::AssertionFailure() << "the scene changed";
        return testing::AssertionSuccess();
    }
};

}  // namespace highschooltest
