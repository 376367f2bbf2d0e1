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

class AlienInvasion20_AlienActor;

// Smith in the race to the UFO: he runs on his own, shoots the nearest alien once when touched,
// and makes his final dash to the UFO when the last alien is out of the race.
class AlienInvasion20_SmithActor : public InteractableObjectsActorAbstract {
public:
    float goDuration = 12.0f;
    Ref<Transform> shootArm, ufo, alienToShoot;
    Ref<GameObject> runSmith, standSmith, hitSign;
    Sequence shootSequence;
    Tween go;
    Ref<AudioSource> meteorAmbientSound, gunShotSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The alien is out of the race; the last one out sends Smith to the UFO.
    void RemoveFromTheTargetList(GameObject* alien);
    // Turns the pointer's rectangle towards the target's, on screen.
    void PointToTarget(const RectTransform* pointer, const RectTransform* target);
    void StopSmith();

private:
    void Shoot();
    AlienInvasion20_AlienActor* FindTheClosestAlienToShoot();
    void ReachedTheUfo();
};

}  // namespace game
