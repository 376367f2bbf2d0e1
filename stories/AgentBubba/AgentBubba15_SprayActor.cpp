/*
 * Covers one spot with foam a drag and makes that spot a target for the cloth. Spray moves the
 * bottle to the spot, blinks the cloud, fades the foam in, and then drops the spot from the
 * bottle's own targets, so each spot is sprayed once. After the last one the bottle is sent to its
 * resting place.
 */
#include "stories/AgentBubba/AgentBubba15_SprayActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba15_FabricActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba15_SprayActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, foamContainer, sprayStartRef, fabricActor, spraySound) &&
           transform()->childCount() >= 1 && relatedInteractableActor &&
           relatedInteractableActor->multipleTargetObjects.size() == static_cast<size_t>(foamContainer->childCount());
}

void AgentBubba15_SprayActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Spray();
}

void AgentBubba15_SprayActor::Spray() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    GameObject* spot = object ? object->targetObject.get() : nullptr;
    // The spot's first child is the place where the bottle stands, so a spot without children is
    // ignored.
    if (!spot || spot->transform()->childCount() < 1) return;
    currentTarget = spot->transform();
    // The cloth gets the spot as soon as the spraying starts, before the foam has come up.
    if (fabricActor) fabricActor->AssignNewTarget(spot);
    Transform* cloud = transform()->childCount() >= 1 ? transform()->GetChild(0) : nullptr;
    Transform* foamPicture = agentbubba::SpotPicture(foamContainer.get(), spot);
    Image* foam = foamPicture ? foamPicture->GetComponent<Image>() : nullptr;
    Ref<GameObject> spotRef = spot;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), spot->transform()->GetChild(0), 0.2f));
    s.AppendCallback([this, cloud] {
        LevelActor::CheckIfSoundOnAndPlay(spraySound.get());
        SetShown(cloud, true);
    });
    // The cloud appears when the bottle arrives at 0.2 s, goes at 0.3, returns at 0.4 and goes for
    // good at 0.5 s; the foam then takes until 0.9 s.
    s.AppendInterval(0.1f).AppendCallback([cloud] { SetShown(cloud, false); });
    s.AppendInterval(0.1f).AppendCallback([cloud] { SetShown(cloud, true); });
    s.AppendInterval(0.1f).AppendCallback([cloud] { SetShown(cloud, false); });
    if (foam) s.Append(Tweens::Fade(foam, 1.0f, 0.4f));
    s.AppendCallback([this, spotRef] {
        if (InteractibleObjectActor* o = relatedInteractableActor.get()) {
            o->interactable = true;
            agentbubba::RemoveTarget(o, spotRef.get());
            // The finished target is cleared along with its list entry, and the rect transforms
            // are assigned anew from the shorter list.
            o->targetObject = nullptr;
            o->AssignTheRectTransforms();
        }
        ++sprayCounter;
        if (foamContainer && sprayCounter == foamContainer->childCount())
            agentbubba::MoveTo(transform(), sprayStartRef.get(), 0.2f);
    });
}

}  // namespace game
