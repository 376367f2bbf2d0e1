#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Arya thrown out of the portal along six points to where she stands.
class QuestForZorbelDragon_AryaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> glowH, glowPortal;
    Ref<Transform> arya;
    Ref<Transform> aryaRef1, aryaRef2, aryaRef3, aryaRef4, aryaRef5, aryaRef6;
    Ref<Transform> legL, legLRef, legR, legRRef, head, headRef, backHair, backHairRef;
    Ref<GameObject> aryaStand;
    Sequence aryaThrowSequence;

    void ThrowArya();
    bool ReferencesSet() const;

private:
    void SwitchArya();
};

}  // namespace game
