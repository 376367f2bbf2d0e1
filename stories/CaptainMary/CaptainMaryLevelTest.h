#pragma once
// The level fixture of the story CaptainMary.
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "platform/standins/StandInAttribution.h"
#include "testkit/LevelTest.h"

namespace marytest {

class CaptainMaryLevelTest : public testkit::LevelTestOf<game::Story::CaptainMary> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired, its start events sent) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // The registered solution, for a level that takes longer than a plain play allows.
    void SolveWithin(float limit) {
        const std::string* solution = content::SolutionOf(scene_);
        ASSERT_NE(solution, nullptr) << scene_;
        Play(*solution, limit);
    }
    // The tick or the cross comes about `delay` seconds from now (a drag's contact may come a
    // little before its release), and not clearly before.
    testing::AssertionResult EffectAfter(float delay) {
        constexpr float kSlack = 0.25f;
        if (delay > kSlack && EffectCame(delay - kSlack))
            return testing::AssertionFailure() << "it came before " << delay << " s";
        if (!EffectCame(delay > kSlack ? 2.0f * kSlack : delay + kSlack))
            return testing::AssertionFailure() << "nothing " << delay << " s on";
        return testing::AssertionSuccess();
    }
    // The attempt has just been decided: its tick or cross comes `delay` later, not before.
    testing::AssertionResult EffectAfterDecision(float delay) {
        if (AttemptOutcome() == Outcome::Open) return testing::AssertionFailure() << "nothing decided";
        if (delay > 0.1f && EffectCame(delay - 0.1f)) return testing::AssertionFailure() << "came early";
        if (!EffectCame(0.2f)) return testing::AssertionFailure() << "did not come after " << delay << " s";
        return testing::AssertionSuccess();
    }
    // How often a clip has started since the harness started; whether it plays now.
    int Played(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip); }
    bool Playing(const char* clip) { return h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying(clip); }
    // How often an analytics event was sent.
    int SentCount(const std::string& event) {
        int n = 0;
        for (const std::string& e : h.AnalyticsEvents()) n += e == event ? 1 : 0;
        return n;
    }
    // The attribution events' tokens, in order.
    std::vector<std::string> AttributionTokens() {
        std::vector<std::string> tokens;
        for (const auto& e : h.attribution().events()) tokens.push_back(e.token);
        return tokens;
    }
    // The picture of an element is drawn (its image switched on).
    bool Drawn(const char* name) { return h.Get(name).GetComponent<engine::Image>()->enabled(); }
    // The name of the picture an element shows.
    std::string SpriteOf(const char* name) { return h.Get(name).GetComponent<engine::Image>()->sprite().name(); }
    // An element's own z angle, -180..180.
    float AngleOf(const char* name) {
        const float z = Rect(name).localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

}  // namespace marytest
