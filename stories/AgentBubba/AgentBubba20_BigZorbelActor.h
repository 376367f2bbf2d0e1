#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba20_BarrelActor;
class AgentBubba20_BubbaActor;
class AgentBubba20_HammerActor;
class AgentBubba20_SmithActor;
class LevelActor;

// The big Zorbel: one arm stretches out and holds Bubba up, the other punches Smith; its eye
// lasers a hammer swung at it, and a barrel flung into it beats it.
class AgentBubba20_BigZorbelActor : public Behaviour {
public:
    Ref<GameObject> firstArm;
    Ref<Transform> armToRotate, armRotateRef2, armToLonger, armLongerRef1, armLongerRef2, armLongerRef3, bubbaRef1;
    Ref<GameObject> firstArm2;
    Ref<Transform> arm2ToLonger, arm2LongerStartRef, arm2LongerHitRef;
    Ref<GameObject> hitEffectSecondArm;
    Ref<Transform> hitEffect, hitEffectRef;
    Ref<GameObject> laser, bb1, bb2, tiers;
    Ref<LevelActor> levelActor;
    Ref<AgentBubba20_BubbaActor> bubbaActor;
    Ref<AgentBubba20_HammerActor> hammerActor;
    Ref<AgentBubba20_BarrelActor> barrelActor;
    Ref<AgentBubba20_SmithActor> smithActor;
    Ref<AudioSource> angrySound, laserSound, punchSound, crySound, crashSound, scareSound;

    void Start() override;
    void DestroyTheHammer();
    void GetShot();
    void GetDestroyed();
    bool ReferencesSet() const;

private:
    void ArmAnim();
    void ShortenTheArm();
    void Cry();
};

}  // namespace game
