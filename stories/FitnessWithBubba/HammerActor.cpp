/*
 * Runs two independent sequences: an endless fork arm loop begun in Start, and a single hammer
 * blow begun by ObjectProcess. The blow swaps the tomato for its smashed form, reports, moves the
 * hammer away and only then lets the smashed tomato be taken.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/HammerActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void HammerActor::Start() {
    InteractableObjectsActorAbstract::Start();
    BubbaFoodPlayAnim();
}

void HammerActor::BubbaFoodPlayAnim() {
    if (!bubbaForkArm) return;
    // The loop ends each round at forkArmRef1, so starting there too keeps the first round like
    // the later ones. One round lasts 0.8 + 0.2 + 0.8 + 0.2 = 2.0 s.
    if (forkArmRef1) bubbaForkArm->SetLocalEulerAngles(forkArmRef1->localEulerAngles());
    bubbaFoodPlaySequence = Tweens::NewSequence();
    bubbaFoodPlaySequence.Append(LocalRotateTo(bubbaForkArm.get(), forkArmRef2.get(), 0.8f)).AppendInterval(0.2f);
    bubbaFoodPlaySequence.Append(LocalRotateTo(bubbaForkArm.get(), forkArmRef1.get(), 0.8f)).AppendInterval(0.2f);
    bubbaFoodPlaySequence.SetLoops(-1);
}

void HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    TomatoSmash();
}

void HammerActor::TomatoSmash() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), hammerHitPosRef.get(), 0.2f));
    s.Append(agentbubba::RotateTo(transform(), hammerHitPosRef1.get(), 0.6f));
    // The sound starts 0.3 s before the downward swing begins.
    s.AppendCallback([this] { acts::Play(axeHitTomatoAudio.get()); });
    s.AppendInterval(0.3f);
    s.Append(agentbubba::RotateTo(transform(), hammerHitPosRef2.get(), 0.15f));
    s.AppendCallback([this] { agentbubba::SetShown(smashEffect.get(), true); });
    s.AppendInterval(0.1f);
    s.AppendCallback([this] {
        // Reached 0.2 + 0.6 + 0.3 + 0.15 + 0.1 = 1.35 s into the sequence, with the effect still
        // showing, so the exchange happens under it.
        acts::Swap(tomato.get(), smashedTomato ? smashedTomato->gameObject() : nullptr);
        agentbubba::SetShown(smashEffect.get(), false);
    });
    s.AppendInterval(0.5f);
    s.Append(agentbubba::RotateTo(transform(), hammerHitPosRef.get(), 0.4f));
    s.AppendCallback([this] { acts::Report(this); });
    s.Append(agentbubba::MoveTo(transform(), hammerEndPoint.get(), 0.2f));
    s.AppendCallback([this] {
        if (!smashedTomato) return;
        if (levelObjectContainer) smashedTomato->transform()->SetParent(levelObjectContainer.get(), true);
        // Turned on last, after the tomato has its new parent and the hammer has left.
        smashedTomato->interactable = true;
    });
}

}  // namespace game::fitnesswithbubba
