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
#include "engine/ui/Text.h"
#include "testkit/GameHarness.h"

namespace puzzletest {

// The active object of that name. One that is hidden or gone fails the test that asks (as the
// harness's Get does) rather than crashing the whole test program.
inline engine::GameObject& Active(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) throw std::runtime_error("no active object named '" + name + "'");
    return *go;
}

template <class C>
C& ActiveWith(const std::string& name) {
    C* c = Active(name).GetComponent<C>();
    if (!c) throw std::runtime_error("'" + name + "' has no such component");
    return *c;
}

// The sprite of the active picture of that name.
inline std::string SpriteOf(const std::string& name) { return ActiveWith<engine::Image>(name).sprite().name(); }
// Its alpha.
inline float AlphaOf(const std::string& name) { return ActiveWith<engine::Image>(name).color().a; }
// The text of the active text of that name.
inline std::string TextOf(const std::string& name) { return ActiveWith<engine::Text>(name).text(); }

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
