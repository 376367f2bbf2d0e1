/*
 * Declares the actor that marches four figures to their marks when the level starts and then opens
 * the cleat to input; the scene fills in the public references and timings, and Start does the
 * rest.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon10_CleatActor;

// Three Vikings and Brant march in along the shore; once they stand, the boat can be cut loose.
class QuestForZorbelDragon10_ArmyActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> viking1, viking2, viking3, brant;
    // A mark serves twice, as the end of the walk and as the marcher's new parent on the way.
    Ref<Transform> viking1Ref, viking2Ref, viking3Ref, brantRef;
    float travelDuration = 0.0f;
    // Counted from the end of startDelay, not from Start.
    float gotOnLandDelayViking1 = 0.0f, gotOnLandDelayViking2 = 0.0f, gotOnLandDelayViking3 = 0.0f,
          gotOnLandDelayBrant = 0.0f;
    Sequence viking1Sequence, viking2Sequence, viking3Sequence, brantSequence, armySequence;
    Sequence gotOnLandViking1Sequence, gotOnLandViking2Sequence, gotOnLandViking3Sequence, gotOnLandBrantSequence;
    Ref<QuestForZorbelDragon10_CleatActor> cleatActor;
    Ref<AudioSource> armySound;
    // Comes before the landing timers and the walk alike, so changing it shifts the whole march
    // and keeps its inner timing.
    float startDelay = 0.5f;

    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void StartGotOnLandProcess();
    void ArmyMove();
    static void WalkAnim(Transform* marcher, float step);
};

}  // namespace game
