#pragma once
// The fixture of the story SmithJoeVWho's levels from 11 on: the actor levels' fixture with the
// looks these levels check (whether a picture draws, where an object is, who its parent is).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace vwhotest {

class EscapeLevelTest : public sjvtest::SmithJoeVWhoLevelTest {
protected:
    // The object's own picture draws (it is shown and its image is on).
    bool Drawn(const char* name) { return Shown(name) && PictureOn(name); }
    bool ChildOf(const char* child, const char* parent) {
        return h.Get(child).transform()->parent() == h.Get(parent).transform();
    }
    // Runs until the object is shown; the seconds it took, or a negative number.
    float SecondsUntilShown(const char* name, float limit) {
        const float from = engine::Time::time();
        if (!h.RunUntil([&] { return Shown(name); }, limit)) return -1.0f;
        return engine::Time::time() - from;
    }
    // Runs until the level is won (the win call; the tick follows 1.5 s later); the seconds it
    // took, or a negative number.
    float SecondsUntilWon(float limit) {
        const float from = engine::Time::time();
        if (!h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, limit)) return -1.0f;
        return engine::Time::time() - from;
    }
    // Runs until the tick or cross; the seconds it took, or a negative number.
    float SecondsUntilEffect(float limit) {
        const float from = engine::Time::time();
        if (!EffectCame(limit)) return -1.0f;
        return engine::Time::time() - from;
    }
};

}  // namespace vwhotest
