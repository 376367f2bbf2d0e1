#pragma once
// Level 16: Smith aims by sliding his arm and fires when touched; Eddie ducks every shot at him,
// so only the lamp above him brings him down.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho16_EddieActor;
class SmithJoeVWho16_LampActor;

// Smith: touched, he fires where his gun arm points.
class SmithJoeVWho16_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bullet;
    // At Eddie; its first child is where a lamp shot or a miss goes.
    Ref<Transform> bulletTarget;
    Ref<Transform> gunArm;
    Ref<SmithJoeVWho16_EddieActor> eddieActor;
    Ref<SmithJoeVWho16_LampActor> lampActor;
    Vector3 bulletStartPos;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    // The bullet flies to `to`, then is put back; `then` follows.
    void Fire(Transform* to, float seconds, std::function<void()> then);
};

// Smith's arm: a slide up or down turns it between its two limits.
class SmithJoeVWho16_SmithArmActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> armRef1, armRef2, armTransform;
    // Degrees per pixel of slide.
    float rotationRate = -0.25f;

    void SlideProcess(Vector2 slideVector) override;
    bool ReferencesSet() const;
};

// Eddie: ducks a shot at him, dies under the lamp.
class SmithJoeVWho16_EddieActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;
    Ref<Transform> bodyAnchor, bendRef1, bendRef2;
    float bendDelay = 0.15f;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> dodgeSound, startSound;

    Routine Bend();
    void Die();
    bool ReferencesSet() const;

protected:
    void Start() override;
};

// The lamp over Eddie: shot, it falls on him.
class SmithJoeVWho16_LampActor : public Behaviour {
public:
    Ref<Transform> fallRef;
    Ref<SmithJoeVWho16_EddieActor> eddieActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound;

    void Fall();
    bool ReferencesSet() const;
};

// A flickering fire.
class SmithJoeVWho16_FireActor : public Behaviour {
public:
    float frequency = 0.2f;
    float bigSizeX = 1.0f, smallSizeX = 0.85f, bigSizeY = 1.0f, smallSizeY = 0.8f;
    Sequence flicker;

protected:
    void Start() override;
};

}  // namespace game
