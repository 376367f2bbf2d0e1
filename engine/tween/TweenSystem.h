#pragma once
// Advances every running tween once per frame in PostUpdate (after routines, before LateUpdate),
// in creation order, on game time or real time as each tween asks. Tweens made while the system
// runs them (from callbacks) start with the next frame. Created on first use.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenSystem final : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The current engine's system (made on first use).
    static TweenSystem& Current();

    void PostUpdate() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Tweens that run on their own (sequences count once), ended ones left out.
    int activeCount() const;
    // Calls f for each active tween running on its own, on a snapshot (f may kill or add tweens).
    void ForEachActive(const std::function<void(detail::TweenCore&)>& f);

private:
    void Sweep();

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;
};

}  // namespace engine
