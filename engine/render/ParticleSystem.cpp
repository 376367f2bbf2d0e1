/*
 * Keeps one play flag per particle effect: Play and Stop set or clear it through Each, which can
 * spread the call to child effects, and the activation hooks change it for this effect alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class F>
void Each(ParticleSystem& self, bool withChildren, F&& f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* p : self.GetComponentsInChildren<ParticleSystem>()) f(*p);
}
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    Each(*this, withChildren, [](ParticleSystem& p) {
        // Liveness is tested per effect, so an inactive child stays still when its live parent
        // plays.
        if (p.isLive()) p.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(*this, withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) { (void)withChildren; }

void ParticleSystem::EngineActivated() {
    if (playOnAwake) playing_ = true;
}

void ParticleSystem::EngineDeactivated() { playing_ = false; }

}  // namespace engine
