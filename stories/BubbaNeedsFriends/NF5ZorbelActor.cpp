/*
 * Turns a drop on a target into a feeding. ObjectProcess takes the reached object from
 * relatedInteractableActor, and ActivateTheZombie then feeds the zombie, hides the zorbel and
 * reports to Bubba and to the task. The zorbels list links the zorbels, so that a target used by
 * one is forgotten by the others.
 */
#include "stories/BubbaNeedsFriends/NF5ZorbelActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF5BubbaActor.h"
#include "stories/BubbaNeedsFriends/Nf5ZombieActor.h"

namespace game {

void NF5ZorbelActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* reached = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    ActivateTheZombie(reached ? reached->GetComponent<Nf5ZombieActor>() : nullptr);
}

void NF5ZorbelActor::RevealAndFall() {
    // Both tweens start together: full size comes after 0.15 s, while the bounce to the parent's
    // origin lasts 0.6 s.
    Tweens::Scale(transform(), Vector3::one(), 0.15f);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.6f).SetEase(Ease::OutBounce);
}

void NF5ZorbelActor::ActivateTheZombie(Nf5ZombieActor* zombie) {
    if (zombie) {
        RemoveTheTargetFromAllZorbelsTargetList(zombie->gameObject());
        zombie->GetTheZorbel();
    }
    // Only the picture is switched off; the object itself stays.
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    if (bubbaActor) bubbaActor->AllZorbelsAreCollectedBeHappy();
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void NF5ZorbelActor::RemoveTheTargetFromAllZorbelsTargetList(const GameObject* zombie) {
    for (const Ref<GameObject>& zorbel : zorbels)
        if (zorbel) nf::ForgetTarget(zorbel->GetComponent<InteractibleObjectActor>(), zombie);
}

}  // namespace game
