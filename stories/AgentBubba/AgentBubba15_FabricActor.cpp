/*
 * Wipes one sprayed spot a drag and counts the wiped ones. The spray feeds it through
 * AssignNewTarget; a drop on a target reaches Clean, which moves the cloth across the spot, fades
 * the foam and removes the spot from the targets. When the count reaches the number of foam
 * pictures, the computer reveals its map.
 */
#include "stories/AgentBubba/AgentBubba15_FabricActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba15_ComputerActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

bool AgentBubba15_FabricActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, foamContainer, dirtContainer, startRef, fabric1, fabric2, computerActor,
                              wipeSound) &&
           dirtContainer->childCount() == foamContainer->childCount();
}

void AgentBubba15_FabricActor::AssignNewTarget(GameObject* target) {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object || !target) return;
    object->multipleTargetObjects.push_back(target);
    // Called after the target list has changed, here and again when Clean removes a spot.
    object->AssignTheRectTransforms();
    object->interactable = true;
}

void AgentBubba15_FabricActor::TouchStartProcess() {
    InteractableObjectsActorAbstract::TouchStartProcess();
    ExtensionMethods::ReplaceWith(fabric1.get(), fabric2.get());
}

void AgentBubba15_FabricActor::TouchEndProcess() {
    InteractableObjectsActorAbstract::TouchEndProcess();
    ExtensionMethods::ReplaceWith(fabric2.get(), fabric1.get());
}

void AgentBubba15_FabricActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Clean();
}

void AgentBubba15_FabricActor::FoamDisappear(GameObject* spot) {
    Transform* foamPicture = agentbubba::SpotPicture(foamContainer.get(), spot);
    Image* foam = foamPicture ? foamPicture->GetComponent<Image>() : nullptr;
    Ref<Transform> dirt = agentbubba::SpotPicture(dirtContainer.get(), spot);
    if (!foam) return;
    // The dirt is hidden only when the foam over it has faded out.
    Tweens::Fade(foam, 0.0f, 0.9f).OnComplete([dirt] { agentbubba::SetShown(dirt.get(), false); });
}

void AgentBubba15_FabricActor::Clean() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    GameObject* spot = object ? object->targetObject.get() : nullptr;
    // Children 1 and 2 are used as the ends of the stroke, hence at least three children.
    if (!spot || spot->transform()->childCount() < 3) return;
    currentTarget = spot->transform();
    Ref<GameObject> spotRef = spot;
    Transform* spotT = spot->transform();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this, spotRef] {
        LevelActor::CheckIfSoundOnAndPlay(wipeSound.get());
        FoamDisappear(spotRef.get());
    });
    // Two rounds of three 0.15 s moves take 0.9 s, the same as the foam's fade, so the spot is
    // clean as the last stroke ends.
    for (int stroke = 0; stroke < 2; ++stroke) {
        s.Append(MoveTo(transform(), spotT->GetChild(1), 0.15f));
        s.Append(MoveTo(transform(), spotT->GetChild(2), 0.15f));
        s.Append(MoveTo(transform(), spotT, 0.15f));
    }
    s.AppendCallback([this, spotRef] {
        if (InteractibleObjectActor* o = relatedInteractableActor.get()) {
            // A wiped spot leaves the list, so it cannot be wiped and counted a second time.
            agentbubba::RemoveTarget(o, spotRef.get());
            o->targetObject = nullptr;
            o->AssignTheRectTransforms();
            o->interactable = true;
        }
        ++cleanedCounter;
        // Tested for equality on a counter that only grows, so the reveal starts once, with four
        // foam pictures at the fourth wipe.
        if (foamContainer && cleanedCounter == foamContainer->childCount()) {
            MoveTo(transform(), startRef.get(), 0.2f);
            if (computerActor) computerActor->RevealTheSecret();
        }
    });
    s.Append(MoveTo(transform(), startRef.get(), 0.2f));
    // The held picture gives way to the folded one after the cloth is back at its resting place.
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(fabric2.get(), fabric1.get()); });
}

}  // namespace game
