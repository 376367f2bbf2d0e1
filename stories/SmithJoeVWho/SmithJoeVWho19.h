#pragma once
// Level 19: Eddie shoots the brute and walks to the door to escape. The hammer must break the
// lock before he gets there, and the bullet that felled the brute, given to Joe, brings Eddie down.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho19_BruteActor;
class SmithJoeVWho19_BulletActor;
class SmithJoeVWho19_DoorActor;
class SmithJoeVWho19_JoeActor;

// Eddie: shoots the brute, then walks out through the door unless its lock is broken.
class SmithJoeVWho19_EddieActor : public Behaviour {
public:
    Ref<Transform> doorRef1, doorRef2;
    Ref<GameObject> bullet;
    Ref<Transform> bulletTarget, muzzle;
    Ref<GameObject> body1, body2, face1, face2;
    Ref<SmithJoeVWho19_BruteActor> bruteActor;
    float firstTravelDuration = 6.0f;
    float secondTravelDuration = 1.5f;
    Ref<SmithJoeVWho19_JoeActor> joeActor;
    Ref<SmithJoeVWho19_BulletActor> bulletActor;
    Ref<SmithJoeVWho19_DoorActor> doorActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> startSound, shootSound, fallSound;
    bool doorIsReady = true;
    bool alive = true;
    Sequence moveAnimSequence;

    void Shoot();
    void GotShot();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void ExitFromTheDoor();
};

// The brute: walks into Eddie's line of fire.
class SmithJoeVWho19_BruteActor : public Behaviour {
public:
    Ref<Transform> gotShotRef1;
    Ref<GameObject> body1, body2;
    Ref<SmithJoeVWho19_EddieActor> eddieActor;
    Ref<SmithJoeVWho19_BulletActor> bulletActor;
    float reachDuration = 1.5f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound;
    Sequence moveAnimSequence;

    void GotShot();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

// The door with its lock.
class SmithJoeVWho19_DoorActor : public Behaviour {
public:
    Ref<GameObject> open, closed, lockBG;
    Color green{0.2f, 0.85f, 0.3f, 1.0f};
    Ref<SmithJoeVWho19_EddieActor> eddieActor;

    void Open();
    void BreakTheLock();
    bool ReferencesSet() const;
};

// The hammer: touched once, it swings at the lock.
class SmithJoeVWho19_HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho19_DoorActor> doorActor;
    Ref<Transform> hitRef1, hitRef2, startRef;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> hammerSound;
    Sequence hitSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// The bullet that felled the brute: handed to Joe, it becomes his shot.
class SmithJoeVWho19_BulletActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho19_JoeActor> joeActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// Joe: loads the bullet and shoots Eddie.
class SmithJoeVWho19_JoeActor : public Behaviour {
public:
    Ref<GameObject> bullet;
    // The projectile; it and its first child carry pictures.
    Ref<GameObject> arrow;
    Ref<Transform> arrowTarget, arm1, arm1Ref;
    Ref<SmithJoeVWho19_EddieActor> eddieActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> shootSound;
    bool cantShoot = false;
    Sequence shootSequence;

    void StartShootProcess();
    bool ReferencesSet() const;
};

// Smith: his gun only drops its bullet.
class SmithJoeVWho19_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bullet;
    Ref<Transform> bulletFallRef1, bulletFallRef2;
    Ref<GameObject> smoke;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
