#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class AlienInvasion20_HoleActor;
class AlienInvasion20_SmithActor;
class LevelActor;

// An alien running to the UFO. It takes no input; it is shot, burnt or falls into the opened
// hole.
class AlienInvasion20_AlienActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> ufo, gotShotRef;
    Ref<GameObject> ashes, alien;
    Ref<RectTransform> holeRect, alienRect;
    float ufoGoDuration = 10.0f;
    Ref<AlienInvasion20_HoleActor> holeActor;
    Ref<AlienInvasion20_SmithActor> smithActor;
    bool alive = true;
    Tween targetGo;
    Sequence holeDeathSequence;
    Ref<AudioSource> fireSound, fallHoleSound;

    // Starts the run; the object's touch hooks stay unwired.
    void Start() override;
    void GotShot();
    void DieWithFire();
    void DieWithHole();
    void StopAlien();

protected:
    void Update() override;

private:
    void ReachedTheUfo();
};

}  // namespace game
