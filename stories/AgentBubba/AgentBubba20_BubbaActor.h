#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba20_BarrelActor;
class LevelActor;

// Bubba in the Zorbel's grip, kicking; let go, he lands on the barrel or on the floor.
class AgentBubba20_BubbaActor : public Behaviour {
public:
    Ref<Transform> armFront, armBack, legFront, legBack;
    Ref<Transform> armFrontRef1, armFrontRef2, armBackRef1, armBackRef2, legFrontRef1, legFrontRef2, legBackRef1,
        legBackRef2;
    float moveFrequency = 0.3f;
    Ease moveEase = Ease::InOutSine;
    std::optional<Sequence> walkSeq;
    Ref<Transform> fallSuccessRef1, fallSuccessRef2, fallFailRef;
    Ref<GameObject> head1, head2;
    Ref<AgentBubba20_BarrelActor> barrelActor;
    Ref<LevelActor> levelActor;

    Sequence PlayBodyPartsLoop();
    void Fall();
    void Happy();
    void StopScreaming();
    bool ReferencesSet() const;
};

}  // namespace game
