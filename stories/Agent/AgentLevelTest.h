#pragma once
// The level fixture of the story Agent. The story's list has no level 3: from its third entry
// on, a level's number is one more than its place in the list, so tests open a level by its
// number (its scene's name) and the fixture finds its place.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Strings.h"
#include "testkit/LevelTest.h"

namespace agenttest {

class AgentLevelTest : public testkit::LevelTestOf<game::Story::Agent> {
protected:
    // The place of level `number` in the story's list (0 when the list does not name it).
    static int IndexOf(int number) {
        const auto& ids = game::Strings::levels().at(game::Story::Agent);
        auto it = std::find(ids.begin(), ids.end(), number);
        return it == ids.end() ? 0 : static_cast<int>(it - ids.begin());
    }
    // Opens the scene "Agent<number>" through the game's level opening and runs its first frame,
    // so that the level has started (its listeners wired) before a test looks or moves.
    void Open(int number) {
        const int index = IndexOf(number);
        ASSERT_GT(index, 0) << "the list names no Agent" << number;
        scene_ = "Agent" + std::to_string(number);
        ASSERT_TRUE(h.OpenLevel(story_, index)) << scene_ << " did not open";
        ASSERT_EQ(h.ActiveSceneName(), scene_);
        h.Step();
    }
    // How often a clip has started since the harness started; whether some source sounds it now.
    int Played(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Sounding(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
};

}  // namespace agenttest
