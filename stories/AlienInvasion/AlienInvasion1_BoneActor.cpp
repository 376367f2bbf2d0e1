/*
 * Glides the dropped bone to its drop target in 0.2 s, then hides it, shows the dog's own bone
 * picture and marks the dog as fed.
 */
#include "stories/AlienInvasion/AlienInvasion1_BoneActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"

namespace game {

void AlienInvasion1_BoneActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    Transform* to = target ? target->transform() : nullptr;
    agentbubba::MoveTo(transform(), to, 0.2f).OnComplete([this] {
        // Set when the glide ends, not at the drop: the mailbox reads this flag as the letter
        // lands, so a bone still in motion then does not count.
        if (dogActor) dogActor->wellFed = true;
        // Only the image is disabled; the bone's object is not deactivated here.
        if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
        LevelActor::CheckIfSoundOnAndPlay(boneSound.get());
        if (dogActor) agentbubba::SetShown(dogActor->dogBoneMouth.get(), true);
    });
    agentbubba::RotateTo(transform(), to, 0.2f);
}

}  // namespace game
