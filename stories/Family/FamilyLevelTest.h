#pragma once
// The level fixture of the story Family.
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/PopUpState.h"
#include "testkit/LevelTest.h"

namespace familytest {

class FamilyLevelTest : public testkit::LevelTestOf<game::Story::Family> {
protected:
    ~FamilyLevelTest() override { game::PopUpState::skipInProgress = false; }
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started; whether it plays now.
    int Played(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Playing(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    // The level's own fail during a skip: the cross comes and goes, and the scene is not loaded
    // again (the level object that failed is still there). `fail` makes the level fail.
    template <class L, class Fail>
    testing::AssertionResult FailDuringASkipStays(Fail fail, float crossWithin) {
        engine::Ref<L> alive = &LevelOf<L>();
        game::PopUpState::skipInProgress = true;
        fail();
        if (!EffectCame(crossWithin)) return testing::AssertionFailure() << "no cross";
        engine::Ref<game::AutoDestroySelf> cross = Effect();
        if (!h.RunUntil([&] { return !cross; }, 5.0f)) return testing::AssertionFailure() << "the cross stays";
        h.Advance(1.0f);
        game::PopUpState::skipInProgress = false;
        if (!alive) return testing::AssertionFailure() << "the level was loaded again";
        return testing::AssertionSuccess();
    }
};

}  // namespace familytest
