/*
 * Hands the base Arya and the rock, whose target lists shrink when Ned takes a platform;
 * ReferencesSet rejects a null entry.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_NedActor.h"

#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_BigRockActor.h"

namespace game {

std::array<QuestForZorbelDragon11_MoverActor*, 2> QuestForZorbelDragon11_NedActor::Others() const {
    return {aryaActor.get(), bigRockActor.get()};
}

}  // namespace game
