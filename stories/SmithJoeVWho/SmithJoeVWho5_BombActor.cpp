/*
 * Moves the dropped bomb onto its gate and bursts it there: the explosion shows for one second,
 * then the nearest gate is broken and the explosion hidden. The burst waits for the move, since
 * Explode is passed along as its callback.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho5_BombActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_GateActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using smithjoevwho::SetChildShown;

void SmithJoeVWho5_BombActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    smithjoevwho::MoveOntoTarget(*this, [this] { Explode(); });
}

void SmithJoeVWho5_BombActor::Explode() {
    bombSequence = Tweens::NewSequence();
    bombSequence.AppendCallback([this] {
        // The picture alone is switched off, not the whole object, as the explosion is a child of
        // the bomb and must still show.
        smithjoevwho::SetPictureOn(gameObject(), false);
        SetChildShown(transform(), 0, true);
        LevelActor::CheckIfSoundOnAndPlay(bombSound.get());
    });
    bombSequence.AppendInterval(1.0f);
    bombSequence.AppendCallback([this] {
        // Looked up from where the bomb lies now, so it must not have moved off its gate.
        GameObject* gate = relatedInteractableActor
                               ? smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects)
                               : nullptr;
        if (auto* actor = gate ? gate->GetComponent<SmithJoeVWho5_GateActor>() : nullptr) actor->GetBroken();
        SetChildShown(transform(), 0, false);
    });
}

}  // namespace game
