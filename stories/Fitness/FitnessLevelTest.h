#pragma once
// The level fixture of the story Fitness.
#include <string>

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "testkit/LevelTest.h"

namespace fitnesstest {

class FitnessLevelTest : public testkit::LevelTestOf<game::Story::Fitness> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start event sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // Opens level `index` with another scene of it (a second script of the level) in place of
    // the one its list names, so that its win and its reload go the game's way.
    void OpenAs(int index, const std::string& scene) {
        LevelTestOf::Open(index);
        h.LoadScene(scene);
        scene_ = scene;
        h.Step();
    }
    // How often a clip has started since the harness started; whether it plays now.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Playing(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    // Errors and exceptions logged since the harness started (a level's hook that threw is
    // logged and the frame goes on).
    int Errors() {
        int errors = 0;
        for (const base::LogEntry& e : h.log().Entries())
            if (e.level == base::LogLevel::Error || e.level == base::LogLevel::Exception) ++errors;
        return errors;
    }
    // The y of an element's size (a platform's height).
    float HeightOf(const char* name) { return Rect(name).sizeDelta().y; }
    // An element's own z angle, -180..180.
    float AngleOf(const char* name) {
        const float z = Rect(name).localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

}  // namespace fitnesstest
