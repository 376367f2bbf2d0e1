/*
 * Plays a level with two separate goals, drying Megan and brushing Regina's hair, which meet in
 * CheckWin. Begin records start positions, hooks up the trigger and button handlers and starts the
 * looping animations. The first switch press shows the draggable dryer and the messy hair, so both
 * drags depend on it. Each drag handler closes its own trigger, starts a short animation and
 * leaves the lasting change to a coroutine, which waits about as long and then sets its ready
 * flag.
 */
#include "stories/PromDates/PromDates15.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

using promdates::Switch;

void PromDates15::Start() { StartCoroutine(Begin()); }

Routine PromDates15::Begin() {
    if (draggableBrush) initialBrushPosition = draggableBrush->position();
    if (meganEmitter) meganEmitter->OnTriggerEnter2d.AddListener(this, &PromDates15::OnItemAddedDryer);
    if (hairMessyEmitter) hairMessyEmitter->OnTriggerEnter2d.AddListener(this, &PromDates15::OnItemAddedBrush);
    if (dryerSwitch) dryerSwitch->onPress.AddListener(this, &PromDates15::OnSwitchPressed);
    for (size_t i = 0; i < waterDropsRegina.size() && i < waterDropsCanvasGroupsRegina.size(); ++i) {
        Image* drop = waterDropsRegina[i].get();
        CanvasGroup* group = waterDropsCanvasGroupsRegina[i].get();
        if (!drop || !group || !waterDropsTarget) continue;
        const float duration = Random::Range(1.0f, 1.75f);
        drop->SetEnabled(true);
        Transform* t = drop->transform();
        // The fall is the full distance to the target, not just the height, so a drop 80 aside and
        // 270 above falls about 282 along its own down direction.
        const float fall = (t->position() - waterDropsTarget->position()).magnitude();
        Tweens::Move(t, t->position() - t->up().normalized() * fall, duration)
            .SetEase(Ease::Linear)
            .SetLoops(2, LoopType::Restart);
        Ref<CanvasGroup> g = group;
        // The duration and loop count match the move, so the drop fades as it falls.
        Tweens::Fade(group, 0.0f, duration).SetLoops(2, LoopType::Restart).OnPlay([g] {
            if (g) g->SetAlpha(1.0f);
        });
    }
    // Must be read before StartAirlines, whose endless move shifts the image away from this spot.
    if (airlines) airlinesStartPosition = airlines->transform()->position();
    StartAirlines();
    if (reginaHairDrying)
        Tweens::Rotate(reginaHairDrying->transform(), {0.0f, 0.0f, 10.0f}, 0.75f)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    co_await WaitForSeconds{1.5f};
    MarksTo(1.0f);
}

void PromDates15::MarksTo(float alpha) {
    for (CanvasGroup* mark : {meganWaterMark1.get(), meganWaterMark2.get(), meganWaterMark3.get()})
        if (mark) Tweens::Fade(mark, alpha, 1.0f);
}

void PromDates15::StartAirlines() {
    if (!airlines) return;
    airlines->SetEnabled(true);
    Transform* t = airlines->transform();
    // The shift is 25 units along the image's own right, so turning the image turns the stream.
    // The fade below shares the 1.2 s, which makes both loops restart together.
    Tweens::Move(t, t->position() + t->right().normalized() * 25.0f, 1.2f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    if (!airlinesCanvasGroup) return;
    Ref<CanvasGroup> g = airlinesCanvasGroup;
    Tweens::Fade(g.get(), 0.0f, 1.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).OnPlay([g] {
        if (g) g->SetAlpha(1.0f);
    });
}

void PromDates15::StopAirlines() {
    if (!airlines) return;
    airlines->SetEnabled(false);
    // The tweens have to end before the position and alpha are reset, or they would write over
    // those values.
    promdates::Stop(airlines->transform());
    promdates::Stop(airlinesCanvasGroup.get());
    airlines->transform()->SetPosition(airlinesStartPosition);
    if (airlinesCanvasGroup) airlinesCanvasGroup->SetAlpha(1.0f);
}

void PromDates15::OnSwitchPressed() {
    // The enabled yellow image stands for a switch that is on. A press while it is off does
    // nothing, so the button cannot turn a dryer on.
    if (!yellowSwitch || !yellowSwitch->enabled()) return;
    Switch(yellowSwitch.get(), false);
    Switch(redSwitch.get(), true);
    // Regina's part runs once. After the dryer has gone to Megan the yellow image is on again, so
    // a press gets this far and flips the switch pictures but leaves her drying alone.
    if (!reginaDrying) return;
    reginaDrying = false;
    StopAirlines();
    ExtensionMethods::ReplaceWith(airDryerWorking.get(), airDryerShelf.get());
    ExtensionMethods::ReplaceWith(reginaFaceHappy.get(), reginaFaceUnHappy.get());
    if (reginaHairDrying) promdates::Stop(reginaHairDrying->transform());
    ExtensionMethods::ReplaceWith(reginaHairDrying.get(), reginaHairMessy.get());
}

void PromDates15::OnItemAddedDryer(Collider2D& other) {
    if (over || !promdates::Named(other, "DraggableAirDryer")) return;
    Switch(yellowSwitch.get(), true);
    Switch(redSwitch.get(), false);
    if (meganEmitter) meganEmitter->SetEnabled(false);
    if (DraggableItem* drag = promdates::DragOf(other)) drag->SetEnabled(false);
    ExtensionMethods::ReplaceWith(airDryerShelf.get(), airDryerMegan.get());
    ExtensionMethods::ReplaceWith(meganHairNormal.get(), meganHairDrying.get());
    if (airlinesMegan) {
        airlinesMegan->SetEnabled(true);
        Transform* t = airlinesMegan->transform();
        // Two loops of 1.2 s last 2.4 s, so the stream outlives DryMegan's 2 s wait by 0.4 s. The
        // fade below ends at alpha 0, which hides it without a stop call.
        Tweens::Move(t, t->position() + t->right().normalized() * 25.0f, 1.2f)
            .SetEase(Ease::Linear)
            .SetLoops(2, LoopType::Restart);
    }
    if (airlinesCanvasGroupMegan) {
        Ref<CanvasGroup> g = airlinesCanvasGroupMegan;
        Tweens::Fade(g.get(), 0.0f, 1.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart).OnPlay([g] {
            if (g) g->SetAlpha(1.0f);
        });
    }
    // Three swings of 0.75 s would take 2.25 s; DryMegan stops them at 2 s, before hiding this
    // hair.
    if (meganHairDrying)
        Tweens::LocalRotate(meganHairDrying->transform(), {0.0f, 180.0f, 10.0f}, 0.75f)
            .SetEase(Ease::Linear)
            .SetLoops(3, LoopType::Yoyo);
    StartCoroutine(DryMegan());
}

Routine PromDates15::DryMegan() {
    co_await WaitForSeconds{2.0f};
    MarksTo(0.0f);
    ExtensionMethods::ReplaceWith(meganArm1Sad.get(), meganArm1Happy.get());
    ExtensionMethods::ReplaceWith(meganArm2Sad.get(), meganArm2Happy.get());
    ExtensionMethods::ReplaceWith(meganSadFace.get(), meganHappyFace.get());
    if (meganHairDrying) promdates::Stop(meganHairDrying->transform());
    ExtensionMethods::ReplaceWith(meganHairDrying.get(), meganHairNormal.get());
    ExtensionMethods::ReplaceWith(airDryerMegan.get(), airDryerShelf2.get());
    Switch(yellowSwitch.get(), false);
    Switch(redSwitch.get(), true);
    meganReady = true;
    CheckWin();
}

void PromDates15::OnItemAddedBrush(Collider2D& other) {
    // The references are checked before anything is switched off, so a missing target leaves the
    // brush draggable.
    if (over || !promdates::Named(other, "DraggableBrush") || !draggableBrush || !brushTarget1 || !brushTarget2) return;
    if (DraggableItem* drag = promdates::DragOf(other)) drag->SetEnabled(false);
    if (hairMessyEmitter) hairMessyEmitter->SetEnabled(false);
    Transform* brush = draggableBrush.get();
    // Copying local values is right only while the brush and both targets share a parent.
    brush->SetLocalPosition(brushTarget1->localPosition());
    brush->SetRotation(brushTarget1->rotation());
    brush->SetLocalScale(brushTarget1->localScale());
    // One second there and one back fill the 2 s that FixReginaHair waits.
    Tweens::LocalMove(brush, brushTarget2->localPosition(), 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    StartCoroutine(FixReginaHair());
}

Routine PromDates15::FixReginaHair() {
    co_await WaitForSeconds{2.0f};
    ExtensionMethods::ReplaceWith(reginaHairMessy.get(), reginaHairNormal.get());
    if (draggableBrush) {
        draggableBrush->SetPosition(initialBrushPosition);
        draggableBrush->SetEulerAngles({0.0f, 0.0f, 0.0f});
        draggableBrush->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    ExtensionMethods::ReplaceWith(reginaFaceUnHappy.get(), reginaFaceHappier.get());
    ExtensionMethods::ReplaceWith(reginaArmDrying.get(), reginaArmIdle.get());
    if (regina) regina->SetLocalScale({1.0f, 1.0f, 1.0f});
    reginaReady = true;
    CheckWin();
}

void PromDates15::CheckWin() {
    // Both coroutines end here: the first to finish finds the other flag still false and returns,
    // the second wins, whichever goal came last.
    if (over || !reginaReady || !meganReady) return;
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
