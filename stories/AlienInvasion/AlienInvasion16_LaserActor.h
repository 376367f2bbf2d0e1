#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class AlienInvasion16_UfoActor;
class LevelActor;

// The beam of Smith's UFO: it travels from a muzzle, and each enemy UFO it hits for the first
// time fires it on from its own muzzle; the third hit downs them all.
class AlienInvasion16_LaserActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> hitSign;
    Ref<Transform> laser, laserEndPoint, hitSignPos;
    Ref<RectTransform> laserRect;
    std::vector<Ref<RectTransform>> targetUfoList;
    float laserTravelDuration = 1.0f;
    Sequence firedSequence;
    bool laserActive = false;
    int hitCounter = 0;
    std::vector<Ref<AlienInvasion16_UfoActor>> visitedUfos;
    // One a hit count, 0 to 3.
    std::vector<Ref<AudioSource>> laserSounds;

    void GotFired(Transform* muzzle);

protected:
    void Update() override;

private:
    void Hit(AlienInvasion16_UfoActor* ufo);
    void NoHit();
    Routine Fire(Ref<AlienInvasion16_UfoActor> ufo);
    void PlaySound(int index);
};

}  // namespace game
