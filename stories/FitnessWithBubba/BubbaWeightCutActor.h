/*
 * Declares the actor for one garment, whose three overrides react to being processed, picked up
 * and put back. What it works on is held as scene references, and the numbered pairs are the looks
 * before and after the finale.
 */
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game::fitnesswithbubba {

// A piece of Bubba's clothing: taken off and thrown on the pile, it takes a kilo off the scales.
class BubbaWeightCutActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bubbaHead1;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> cindyHead1;
    Ref<GameObject> cindyHead2;
    Ref<GameObject> cindyLeftArm1;
    Ref<GameObject> cindyLeftArm2;
    Ref<GameObject> cindyRightArm1;
    Ref<GameObject> cindyRightArm2;
    // Its children are the free landing points, used from the first on; with none left the piece
    // skips the flight.
    Ref<Transform> clothThrowPointContainer;
    Ref<GameObject> clothToThrow;
    // Has to show a bare integer for the countdown to work.
    Ref<Text> displayText;
    // Switched on and made interactable during the throw, before the piece has landed.
    Ref<InteractibleObjectActor> triggerInteractable;
    std::vector<Ref<GameObject>> clothsToDisable;
    std::vector<Ref<GameObject>> hideWhileMoving;
    Ref<AudioSource> dressOffAudio;
    Ref<AudioSource> bubbaHappyAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void MovingProcess() override;
    void GetBackProcess() override;

private:
    void ThrowCloth();
    void DecreaseTheWeight();
    void DisableCloths();
    void CheckIfItIsTheLastTask();
    void FinishSceneProcess();
};

}  // namespace game::fitnesswithbubba
