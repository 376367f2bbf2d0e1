#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class QuestForZorbelDragon16_HolesActor;
class QuestForZorbelDragon16_VikingActor;

// A cannon ball: dropped into the cannon's hole it is loaded; fired, it flies at the aim and
// knocks down the first Viking it meets on its way.
class QuestForZorbelDragon16_BallActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> inHolePosRef, hitEndPosRef, ballContainer;
    Ref<GameObject> hitSign;
    float loadingDuration = 0.3f;
    float fireTravelDuration = 0.8f;
    Ref<QuestForZorbelDragon16_HolesActor> holesActor;
    Ref<RectTransform> viking1HitPoint, viking2HitPoint, ballDetector;
    Ref<QuestForZorbelDragon16_VikingActor> viking1Actor, viking2Actor;
    Ref<AudioSource> hitSound, loadSound, fireSound;
    Sequence getLoadedSequence, ballHitSequence;
    bool gotFired = false;
    // Only a ball on its way hits: one that has landed, or that the finger holds, hits nothing.
    bool inFlight = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void TouchStartProcess() override;
    void GetFired(Vector3 target);
    bool ReferencesSet() const;

protected:
    void Update() override;

private:
    void GetLoaded();
    void HitTheViking(QuestForZorbelDragon16_VikingActor* viking);
    void HitBallProcess();
    Routine CheckFail();
    Routine HitSignProcess();
};

}  // namespace game
