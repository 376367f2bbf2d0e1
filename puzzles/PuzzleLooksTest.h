#pragma once
// Small readers the puzzle tests share: what a picture shows, and a pass counted from a baseline
// (passes add up over the scenes one test opens).
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/GameHarness.h"

namespace puzzletest {

// The sprite of the active picture of that name.
inline std::string SpriteOf(const std::string& name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Image>()->sprite().name();
}

// Passed exactly once more than `before` (within 10 s, and still once a second later).
inline bool PassedOnceMore(testkit::GameHarness& h, const std::function<long()>& passes, long before) {
    if (!h.RunUntil([&] { return passes() > before; }, 10.0f)) return false;
    h.Advance(1.0f);
    return passes() == before + 1;
}

}  // namespace puzzletest
