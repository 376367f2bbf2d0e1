#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The flying saucer's way home: from the first planet's orbit to the second's and on to the
// earth's, past the asteroids that circle the planets. The story's last level.
class Betty20 : public LevelBase {
public:
    struct Planet {
        float radius = 130.0f;  // of the orbit, in canvas units
        Ref<RectTransform> rt;
        float speed = 2.5f;  // radians per second
    };
    struct Asteroid {
        float angle = 0.0f;  // radians, the position on the orbit
        int planet = -1;     // the index in planets of the planet it orbits; -1: none
        Ref<RectTransform> rt;
    };

    AudioClip disappearAudio;
    AudioClip explodeAudio;
    // The first planet, the second planet, the earth.
    std::vector<Planet> planets;
    // Three asteroids and, last, the saucer.
    std::vector<Asteroid> asteroids;
    Ref<TriggerEmitter> ufoTE;
    Ref<RectTransform> exp;

    Asteroid& ufo() { return asteroids[3]; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnUfo(Collider2D& other);
    void Catch(int planet);
    void Vanish();

    // The earth decides the level: an asteroid met on the way in no longer counts.
    bool reachedEarth = false;
};

}  // namespace game
