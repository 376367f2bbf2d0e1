#pragma once
// The level fixture of the story PromDates.
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "testkit/LevelTest.h"

namespace promdatestest {

class PromDatesLevelTest : public testkit::LevelTestOf<game::Story::PromDates> {
protected:
    // Opens the level and runs its first frame, so that the level has started (its listeners
    // wired) before a test looks or moves.
    void Open(int index) {
        LevelTestOf::Open(index);
        h.Step();
    }
    // An element's world position in x and y.
    engine::Vector2 World(const char* name) {
        const engine::Vector3 p = h.Get(name).transform()->position();
        return {p.x, p.y};
    }
    // Puts a dragged thing straight onto a target and runs a frame, so that timings can be
    // measured from the contact (a scripted drag goes on after it).
    void Drop(const char* name, const char* target) {
        h.Get(name).transform()->SetPosition(h.Get(target).transform()->position());
        h.Step();
    }
    // How many log lines say exactly this.
    int Logged(std::string_view line) {
        int n = 0;
        for (const base::LogEntry& e : h.log().Entries())
            if (e.message == line) ++n;
        return n;
    }
};

}  // namespace promdatestest
