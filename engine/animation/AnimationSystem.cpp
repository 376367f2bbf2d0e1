/*
 * Keeps the animators and the legacy players in two lists and ticks both in PostLateUpdate with
 * the same delta time, animators first. Entries are matched by object id, and adding one already
 * listed keeps its place in the order. Dead references are dropped at the start of a pass.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

namespace {
template <class T>
void AddAnimationOnce(std::vector<Ref<T>>& list, T* item) {
    for (const Ref<T>& r : list)
        if (r.id() == item->id()) return;
    list.emplace_back(item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.id() == item->id(); });
}
}  // namespace

// What goes live during the pass is updated from the next frame on.
template <class T>
void AnimationSystem::TickAll(std::vector<Ref<T>>& list, float deltaTime) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // Ticks run callbacks that may change the list, which would break a walk over the list itself.
    // An entry put out earlier in the pass fails the isLive check.
    const std::vector<Ref<T>> snapshot = list;
    for (const Ref<T>& r : snapshot)
        if (T* item = r.get(); item && item->isLive()) item->Tick(deltaTime);
}

void AnimationSystem::Add(Animator* a) { AddAnimationOnce(animators_, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(animators_, a); }
void AnimationSystem::Add(Animation* a) { AddAnimationOnce(animations_, a); }
void AnimationSystem::Remove(Animation* a) { RemoveFrom(animations_, a); }

void AnimationSystem::PostLateUpdate() {
    const float dt = engine_.time().deltaTime;
    TickAll(animators_, dt);
    TickAll(animations_, dt);
}

}  // namespace engine
