#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon2_AryaActor;

// The helmet that takes the two teeth, one slot each, and then goes to Arya.
class QuestForZorbelDragon2_HelmetActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon2_AryaActor> aryaActor;
    Ref<GameObject> inside;
    std::vector<Ref<Transform>> teethPosRefs;
    int placedTeethCounter = 0;
    Ref<AudioSource> teethPlace1, teethPlace2;

    void PlaceMe(Transform* teeth);
    bool ReferencesSet() const;

private:
    void CheckIfLastTeeth();
    // Slots taken by teeth on their way in: a second tooth dropped before the first has settled
    // goes to the next slot, not onto the first tooth.
    int reservedSlots_ = 0;
};

}  // namespace game
