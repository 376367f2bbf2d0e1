/*
 * Turns the listed objects into transforms, lets the quest kit choose an index and maps it back to
 * an object; a missing object leaves a null in its slot so that the indices still line up.
 */
#include "stories/AlienInvasion/AlienInvasionPick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game::alien {

GameObject* NearestWithinReach(const Transform* from, const std::vector<Ref<GameObject>>& objects) {
    std::vector<const Transform*> places;
    places.reserve(objects.size());
    for (const Ref<GameObject>& o : objects) places.push_back(o ? o->transform() : nullptr);
    auto index = quest::NearestWithinReach(from, places);
    return index ? objects[*index].get() : nullptr;
}

}  // namespace game::alien
