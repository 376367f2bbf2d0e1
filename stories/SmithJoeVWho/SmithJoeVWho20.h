#pragma once
// Level 20: one cone each for Smith and Joe, filled from the numbered tubs (Joe's from tub 3);
// full cones melt after a while unless the umbrella has been opened over them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho20_SmithAndJoeActor;
class SmithJoeVWho20_UmbrellaActor;

// A cone: dropped on a tub, it takes that tub's flavour and goes to its owner's hand.
class SmithJoeVWho20_IceCreamActor : public InteractableObjectsActorAbstract {
public:
    // Indexed by flavour.
    std::vector<Color> iceCreamColors;
    Ref<Transform> iceCreamBalls, eatingIceCreamBalls;
    Ref<GameObject> iceCreamMelted;
    Ref<GameObject> relatedFace1, relatedFace2;
    float meltDuration = 4.0f;
    bool joeIceCream = false;
    Ref<LevelActor> levelActor;
    Ref<SmithJoeVWho20_UmbrellaActor> umbrellaActor;
    Ref<SmithJoeVWho20_SmithAndJoeActor> ownerSmithAndJoeActor;
    Ref<AudioSource> getIceCreamSound;
    bool underShadow = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Waits meltDuration, then is eaten under the shade or melts (runs on the umbrella).
    Routine MeltCheck();
    void Melt();
    bool ReferencesSet() const;

private:
    void Fill(GameObject* tub);
};

// The beach umbrella: slid to its place, it opens and shades both cones.
class SmithJoeVWho20_UmbrellaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> umbrellaRef, shadowParent, top;
    float slideCoefficient = 1.0f;
    float distanceTreshold = 30.0f;
    Ref<GameObject> shadow;
    Ref<SmithJoeVWho20_IceCreamActor> iceCreamActor1, iceCreamActor2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> processSound;
    int iceCreamPreparedAmount = 0;
    int finishedIceCreamAmount = 0;
    Vector3 startPos;
    bool gameFinished = false;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;
    void IceCreamIsPrepared();
    void IceCreamMelt();
    void IceCreamIsFinished();
    bool ReferencesSet() const;

private:
    void Open();
};

// Smith or Joe: eats his ice cream scoop by scoop.
class SmithJoeVWho20_SmithAndJoeActor : public Behaviour {
public:
    Ref<GameObject> arm, armEat;
    // Three scoops each, eaten from child 2 down.
    Ref<Transform> iceCreamBallsEat, iceCreamBalls;
    float eatFrequency = 0.3f;
    Ref<SmithJoeVWho20_UmbrellaActor> umbrellaActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> eatSound;
    Sequence eatSequence;

    void EatIceCream();
    void StopEating();
    bool ReferencesSet() const;
};

}  // namespace game
