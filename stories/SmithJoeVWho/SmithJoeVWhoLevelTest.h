#pragma once
// The level fixture of the story SmithJoeVWho: the actor levels' fixture with the story's few
// extra looks.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace sjvtest {

class SmithJoeVWhoLevelTest : public agentbubbatest::ActorLevelTest<game::Story::SmithJoeVWho> {
protected:
    // The object's own picture is switched on.
    bool PictureOn(const char* name) {
        auto* image = h.Get(name).GetComponent<engine::Image>();
        return image && image->enabled();
    }
    // The level is lost by now and its cross comes about `delay` seconds later (the move that lost
    // may have ended a few frames after the loss).
    testing::AssertionResult LostWithCrossSoonAfter(float delay) {
        if (!Lost(0.0f)) return testing::AssertionFailure() << "not lost";
        if (EffectCame(delay - 0.15f)) return testing::AssertionFailure() << "the cross came before " << delay << " s";
        if (!EffectCame(0.3f)) return testing::AssertionFailure() << "no cross " << delay << " s after the loss";
        return testing::AssertionSuccess();
    }
    float Alpha(const char* name) { return h.Get(name).GetComponent<engine::Image>()->color().a; }
};

}  // namespace sjvtest
