#pragma once
// The level fixture of the story Emily.
#include <functional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/PopUpState.h"
#include "testkit/LevelTest.h"
#include "testkit/core/InputDriver.h"

namespace emilytest {

class EmilyLevelTest : public testkit::LevelTestOf<game::Story::Emily> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // Level 3 with the box open and a finger that has put the shears on the sheep's back and
    // rubbed it for `seconds`; the finger stays down.
    int ShearsOnTheSheep(float seconds) {
        Open(3);
        Play("tap BoxClosed\nwaitfor Shears\n");
        const int finger = h.input().Press("Shears");
        h.input().MoveTo(finger, {340, 1060}, 0.1f);
        h.input().MoveTo(finger, {440, 1060}, seconds);
        return finger;
    }
    // How often a clip has started since the harness started.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    // Fails the open level of type L by `fail` while a skip runs: the cross must come and go,
    // and the level must not be loaded again.
    template <class L>
    testing::AssertionResult CrossWithoutReloadDuringASkip(const std::function<void()>& fail) {
        engine::Ref<L> alive = &LevelOf<L>();
        game::PopUpState::skipInProgress = true;
        fail();
        const bool crossed = EffectCame(6.0f);
        engine::Ref<game::AutoDestroySelf> cross = Effect();
        h.RunUntil([&] { return !cross; }, 5.0f);
        h.Advance(1.0f);
        game::PopUpState::skipInProgress = false;
        if (!crossed) return testing::AssertionFailure() << "no cross";
        if (!alive) return testing::AssertionFailure() << "the level was loaded again";
        return testing::AssertionSuccess();
    }
};

}  // namespace emilytest
