/*
 * Runs a two-drag puzzle in which dropping the pot settles the outcome. Start binds both
 * drag-ended events. SpoonDropped records its success in spoonDone, and PotDropped plays a timed
 * chain that reads the flag and ends in FightStart and a win, or in reset_.Fail and then Res.
 */
#include "stories/HighSchool/HighSchool7.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"

namespace game {

void HighSchool7::Start() {
    jackMeshPotSp = highschool::Where(jackMeshPot ? jackMeshPot->transform() : nullptr);
    if (jackMeshPot) jackMeshPot->DragEndedEvent.AddListener([this] { PotDropped(); });
    if (spoon) spoon->DragEndedEvent.AddListener([this] { SpoonDropped(); });
}

void HighSchool7::SpoonDropped() {
    if (reset_.Showing() || !spoon) return;
    // A missing brownHand measures 1e30 and is turned away here, so the position read below has a
    // target. The limit is exclusive: an offset of 60 by 80 is exactly 100 and sends the spoon
    // back.
    if (!(highschool::Distance(spoon->transform(), brownHand.get()) < 100.0f)) {
        spoon->ResetPosition();
        return;
    }
    // Switched off directly: no drag-ended event comes back into this handler.
    spoon->SetEnabled(false);
    spoon->transform()->SetPosition(brownHand->position());
    spoonDone = true;
    ExtensionMethods::Play(yerlesme, false);
}

void HighSchool7::PotDropped() {
    if (reset_.Showing() || !jackMeshPot) return;
    if (!(highschool::Distance(jackMeshPot->transform(), head.get()) < 100.0f)) {
        jackMeshPot->ResetPosition();
        return;
    }
    jackMeshPot->gameObject()->SetActive(false);
    level::Show(headMeshPot, true);
    ExtensionMethods::Play(yemekBulasma, false);
    // Delays add up from the drop: the head turns at 2.0 s, the angry sound follows at 2.3 s and
    // the outcome at 3.0 s. A spoon placed at 1.5 s still counts; one placed at 2.5 s is too late,
    // as armed has been copied by then.
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        highschool::Swap(grayHeads, 0, 1);
        ExtensionMethods::Play(kafaCevirme, false);
        ExtensionMethods::WaitAndDo(this, 0.3f, [this] { ExtensionMethods::Play(manAngry, false); });
        // Whether the fight starts is settled as he turns round.
        const bool armed = spoonDone;
        ExtensionMethods::WaitAndDo(this, 1.0f, [this, armed] {
            if (armed)
                FightStart();
            else
                reset_.Fail(*this, [this] { Res(); });
        });
    });
}

void HighSchool7::FightStart() {
    // Stops at the shorter list, so an unpaired object stays where it is.
    for (size_t i = 0; i < flyingObjects.size() && i < targetPos.size(); ++i) {
        Ref<Transform> thing = flyingObjects[i];
        Ref<Transform> to = targetPos[i];
        ExtensionMethods::WaitAndDo(this, Random::Range(0.0f, 1.9f), [this, thing, to] {
            if (!thing || !to) return;
            Tweens::Move(thing.get(), to->position(), Random::Range(0.5f, 0.9f)).SetEase(Ease::Linear);
            ExtensionMethods::Play(kayma, false);
        });
    }
    ExtensionMethods::WaitAndDo(this, 1.7f, [this] {
        for (const Ref<GameObject>& go : beforeFight) level::Show(go, false);
        for (const Ref<GameObject>& go : afterFight) level::Show(go, true);
        ExtensionMethods::Play(tabaklarUcusma, false);
    });
    ExtensionMethods::WaitAndDo(this, 2.5f, [this] { Win(nullptr, 1.5f); });
}

// Leaves spoonDone alone, so a player who failed for want of the spoon can place it and drop the
// pot again to win.
void HighSchool7::Res() {
    if (jackMeshPot) {
        highschool::PutAt(jackMeshPot->transform(), jackMeshPotSp);
        jackMeshPot->gameObject()->SetActive(true);
    }
    level::Show(headMeshPot, false);
    highschool::Swap(grayHeads, 1, 0);
}

}  // namespace game
