/*
 * Handles a mover's drop in three steps whose order matters: choose the nearest platform spot,
 * strike it off the other two movers' lists, then glide there and press the button. The chosen
 * spot is kept in platformON, which the later steps read; while it is null they do nothing.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MoverActor.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_ButtonPlatformActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon11_MoverActor::ReferencesSet() const {
    auto* object = GetComponent<InteractibleObjectActor>();
    // Three targets are there at the outset only: once a mover is placed, the others' lists shrink
    // and this check no longer holds for them.
    if (!object || object->multipleTargetObjects.size() != 3) return false;
    for (const auto& target : object->multipleTargetObjects) {
        auto* officer = target ? target->GetComponent<RootOfficer>() : nullptr;
        if (!officer || !officer->root || !officer->root->GetComponent<QuestForZorbelDragon11_ButtonPlatformActor>())
            return false;
    }
    auto others = Others();
    return others[0] && others[1];
}

void QuestForZorbelDragon11_MoverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    FindTheClosestPlatformToShoot();
    RemoveTheTarget();
    MoveToThePlatform();
}

void QuestForZorbelDragon11_MoverActor::FindTheClosestPlatformToShoot() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    std::vector<const Transform*> platforms;
    // An empty target still adds a null entry, so that the index found in platforms fits
    // multipleTargetObjects as well.
    for (const auto& target : object->multipleTargetObjects) platforms.push_back(target ? target->transform() : nullptr);
    if (auto i = quest::NearestWithinReach(transform(), platforms)) platformON = object->multipleTargetObjects[*i]->transform();
}

void QuestForZorbelDragon11_MoverActor::RemoveTheTarget() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object || !platformON) return;
    const auto& mine = object->multipleTargetObjects;
    auto it = std::find_if(mine.begin(), mine.end(), [&](const Ref<GameObject>& t) { return t.get() == platformON->gameObject(); });
    if (it == mine.end()) return;
    // The index is used on the other lists too, which works while movers not yet placed hold equal
    // lists. If Arya takes Platform1 at index 0, Ned and the rock keep Platform2 and Platform3; if
    // Ned then takes Platform3 at his index 1, the rock erases its own index 1 and keeps
    // Platform2.
    const auto index = it - mine.begin();
    for (QuestForZorbelDragon11_MoverActor* other : Others()) {
        auto* theirs = other ? other->GetComponent<InteractibleObjectActor>() : nullptr;
        if (theirs && index < static_cast<std::ptrdiff_t>(theirs->multipleTargetObjects.size()))
            theirs->multipleTargetObjects.erase(theirs->multipleTargetObjects.begin() + index);
    }
}

void QuestForZorbelDragon11_MoverActor::MoveToThePlatform() {
    if (!platformON) return;
    // The press waits for the 0.2 s glide to end, so the button goes down when the mover arrives.
    // The spot has no button itself; its RootOfficer leads to the platform.
    Tweens::Move(transform(), platformON->position(), 0.2f).OnComplete([this] {
        auto* officer = platformON ? platformON->GetComponent<RootOfficer>() : nullptr;
        Transform* root = officer ? officer->root.get() : nullptr;
        if (auto* platform = root ? root->GetComponent<QuestForZorbelDragon11_ButtonPlatformActor>() : nullptr)
            platform->ButtonPressed();
    });
}

}  // namespace game
