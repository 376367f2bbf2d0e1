#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game::fitnesswithbubba {

class BubbaAutoEatActor;

// One food item to dispose of: dragged to its target it snaps there, or (a drink) is poured into
// the big glass and thrown in the bin; with one task left Bubba eats the rest by himself.
class FoodToKillActor : public InteractableObjectsActorAbstract {
public:
    bool snapTarget = false;
    bool coke = false;
    bool yellowCoke = false;
    bool chicken = false;
    float snapDuration = 0.0f;
    Ref<Transform> cokePouringPoint, garbagePoint, bigGlass;
    Ref<Image> liquidPouring1, liquidPouring2, filledLiquid, ownImage;
    Color cokeColor, yellowCokeColor, mixColor;
    Ref<GameObject> catFace1, catFace2, bubbaMouth1, bubbaMouth2;
    Ref<InteractibleObjectActor> crossParalelInteractiveActor;
    Ref<BubbaAutoEatActor> bubbaAutoEatActor;
    // [0] the resting scale, [1] the peak of a bounce.
    std::vector<float> bounceScales;
    Ref<AudioSource> snapAudio, splashAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The engine's approximate colour equality: the four channels' squared differences below 1e-10.
    static bool SameColor(Color a, Color b);

private:
    void SnapTargetPoint();
    void BounceEffect(Transform* item);
    void CokePouringAnim();
    void PourProcess();
    void GoGarbage();
    void CheckIfTheLastMealIsReady();
};

}  // namespace game::fitnesswithbubba
