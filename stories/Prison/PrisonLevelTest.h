#pragma once
// The level fixture of the story Prison.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "testkit/LevelTest.h"

namespace prisontest {

class PrisonLevelTest : public testkit::LevelTestOf<game::Story::Prison> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // How often a clip has started since the harness started; whether it plays now.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Playing(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    // Puts an element's centre at another's, in world space, and lets the physics see it.
    void PlaceOn(const char* name, const char* target) {
        h.Get(name).transform()->SetPosition(h.Get(target).transform()->position());
        h.Steps(2);
    }
    // Lets go of a drag helper as a lifted finger would.
    void Release(const char* name) { h.Get(name).GetComponent<game::DraggableItem>()->OnPointerUp(nullptr); }
};

}  // namespace prisontest
