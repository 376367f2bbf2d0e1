#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/tween/TweenCore.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

TweenSystem::~TweenSystem() {
    for (auto& t : active_) {
        if (!t->killed) t->KillSilently();
        t->ReleaseCallbacks();
    }
}

TweenSystem& TweenSystem::Current() { return Engine::Current().GetSystem<TweenSystem>(); }

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) { active_.push_back(std::move(tween)); }

void TweenSystem::PostUpdate() {
    Sweep();
    const TimeState& time = engine_.time();
    // Tweens added meanwhile sit past `count` and wait for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list only grows during the pass, so the tween stays owned by it.
        detail::TweenCore* t = active_[i].get();
        if (t->killed || t->nested) continue;
        t->Update(t->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    }
    Sweep();
}

// Callbacks are released only here, between passes, never while one of them may be running.
void TweenSystem::Sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        detail::TweenCore& t = *active_[i];
        if (!t.killed && !t.nested) {
            if (kept != i) active_[kept] = std::move(active_[i]);
            ++kept;
        } else if (t.killed) {
            t.ReleaseCallbacks();
        }
    }
    active_.resize(kept);
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                          [](const auto& t) { return !t->killed && !t->nested; }));
}

void TweenSystem::ForEachActive(const std::function<void(detail::TweenCore&)>& f) {
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot;
    snapshot.reserve(active_.size());
    for (const auto& t : active_)
        if (!t->killed && !t->nested) snapshot.push_back(t);
    for (const auto& t : snapshot)
        if (!t->killed && !t->nested) f(*t);
}

}  // namespace engine
