#pragma once
// A particle effect. Nothing is simulated headless: the effect only knows whether it plays and
// whether it emits. Playing and stopping reach the effects on the children too (unless asked
// not to). A play-on-awake effect starts each time it goes live; going dark stops it.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct EmissionModule {
        bool enabled = true;
    };

    ParticleSystem() = default;
    // A clone starts still (and plays on awake if it should).
    ParticleSystem(const ParticleSystem& other)
        : Component(other), playOnAwake(other.playOnAwake), emission(other.emission) {}

    bool playOnAwake = true;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the particles alive; there are none to remove headless, so this changes nothing seen.
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    bool playing_ = false;
};

}  // namespace engine
