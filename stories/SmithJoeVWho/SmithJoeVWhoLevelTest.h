#pragma once
// The level fixture of the story SmithJoeVWho: the actor levels' fixture with the story's few
// extra looks.
#include "engine/core/GameObject.h"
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
    float Alpha(const char* name) { return h.Get(name).GetComponent<engine::Image>()->color().a; }
};

}  // namespace sjvtest
