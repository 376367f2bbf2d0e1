#pragma once
// Updates live animators, then live legacy players, after LateUpdate, in the order they went
// live, on game time.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}

    void PostLateUpdate() override;

private:
    friend class Animator;
    friend class Animation;
    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);
    template <class T>
    static void TickAll(std::vector<Ref<T>>& list, float deltaTime);

    Engine& engine_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
