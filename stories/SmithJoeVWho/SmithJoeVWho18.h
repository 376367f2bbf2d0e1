#pragma once
// Level 18: Smith and Eddie in an endless shoot-out and Joe asleep. Water wakes Joe, the crossbow
// lets him shoot the pipe, and the steam ends the fight.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho18_CrossbowActor;
class SmithJoeVWho18_EddieActor;
class SmithJoeVWho18_JoeActor;
class SmithJoeVWho18_SmithActor;
class SmithJoeVWho18_SmokeActor;

// What both gunmen have: bullets that fly to the children of bulletTargets in turn, without end.
class SmithJoeVWho18_Gunman : public Behaviour {
public:
    Ref<Transform> bulletTargets;
    Ref<GameObject> bullet;
    Ref<Transform> muzzle, gunArm, recoilRef1, recoilRef2;
    Ref<GameObject> fireEffect;
    float bulletTravelDuration = 0.3f;
    float recoilDuration = 0.08f;
    Sequence fireSequence;

    virtual void StopShooting();
    bool FiringSet() const;

protected:
    void Start() override;

private:
    void FireBullets();
};

class SmithJoeVWho18_SmithActor : public SmithJoeVWho18_Gunman {
public:
    bool ReferencesSet() const { return FiringSet(); }
};

class SmithJoeVWho18_EddieActor : public SmithJoeVWho18_Gunman {
public:
    Ref<GameObject> face1, face2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> gunShootsSound, crySound;

    void StopShooting() override;
    void Cry();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

// The glass of water: touched, it pours over Joe.
class SmithJoeVWho18_GlassActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> normalRef, dropWaterRef;
    Ref<GameObject> waterDrop;
    Ref<SmithJoeVWho18_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> waterPourSound;
    Sequence waterDropSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// Joe: woken by the water, he shoots the pipe with the crossbow he is given.
class SmithJoeVWho18_JoeActor : public Behaviour {
public:
    Ref<GameObject> arrow;
    Ref<Transform> arrowTarget, shootPos;
    Ref<GameObject> body1, body2, body3, crossBow2;
    Ref<SmithJoeVWho18_SmokeActor> smokeActor;
    Ref<SmithJoeVWho18_CrossbowActor> crossbowActor;
    Ref<SmithJoeVWho18_SmithActor> smithActor;
    Ref<SmithJoeVWho18_EddieActor> eddieActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> shootSound;

    void WakeUp();
    void ShootThePipe();
    bool ReferencesSet() const;
};

// The crossbow: locked until Joe is awake, then dragged to him.
class SmithJoeVWho18_CrossbowActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho18_JoeActor> joeActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

// The steam from the shot pipe: three puffing clouds; the first to finish ends the fight.
class SmithJoeVWho18_SmokeActor : public Behaviour {
public:
    Ref<SmithJoeVWho18_EddieActor> eddieActor;
    Ref<Transform> smoke1, smoke2, smoke3;
    float frequency1 = 0.2f, frequency2 = 0.25f, frequency3 = 0.3f;
    float bigSizeX = 1.0f, bigSizeY = 1.0f, smallSizeX = 0.8f, smallSizeY = 0.8f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> steamSound;

    void Smoked();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void Puff(Transform* smoke, float frequency);
    bool puffed_ = false;
};

}  // namespace game
