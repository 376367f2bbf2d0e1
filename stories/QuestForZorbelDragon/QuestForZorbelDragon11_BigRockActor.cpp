/*
 * Hands the base Arya and Ned, whose target lists shrink when the rock takes a platform;
 * ReferencesSet rejects a null entry.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_BigRockActor.h"

#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_NedActor.h"

namespace game {

std::array<QuestForZorbelDragon11_MoverActor*, 2> QuestForZorbelDragon11_BigRockActor::Others() const {
    return {aryaActor.get(), nedActor.get()};
}

}  // namespace game
