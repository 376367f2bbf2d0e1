#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class PinchOfficer;
class QuestForZorbelDragon15_AryaActor;
class QuestForZorbelDragon15_NedActor;

// The helmet turned boat: two spreading fingers enlarge it; big enough, it floats out on the lava
// and Arya and Ned climb in.
class QuestForZorbelDragon15_HelmetBoatActor : public Behaviour {
public:
    bool enoughBig = false;
    Ref<LevelActor> levelActor;
    Ref<GameObject> lavaPiece;
    Ref<Transform> helmetBoatRef, helmetBoatRef2, visualContainer;
    Ref<PinchOfficer> pinchOfficer;
    Ref<QuestForZorbelDragon15_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon15_NedActor> nedActor;
    Ref<AudioSource> enlargeSound, placementSound;
    Sequence becomeBoatSequence, floatSequence, floatRotateSequence;
    bool pinchOn = false;

    bool ReferencesSet() const;

protected:
    void Start() override;
    void Update() override;

private:
    void BecomeABoat();
    void FloatAnim();
    Vector3 startScale_;
};

}  // namespace game
