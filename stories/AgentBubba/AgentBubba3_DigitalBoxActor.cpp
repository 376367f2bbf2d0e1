/*
 * Runs the box from snoring start to open box with its contents laid out. A tap reaches
 * ReadFingerSign, which carries the box to the fingertip and starts the opening. The opening is
 * one tween sequence: the closed picture scales, the open one replaces it, then key and paper
 * slide out and become interactable.
 */
#include "stories/AgentBubba/AgentBubba3_DigitalBoxActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_DigitalBoxActor::ReferencesSet() const {
    return agentbubba::AllSet(fingerTipRef, key, paper, keyRef, paperRef, boxClosed, boxOpen, snore, openSound,
                              slideUpSound);
}

void AgentBubba3_DigitalBoxActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(snore.get());
}

void AgentBubba3_DigitalBoxActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ReadFingerSign();
}

void AgentBubba3_DigitalBoxActor::ReadFingerSign() {
    transform()->SetParent(fingerTipRef.get(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.2f);
    // Called right away, not after the 0.2 s move, so the box travels while the opening sequence
    // has already begun.
    OpenTheDigitalBox();
}

void AgentBubba3_DigitalBoxActor::OpenTheDigitalBox() {
    LevelActor::CheckIfSoundOnAndPlay(openSound.get());
    LevelActor::CheckIfSoundOnAndPlay(slideUpSound.get());
    Sequence s = Tweens::NewSequence();
    // With no child to scale, an equal 0.6 s pause keeps the later steps at the same times.
    if (boxClosed && boxClosed->transform()->childCount() > 0)
        s.Append(Tweens::Scale(boxClosed->transform()->GetChild(0), Vector3::one(), 0.6f));
    else
        s.AppendInterval(0.6f);
    s.AppendCallback([this] { SwitchStates(boxClosed.get(), boxOpen.get()); }).AppendInterval(0.5f);
    s.AppendCallback([this] {
        // Both items are shown and reparented just before the slide, at 0.6 + 0.5 = 1.1 s; a
        // missing item is skipped.
        for (auto [item, place] : {std::pair{key.get(), keyRef.get()}, std::pair{paper.get(), paperRef.get()}}) {
            if (!item) continue;
            item->gameObject()->SetActive(true);
            item->SetParent(place, true);
        }
    });
    s.Append(agentbubba::MoveTo(key.get(), keyRef.get(), 0.4f)).Join(agentbubba::MoveTo(paper.get(), paperRef.get(), 0.4f));
    s.AppendCallback([this] {
        // Runs after the 0.4 s slide, about 1.5 s in, so this switch to interactable comes once
        // the items have reached their places.
        for (Transform* item : {key.get(), paper.get()})
            if (auto* object = item ? item->GetComponent<InteractibleObjectActor>() : nullptr) object->interactable = true;
    });
}

}  // namespace game
