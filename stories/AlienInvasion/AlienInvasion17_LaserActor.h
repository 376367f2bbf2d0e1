#pragma once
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

class AlienInvasion17_SmithsUfoActor;
class LevelActor;

// The ship's defence laser: it charges, fires for a while and starts over; live, it shoots
// Smith's UFO down.
class AlienInvasion17_LaserActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion17_SmithsUfoActor> smithsUfoActor;
    Ref<RectTransform> laserRect, ufoRect;
    Ref<Transform> laserBall, laserBallRef, laser;
    float laserRiseDuration = 1.0f;
    float laserFrequency = 1.0f;
    float startDelay = 1.0f;
    bool damageDone = false;
    bool laserON = false;
    Sequence laserLoopSequence;
    Ref<AudioSource> laserSound;

    void Start() override;

protected:
    void Update() override;

private:
    void LaserLoop();
    Routine laserSoundLoopStart();
};

}  // namespace game
