#pragma once
// The level fixture of the Virus pack. No story's list names a Virus scene, so a test opens it
// by its scene name as the current level of a story, as the puzzle library's levels are opened.
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleTest.h"

namespace virustest {

class VirusLevelTest : public puzzletest::PuzzleTest {
protected:
    // Opens the scene "Virus<index>" and runs a first frame, so that the level has started (its
    // listeners wired) before a test looks or moves.
    void Open(int index) {
        OpenScene("Virus" + std::to_string(index));
        h.Step();
    }
    // How often a clip has started since the harness started.
    int Played(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    // Some source sounds the clip now.
    bool Sounding(std::string_view clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
};

}  // namespace virustest
