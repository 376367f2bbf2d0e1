/*
 * Sends a dropped suit to the closest of its targets and lets the target's name decide what
 * follows. Another suit absorbs it and takes over its suitStage, while any other target is treated
 * as the wearer and receives that stage through TryTheSuit. Either way the dropped suit hides
 * itself once its move has ended.
 */
#include "stories/AgentBubba/AgentBubba6_SuitActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

namespace {
// The match is case-sensitive and by name alone, so suits need "Suit" in their object name and the
// wearer's object must not have it.
bool IsSuit(const GameObject* go) { return go && go->name().find("Suit") != std::string::npos; }
}  // namespace

bool AgentBubba6_SuitActor::ReferencesSet() const { return agentbubba::AllSet(boostSound); }

void AgentBubba6_SuitActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    Transform* target = FindTheClosestTarget(transform(), object->multipleTargetObjects,
                                             [](const Ref<GameObject>& go) { return go ? go->transform() : nullptr; });
    // Stored before the null check, so a drop with no target in reach clears the previous value.
    reachedTarget = target;
    if (!target) return;
    if (IsSuit(target->gameObject())) TriggerTheOtherSuit(target);
    else BubbaWearSuit(target);
}

void AgentBubba6_SuitActor::TriggerTheOtherSuit(Transform* target) {
    Ref<Transform> other = target;
    Tweens::Move(transform(), target->position(), 0.2f).OnComplete([this, other] {
        if (auto* suit = other ? other->GetComponent<AgentBubba6_SuitActor>() : nullptr) suit->IncreaseTheSize(suitStage);
        // An absorbed suit is no longer a target of the suits it could have gone to.
        if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
            // Walks the suits this one could have gone to and takes it out of their lists, so
            // FindTheClosestTarget can't pick the hidden suit later. Targets that aren't suits are
            // skipped.
            for (const Ref<GameObject>& t : object->multipleTargetObjects) {
                if (!IsSuit(t.get())) continue;
                auto* theirs = t->GetComponent<InteractibleObjectActor>();
                if (!theirs) continue;
                auto& list = theirs->multipleTargetObjects;
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [&](const Ref<GameObject>& g) { return g.get() == gameObject(); }),
                           list.end());
            }
        }
        gameObject()->SetActive(false);
    });
}

void AgentBubba6_SuitActor::IncreaseTheSize(int additionalStage) {
    LevelActor::CheckIfSoundOnAndPlay(boostSound.get());
    // The extra 1 counts the absorbed suit itself, so the stage is the number of suits taken in.
    // Two fresh suits give 0 + 0 + 1 = 1, and a third gives 1 + 0 + 1 = 2, enough for TryTheSuit.
    suitStage += additionalStage + 1;
    // Growth follows the new stage and adds to the current scale: from 1.0, two single merges give
    // 1.13 and then 1.39.
    float grow = 0.13f * static_cast<float>(suitStage);
    Tweens::Scale(transform(), transform()->localScale() + Vector3(grow, grow, grow), 0.2f);
}

void AgentBubba6_SuitActor::BubbaWearSuit(Transform* target) {
    Ref<Transform> bubba = target;
    Tweens::Move(transform(), target->position(), 0.2f).OnComplete([this, bubba] {
        if (auto* actor = bubba ? bubba->GetComponent<AgentBubba6_BubbaActor>() : nullptr) actor->TryTheSuit(suitStage);
        gameObject()->SetActive(false);
    });
}

}  // namespace game
