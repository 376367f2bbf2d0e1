/*
 * Plays a fixed meal in one long sequence: each item goes to the mouth and its leftovers appear.
 * The arm loop and each bout of chewing are sequences of their own that run beside it, so the
 * meal's pauses have to leave room for them. AllEaten ends the arm loop and completes "EatAll",
 * and LastScreen follows once Bubba has moved to his final place.
 */
#include "stories/FitnessWithBubba/BubbaAutoEatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// The flag is set on the first call and not cleared here, so later calls return before a second
// arm loop or meal can start.
void BubbaAutoEatActor::StartAutoFood() {
    if (autFoodStarted) return;
    BubbaArmsLoop();
    autFoodStarted = true;
    Sequence s = Tweens::NewSequence();
    auto eat = [this] { BubbaEatAnim(); };
    // Holds the sequence by reference, which works because it is called only while this function
    // runs. A missing item still takes up its duration, so the later steps keep their times.
    auto shrink = [&s](Transform* t, float duration) {
        s.Append(t ? Tweens::Scale(t, 0.0f, duration) : Tweens::DelayedCall(duration, [] {}));
    };
    // The callback runs long after this function has returned, so it keeps its own copy of the
    // reference.
    auto show = [&s](const Ref<Transform>& t) { s.AppendCallback([t] { agentbubba::SetShown(t.get(), true); }); };

    s.Append(agentbubba::MoveTo(pizza.get(), bubbaMouth.get(), 0.3f));
    shrink(pizza.get(), 0.35f);
    s.AppendCallback(eat);
    show(pizzaGarbage);
    // Eating only starts the chewing sequence and does not hold this one up; the pause gives the
    // chews time before the next item arrives.
    s.AppendInterval(0.9f);

    // Only the top is eaten. The rest travels to the place of its leftovers and is swapped for
    // them there, so the change does not show as a jump.
    s.Append(agentbubba::MoveTo(iceCream.get(), bubbaMouth.get(), 0.2f));
    shrink(iceCreamTop.get(), 0.1f);
    s.AppendCallback(eat);
    s.Append(agentbubba::MoveTo(iceCream.get(), iceCreamGarbage.get(), 0.2f));
    s.AppendCallback([this] { acts::Swap(iceCream.get(), iceCreamGarbage.get()); });
    s.AppendInterval(0.9f);

    s.Append(agentbubba::MoveTo(steak.get(), bubbaMouth.get(), 0.3f));
    shrink(steak.get(), 0.15f);
    s.AppendCallback(eat);
    show(steakGarbage);
    s.AppendInterval(0.9f);

    s.Append(agentbubba::MoveTo(glass.get(), bubbaDrinkPos1.get(), 0.3f));
    s.AppendCallback(eat);
    s.Append(agentbubba::RotateTo(glass.get(), bubbaDrinkPos2.get(), 0.6f));
    // The drink is the image on the glass's first child, looked up when the step plays. Emptying
    // it is a separate 0.5 s tween, so the glass starts back while the level is still sinking.
    s.AppendCallback([this] {
        Image* drink = glass && glass->childCount() > 0 ? glass->GetChild(0)->gameObject()->GetComponent<Image>() : nullptr;
        if (drink) Tweens::FillAmount(drink, 0.0f, 0.5f);
    });
    s.Append(agentbubba::MoveTo(glass.get(), glassGarbage.get(), 0.3f));
    s.AppendCallback([this] { acts::Swap(glass.get(), glassGarbage.get()); });

    s.Append(agentbubba::MoveTo(chicken.get(), bubbaMouth.get(), 0.3f));
    shrink(chicken.get(), 0.15f);
    s.AppendCallback(eat);
    show(chickenGarbage);
    s.AppendInterval(0.5f);
    s.AppendCallback([this] { AllEaten(); });
    autoEatSequence = s;
}

// Both arms are first set to the pose in which the loop ends, so it repeats without a jump. The
// arms turn one after the other: four turns and two pauses of 0.4 s make a 2.4 s cycle.
void BubbaAutoEatActor::BubbaArmsLoop() {
    if (armFront && armFron1) armFront->SetRotation(armFron1->rotation());
    if (armBack && armBack1) armBack->SetRotation(armBack1->rotation());
    armLoopSequence = Tweens::NewSequence();
    armLoopSequence.Append(agentbubba::RotateTo(armFront.get(), armFron2.get(), 0.4f)).Append(agentbubba::RotateTo(armBack.get(), armBack2.get(), 0.4f));
    armLoopSequence.AppendInterval(0.4f);
    armLoopSequence.Append(agentbubba::RotateTo(armFront.get(), armFron1.get(), 0.4f)).Append(agentbubba::RotateTo(armBack.get(), armBack1.get(), 0.4f));
    armLoopSequence.AppendInterval(0.4f);
    armLoopSequence.SetLoops(-1);
}

void BubbaAutoEatActor::BubbaEatAnim() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Play(bubbaEatingAudio.get()); });
    acts::AppendChews(s, bubbaMouth.get(), 0.4f, 0.6f, 3, 0.15f);
}

// The arm loop is killed before the front arm gets its new parent, so nothing goes on turning it.
// The task is completed straight away, while the 0.2 s move may still be running.
void BubbaAutoEatActor::AllEaten() {
    if (bubbaEatingAudio) bubbaEatingAudio->Stop();
    armLoopSequence.Kill();
    if (armFront && armFron1) armFront->SetParent(armFron1.get(), true);
    if (bubba1 && bubba2)
        Tweens::Move(bubba1->transform(), bubba2->transform()->position(), 0.2f).OnComplete([this] { LastScreen(); });
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskIsCompleted("EatAll");
}

// Runs when bubba1 has reached bubba2's position, so the swap happens in place.
void BubbaAutoEatActor::LastScreen() {
    acts::Swap(bubba1.get(), bubba2.get());
    acts::Play(bubbaBurpAudio.get());
    agentbubba::SetShown(armFront.get(), false);
}

}  // namespace game::fitnesswithbubba
