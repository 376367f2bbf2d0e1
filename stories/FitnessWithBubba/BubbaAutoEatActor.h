#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// Bubba eating by himself whatever is left on the table, once the food to dispose of is done.
class BubbaAutoEatActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaMouth, bubbaDrinkPos1, bubbaDrinkPos2;
    Ref<Transform> armFront, armBack, armFron1, armFron2, armBack1, armBack2;
    Ref<Transform> pizza, iceCream, iceCreamTop, steak, glass, chicken;
    Ref<Transform> pizzaGarbage, iceCreamGarbage, steakGarbage, glassGarbage, chickenGarbage;
    Ref<GameObject> bubba1, bubba2;
    Ref<AudioSource> bubbaEatingAudio, bubbaBurpAudio;
    bool autFoodStarted = false;
    Sequence autoEatSequence, armLoopSequence;

    // Once only.
    void StartAutoFood();

private:
    void BubbaArmsLoop();
    void BubbaEatAnim();
    void AllEaten();
    void LastScreen();
};

}  // namespace game::fitnesswithbubba
