#pragma once
// Level 17: Eddie walks up with a crossbow and shoots at Smith twice. The brute must take the
// first arrow; Joe, put on the brute, lets Smith shoot Eddie before the second.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho17_BruteActor;
class SmithJoeVWho17_JoeActor;
class SmithJoeVWho17_SmithActor;

// Eddie: throws his lamp away, walks up and shoots; the brute and Joe decide each shot.
class SmithJoeVWho17_EddieActor : public Behaviour {
public:
    // Where he walks first and where he steps for the second shot; their scales are his sizes.
    Ref<Transform> attackRef, standRef;
    Ref<GameObject> lamp;
    Ref<Transform> lampThrowRef, lampToThrowParent;
    Ref<Transform> arm;
    Ref<GameObject> head1, head2;
    Ref<GameObject> arrow;
    Ref<Transform> arrowTargetSmith, arrowTargetBrute;
    Ref<Transform> crossBow, crossBowRef, muzzle, crossbowSecondShootRef, gunArmSecondShootRef;
    // Before and after he is hit; arm1 also turns for the second aim.
    Ref<GameObject> arm1, arm2;
    Ref<GameObject> face1, face2;
    float throwLampDelay = 0.5f;
    float travelDuration = 4.0f;
    Ref<SmithJoeVWho17_SmithActor> smithActor;
    Ref<SmithJoeVWho17_BruteActor> bruteActor;
    Ref<GameObject> bruteImage;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> startSound, shootSound1, shootSound2;
    bool smithReadyToShoot = false;
    bool bruteIsPlaced = false;
    Sequence throwLampSequence, walkSequence;

    void GotShot();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    Routine ThrowLamp();
    Routine ShootArrow1();
    void ShootOrDieCheck();
    // The arrow into Smith in 0.3 s; the loss is called as it leaves.
    void ShootSmith();
};

// The brute: dragged in front of Smith, he takes the first arrow.
class SmithJoeVWho17_BruteActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> arm1, arm11, arm2, arm22;
    Ref<GameObject> head1, head2, head3;
    Ref<GameObject> arrow;
    Ref<SmithJoeVWho17_EddieActor> eddieActor;
    Ref<SmithJoeVWho17_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> painSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GotShot();
    void Happy();
    bool ReferencesSet() const;

private:
    Routine FreeJoe();
};

// Joe: once the brute is hit, he climbs on him and gives Smith a clear shot.
class SmithJoeVWho17_JoeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bruteRef;
    Ref<GameObject> armOnSmith;
    Ref<SmithJoeVWho17_EddieActor> eddieActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// Smith: walks in with Joe, shoots Eddie when he can, falls to an arrow.
class SmithJoeVWho17_SmithActor : public Behaviour {
public:
    Ref<GameObject> body1, body2, head1, head2, arm1, arm2;
    Ref<GameObject> bullet;
    Ref<Transform> bulletTarget;
    Ref<Transform> smithAndJoe, goRef;
    Ref<SmithJoeVWho17_EddieActor> eddieActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound, shootSound;

    void ShootEddie();
    void Die();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

}  // namespace game
