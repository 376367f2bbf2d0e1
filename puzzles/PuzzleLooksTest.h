#pragma once
// Small readers the puzzle tests share: what a picture shows, and a pass counted from a baseline
// (passes add up over the scenes one test opens).
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "testkit/GameHarness.h"

namespace puzzletest {

// The sprite of the active picture of that name. A picture that is hidden or gone fails the test
// that asks (as the harness's Get does) rather than crashing the whole test program.
inline std::string SpriteOf(const std::string& name) {
    const engine::GameObject* go = engine::GameObject::Find(name);
    const engine::Image* image = go ? go->GetComponent<engine::Image>() : nullptr;
    if (!image) throw std::runtime_error("no active picture named '" + name + "'");
    return image->sprite().name();
}

// Passed exactly once more than `before` (within 10 s, and still once a second later).
inline bool PassedOnceMore(testkit::GameHarness& h, const std::function<long()>& passes, long before) {
    if (!h.RunUntil([&] { return passes() > before; }, 10.0f)) return false;
    h.Advance(1.0f);
    return passes() == before + 1;
}

// How often a clip was started so far.
inline int Plays(testkit::GameHarness& h, std::string_view clip) {
    return h.engine().GetSystem<engine::AudioSystem>().PlayCount(clip);
}

// The least and the most a value takes over the next frames (a bob, a wobble).
inline std::pair<float, float> RangeOver(testkit::GameHarness& h, int frames, const std::function<float()>& value) {
    float low = value(), high = low;
    for (int i = 0; i < frames; ++i) {
        h.Steps(1);
        low = std::min(low, value());
        high = std::max(high, value());
    }
    return {low, high};
}

// Registers `name` as the scene `of` with `change` made to it after it is built, before its
// objects start (a scene's tuning value set otherwise).
inline void RegisterVariant(testkit::GameHarness& h, const std::string& name, const std::string& of,
                            std::function<void()> change) {
    engine::SceneBuilder build = *h.scenes().Find(of);
    h.scenes().Register(name, [build, change] {
        build();
        change();
    });
}

// How many errors logged so far contain the text.
inline int ErrorsContaining(testkit::GameHarness& h, std::string_view text) {
    int n = 0;
    for (const base::LogEntry& e : h.log().Entries())
        n += e.level == base::LogLevel::Error && e.message.find(text) != std::string::npos;
    return n;
}

}  // namespace puzzletest
