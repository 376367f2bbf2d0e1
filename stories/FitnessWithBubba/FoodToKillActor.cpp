/*
 * Handles the drop of one food item along two paths. A plain item snaps if asked to, then reports
 * and checks for the last meal at once. A drink goes through a chain of sequences, from the
 * pouring point through the pouring to the bin, and reports only at its end. The two drinks share
 * the glass, whose fill and colour tell a pour whether it is the first or the second, and each
 * locks its partner meanwhile.
 */
#include "stories/FitnessWithBubba/FoodToKillActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BubbaAutoEatActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

// Not the base object process: the framework already made the item untouchable.
void FoodToKillActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    // The other drink is locked so that two pours cannot run into the glass together; PourProcess
    // opens it again.
    SetTouchable(crossParalelInteractiveActor.get(), false);
    if (snapTarget) SnapTargetPoint();
    if (coke || yellowCoke) {
        CokePouringAnim();
        // Leaves early because a drink reports and checks for the last meal when its pour has
        // ended.
        return;
    }
    if (chicken) acts::Swap(catFace1.get(), catFace2.get());
    acts::Report(this);
    CheckIfTheLastMealIsReady();
}

bool FoodToKillActor::SameColor(Color a, Color b) {
    const Color d = a - b;
    // One channel off by 0.000005 gives 2.5e-11 and counts as equal; off by 0.0001 gives 1e-8 and
    // does not. Alpha weighs as much as the colours.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void FoodToKillActor::SnapTargetPoint() {
    acts::Play(snapAudio.get());
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    if (!target) return;
    Ref<Transform> to = target->transform();
    agentbubba::MoveTo(transform(), to.get(), snapDuration).OnComplete([this] { BounceEffect(transform()); });
    // Move and turn run side by side for the same time. The item joins the target only at the end,
    // and the target is tested again because it may be gone by then.
    agentbubba::RotateTo(transform(), to.get(), snapDuration).OnComplete([this, to] {
        if (to) transform()->SetParent(to.get(), true);
    });
}

void FoodToKillActor::BounceEffect(Transform* item) {
    // Both scales are read below, so a shorter list means no bounce.
    if (!item || bounceScales.size() < 2) return;
    const float rest = bounceScales[0], peak = bounceScales[1];
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(item, Vector3{peak, peak, 0}, 0.15f)).Append(Tweens::Scale(item, Vector3{rest, rest, 0}, 0.08f));
}

void FoodToKillActor::CokePouringAnim() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), cokePouringPoint.get(), 0.15f)).Join(agentbubba::RotateTo(transform(), cokePouringPoint.get(), 0.15f));
    s.AppendCallback([this] { PourProcess(); });
}

void FoodToKillActor::PourProcess() {
    constexpr float P = 1.0f, A = 1.0f;
    // With both flags set, coke wins.
    const Color drink = coke ? cokeColor : yellowCokeColor;
    for (Image* stream : {liquidPouring1.get(), liquidPouring2.get()})
        if (stream) stream->SetColor(drink);
    if (liquidPouring1) liquidPouring1->SetFillAmount(0.0f);
    if (liquidPouring2) liquidPouring2->SetFillAmount(1.0f);
    // Both flags are read before the sequence starts, so they describe the glass as it was before
    // this drink changes it.
    const bool empty = filledLiquid && filledLiquid->fillAmount() == 0.0f;
    const bool mixed = filledLiquid && SameColor(filledLiquid->color(), mixColor);

    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        acts::Play(splashAudio.get());
        if (liquidPouring1) agentbubba::SetShown(liquidPouring1->gameObject(), true);
    });
    s.Append(liquidPouring1 ? Tweens::FillAmount(liquidPouring1.get(), 1.0f, P * 0.5f) : Tweens::DelayedCall(P * 0.5f, [] {}));
    // The first drink colours the empty glass and fills it to half. The second finds it at 0.5,
    // fills it to 1 and blends the colour to mixColor over the same 2 seconds.
    if (filledLiquid && empty) {
        s.AppendCallback([this, drink] { filledLiquid->SetColor(drink); });
        s.Append(Tweens::FillAmount(filledLiquid.get(), 0.5f, P + A));
    } else if (filledLiquid) {
        s.Append(Tweens::FillAmount(filledLiquid.get(), 1.0f, P + A));
        s.Join(Tweens::ColorTo(filledLiquid.get(), mixColor, P + A));
    }
    s.AppendInterval(A);
    s.AppendCallback([this] {
        if (liquidPouring1) agentbubba::SetShown(liquidPouring1->gameObject(), false);
        if (liquidPouring2) {
            agentbubba::SetShown(liquidPouring2->gameObject(), true);
            // The second stream drains beside the sequence, which does not wait for it by itself;
            // the 0.5 second pause below lasts just as long.
            Tweens::FillAmount(liquidPouring2.get(), 0.0f, P * 0.5f);
        }
    });
    // The partner opens after 0.5 + 2 + 1 + 0.5 = 4 seconds. A glass that already held the mix
    // leaves it locked and skips the pause.
    if (!mixed) {
        s.AppendInterval(0.5f);
        s.AppendCallback([this] { SetTouchable(crossParalelInteractiveActor.get(), true); });
    }
    s.AppendCallback([this] {
        BounceEffect(bigGlass.get());
        GoGarbage();
        // The report comes before the check, which reads the officer's task list.
        acts::Report(this);
        CheckIfTheLastMealIsReady();
    });
}

void FoodToKillActor::GoGarbage() {
    Ref<Image> picture = ownImage ? ownImage.get() : GetComponent<Image>();
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), garbagePoint.get(), 0.3f));
    s.AppendCallback([this, picture] {
        // Only the picture is switched off; the item's object stays active.
        if (picture) picture->SetEnabled(false);
        if (garbagePoint) agentbubba::SetShown(garbagePoint->gameObject(), true);
    });
}

void FoodToKillActor::CheckIfTheLastMealIsReady() {
    LevelTaskOfficer* officer = bubbaAutoEatActor ? bubbaAutoEatActor->relatedLevelTaskOfficer.get() : nullptr;
    // Exactly one remaining task starts the automatic meal; none or two do nothing.
    if (!officer || officer->taskList.size() != 1) return;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { acts::Swap(bubbaMouth1.get(), bubbaMouth2.get()); });
    s.AppendInterval(1.0f);
    s.AppendCallback([this] {
        if (bubbaAutoEatActor) bubbaAutoEatActor->StartAutoFood();
    });
}

}  // namespace game::fitnesswithbubba
