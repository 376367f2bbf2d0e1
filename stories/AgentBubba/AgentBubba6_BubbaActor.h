#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Bubba dressing up as an agent: the black banana, a suit big enough, the glasses, then the photo
// ("takePhoto"). A suit too small bursts and the level is lost.
class AgentBubba6_BubbaActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> bubba1, bubba2, bananaBlack, bananaBlack2;
    Ref<Transform> suitPartsContainer, suitPartsFallRef, photo;
    Ref<AudioSource> suitDestroySound, suitWearSound, photoSound;

    void EquipTheBanana();
    void TryTheSuit(int suitStage);
    void DisplayPhoto(float duration);
    // The pieces fly up and fall onto their landing points, then the level fails; an empty
    // sequence (and nothing done) without pieces.
    Sequence ExplodeAndAssembleSuitParts(Transform* container, Transform* fallRef, float totalDuration,
                                         float upTimeRatio);
    Routine CheckIfCompleted();
    bool ReferencesSet() const;

private:
    void WearTheSuit();
    void Complete(const char* task);
};

}  // namespace game
