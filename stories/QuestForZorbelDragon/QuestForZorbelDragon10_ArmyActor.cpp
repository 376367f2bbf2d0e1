/*
 * Plays the army's arrival as tweens that share one startDelay. Start first sets the timers that
 * hang the marchers under their stopping places, then the walk, which moves the four together for
 * travelDuration while a separate looping sequence rocks each of them. The end of the walk hands
 * the cleat to TakeInput, and with that the player's part begins.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_ArmyActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_CleatActor.h"

namespace game {

// Of the numbers, travelDuration alone must be above 0; the landing delays are not checked.
bool QuestForZorbelDragon10_ArmyActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, viking1, viking2, viking3, brant, viking1Ref, viking2Ref, viking3Ref,
                              brantRef, cleatActor, armySound) &&
           travelDuration > 0.0f;
}

void QuestForZorbelDragon10_ArmyActor::Start() {
    StartGotOnLandProcess();
    ArmyMove();
}

void QuestForZorbelDragon10_ArmyActor::StartGotOnLandProcess() {
    // Each marcher joins the ground under his stopping place on his own time.
    const struct {
        // Held by value and copied again into the callback, because this array is gone when the
        // timer fires.
        Ref<Transform> marcher, place;
        float delay;
    } lands[] = {{viking1, viking1Ref, gotOnLandDelayViking1},
                 {viking2, viking2Ref, gotOnLandDelayViking2},
                 {viking3, viking3Ref, gotOnLandDelayViking3},
                 {brant, brantRef, gotOnLandDelayBrant}};
    for (const auto& land : lands) {
        Sequence s = Tweens::NewSequence();
        // The two intervals add up. With the scene's values Viking1 changes parent at 0.5 + 1.0 =
        // 1.5 s and Brant at 0.5 + 2.2 = 2.7 s, both before the walk ends at 3.0 s.
        s.AppendInterval(startDelay);
        s.AppendInterval(land.delay);
        s.AppendCallback([marcher = land.marcher, place = land.place] {
            if (marcher && place) marcher->SetParent(place.get(), true);
        });
    }
}

void QuestForZorbelDragon10_ArmyActor::ArmyMove() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(startDelay);
    // The rocking starts inside the callback so that the marchers hold still during startDelay.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(armySound.get());
        WalkAnim(viking1.get(), 0.15f);
        WalkAnim(viking2.get(), 0.2f);
        WalkAnim(viking3.get(), 0.3f);
        WalkAnim(brant.get(), 0.18f);
    });
    // One Append and three Joins run side by side, so OnComplete comes once, at 0.5 + 2.5 = 3.0 s
    // in this level.
    s.Append(agentbubba::MoveTo(viking1.get(), viking1Ref.get(), travelDuration).SetEase(Ease::Linear));
    s.Join(agentbubba::MoveTo(viking2.get(), viking2Ref.get(), travelDuration).SetEase(Ease::Linear));
    s.Join(agentbubba::MoveTo(viking3.get(), viking3Ref.get(), travelDuration).SetEase(Ease::Linear));
    s.Join(agentbubba::MoveTo(brant.get(), brantRef.get(), travelDuration).SetEase(Ease::Linear));
    s.OnComplete([this] { agentbubba::TakeInput(cleatActor.get()); });
    armySequence = s;
}

void QuestForZorbelDragon10_ArmyActor::WalkAnim(Transform* marcher, float step) {
    if (!marcher) return;
    const Vector3 e = marcher->eulerAngles();
    // Starting at -5 degrees makes the loop seamless: it swings to +5 and back to -5, where the
    // next round begins. A step of 0.15 gives a round of 0.3 s.
    marcher->SetEulerAngles({e.x, e.y, e.z - 5.0f});
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Rotate(marcher, {e.x, e.y, e.z + 5.0f}, step));
    s.Append(Tweens::Rotate(marcher, {e.x, e.y, e.z - 5.0f}, step));
    s.SetLoops(-1);
}

}  // namespace game
