/*
 * Counts three activations and, on the third, plays the awakening. Each public activation raises
 * the shared taskCounter; the eye and the fire also start their own looping effect at once.
 * AliveProcess then chains sound, shake and a final callback, which throws the stones, swaps the
 * dragons, sets Arya off and reports the task. Since the counter doesn't know which piece called,
 * each piece has to report just once.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_AryaActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon19_DragonActor::ReferencesSet() const {
    // The null checks come first, so the child counts below are read only from set references;
    // EyeGlow needs one child of the eye, Explode a target for each stone.
    return agentbubba::AllSet(levelActor, eye, fire, stoneContainer, stoneTargetContainer, wing1, wing1Ref, wing1Ref2, wing2,
                              wing2Ref, wing2Ref2, head, head1Ref, head2Ref, coloredDragon, uncoloredDragon, aryaActor,
                              dragonFireLoopSound, explosionSound, eyeActivisionSound) &&
           eye->childCount() >= 1 && stoneTargetContainer->childCount() >= stoneContainer->childCount() &&
           !explodedStoneList.empty() &&
           std::all_of(explodedStoneList.begin(), explodedStoneList.end(), [](const Ref<GameObject>& s) { return bool(s); });
}

void QuestForZorbelDragon19_DragonActor::ZorbelActivision() {
    // Equality rather than a minimum keeps a later call from starting the scene again: 2 becomes 3
    // and starts it, 3 becomes 4 and does nothing.
    if (++taskCounter == 3) AliveProcess();
}

void QuestForZorbelDragon19_DragonActor::EyeActivision() {
    ++taskCounter;
    EyeGlow();
    // Checked after EyeGlow so that the eye is lit and heard even when it is the last of the
    // three.
    if (taskCounter == 3) AliveProcess();
}

void QuestForZorbelDragon19_DragonActor::FireActivision() {
    ++taskCounter;
    MouthFlame();
    if (taskCounter == 3) AliveProcess();
}

void QuestForZorbelDragon19_DragonActor::EyeGlow() {
    LevelActor::CheckIfSoundOnAndPlay(eyeActivisionSound.get());
    agentbubba::SetShown(eye.get(), true);
    if (!eye || eye->childCount() == 0) return;
    Transform* glow = eye->GetChild(0);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(glow, 2.8f, 0.3f));
    s.Append(Tweens::Scale(glow, 2.0f, 0.3f));
    s.SetLoops(-1);
    eyeSequence = s;
}

void QuestForZorbelDragon19_DragonActor::MouthFlame() {
    LevelActor::CheckIfSoundOnAndPlay(dragonFireLoopSound.get());
    agentbubba::SetShown(fire.get(), true);
    if (!fire) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(fire.get(), Vector3{0.8f, 0.9f, 1}, 0.1f));
    s.Append(Tweens::Scale(fire.get(), Vector3{0.9f, 0.8f, 1}, 0.1f));
    s.Append(Tweens::Scale(fire.get(), Vector3{1, 1, 1}, 0.1f));
    s.SetLoops(-1);
    fireSequence = s;
}

// With the default delay of 0.5 s and the two-second shake, the burst comes about 2.5 s after the
// third activation.
void QuestForZorbelDragon19_DragonActor::AliveProcess() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(explosionSound.get()); });
    s.AppendInterval(explosionSoundDelay);
    s.Append(Tweens::ShakePosition(transform(), 2.0f, 3.0f, 10, 90.0f, false, false));
    s.AppendCallback([this] {
        Explode();
        ColoredDragonActivasion();
        if (aryaActor) aryaActor->GetHappy();
        agentbubba::CompleteTask(levelActor.get(), "ZorbelDragonAlive");
    });
    zorbelDragonAliveSequence = s;
}

// Stones and targets are paired by index, and the loop ends at the shorter list; the pieces in
// explodedStoneList are merely shown where they are.
void QuestForZorbelDragon19_DragonActor::Explode() {
    if (stoneContainer && stoneTargetContainer)
        for (int i = 0; i < stoneContainer->childCount() && i < stoneTargetContainer->childCount(); ++i) {
            Transform* stone = stoneContainer->GetChild(i);
            stone->gameObject()->SetActive(true);
            Tweens::Move(stone, stoneTargetContainer->GetChild(i)->position(), 0.3f);
        }
    for (const Ref<GameObject>& stone : explodedStoneList) agentbubba::SetShown(stone.get(), true);
}

void QuestForZorbelDragon19_DragonActor::ColoredDragonActivasion() {
    if (dragonFireLoopSound) dragonFireLoopSound->Stop();
    if (eyeActivisionSound) eyeActivisionSound->Stop();
    agentbubba::SetShown(uncoloredDragon.get(), false);
    agentbubba::SetShown(coloredDragon.get(), true);
    Sequence wings = Tweens::NewSequence();
    wings.Append(RotateTo(wing1.get(), wing1Ref2.get(), 0.3f));
    // Join runs the second wing beside the first; a beat is 0.3 s out and 0.3 s back, so three
    // beats take 1.8 s against the head's 2 s.
    wings.Join(RotateTo(wing2.get(), wing2Ref2.get(), 0.3f));
    wings.Append(RotateTo(wing1.get(), wing1Ref.get(), 0.3f));
    wings.Join(RotateTo(wing2.get(), wing2Ref.get(), 0.3f));
    wings.SetLoops(3);
    coloredDragonWingSequence = wings;
    Sequence nod = Tweens::NewSequence();
    nod.Append(RotateTo(head.get(), head2Ref.get(), 0.5f));
    nod.Append(RotateTo(head.get(), head1Ref.get(), 0.5f));
    nod.SetLoops(2);
    coloredDragonHeadSequence = nod;
}

}  // namespace game
