/*
 * Runs a timed level in which Run walks Bigzorbel from lever to lever while the player moves one
 * sword between two door slots. The trigger handlers swap the dragged sword for one standing in
 * the slot, and Run looks at whether that sword is active at the moment each lever is pulled. The
 * two sides meet only through those active states, so a sword placed after the pull comes too
 * late.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel19.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
// Works in local height because the doors are children of the hall, which BackgroundTo slides
// sideways.
void DoorTo(GameObject& door, const GameObject& height, float seconds) {
    Tweens::LocalMoveY(door.transform(), height.transform()->localPosition().y, seconds).SetEase(Ease::Linear);
}
void BackgroundTo(GameObject& bg, const GameObject& x) { Tweens::MoveX(bg.transform(), x.transform()->position().x, 1.0f); }
}  // namespace

void SmithJoeBigzorbel19::Start() {
    swordTrig1->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel19::OnSlot1);
    swordTrig2->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel19::OnSlot2);
    doorSword1->DragStartedEvent.AddListener(this, &SmithJoeBigzorbel19::OnSwordPulled);
    base::Forget(Run(), "SmithJoeBigzorbel19 doors");
}

bool SmithJoeBigzorbel19::Lever(const std::vector<Ref<GameObject>>& handle, TriggerEmitter& slot, GameObject& door, bool held) {
    ExtensionMethods::ReplaceWith(handle[0].get(), handle[1].get());
    ExtensionMethods::Play(shift, false);
    bigzorbelArm->transform()->SetRotation(Quaternion::identity());
    // Closes the slot at the pull, once the caller has already sampled whether the sword is there.
    slot.SetEnabled(false);
    // From the scene's starting height of 300, a held door stops at -220 and a lost one goes down
    // to -450.
    DoorTo(door, held ? *doorPos1 : *doorPos2, 1.0f);
    if (!held) Res(0.0f);
    return held;
}

base::Task<> SmithJoeBigzorbel19::Run() {
    co_await base::Delay(2000, lifeToken());
    // The first check falls 2 s after the start. If the door holds, the second comes 3 s later, at
    // 5 s; that is the time for carrying the sword on.
    if (Lever(handle1, *swordTrig1, *door1, doorSword1->gameObject()->activeSelf())) {
        co_await base::Delay(1000, lifeToken());
        // Local moves, so the heroes cross inside the hall while the hall itself pans.
        Tweens::LocalMove(joe->transform(), joePos->transform()->localPosition(), 1.0f);
        Tweens::LocalMove(smith->transform(), smithPos->transform()->localPosition(), 1.0f);
        ExtensionMethods::Play(isimlerKayma, false);
        BackgroundTo(*bg, *bgPos1);
    }
    // A lost door does not stop Bigzorbel: the reload after the cross does.
    Tweens::LocalMove(bigzorbel->transform(), bigzorbel2->transform()->localPosition(), 1.0f);
    co_await base::Delay(1000, lifeToken());
    // Raises the arm to its starting angle again, so that the next Lever call has a pull to show.
    bigzorbelArm->transform()->SetRotation(Quaternion::Euler({0.0f, 0.0f, -112.0f}));
    co_await base::Delay(1000, lifeToken());
    if (Lever(handle2, *swordTrig2, *door2, doorSword2->activeSelf())) {
        co_await base::Delay(1000, lifeToken());
        BackgroundTo(*bg, *bgPos2);
    }
    Tweens::LocalMove(bigzorbel->transform(), bigzorbel3->transform()->localPosition(), 1.0f);
    co_await base::Delay(1000, lifeToken());
    // bigzorbel3 is both the goal of the walk and the figure that takes over there, so the swap
    // happens on the spot.
    ExtensionMethods::ReplaceWith(bigzorbel.get(), bigzorbel3.get());
    ExtensionMethods::Play(swordShake, false);
    // Half a second of shaking and half a second of falling door fill the 1 s wait below, so the
    // door is down before the stand handle is pulled.
    Tweens::ShakePosition(doorSword2->transform(), 0.5f, 10.0f, 10, 90.0f, false, true).OnComplete([this] {
        ExtensionMethods::ReplaceWith(doorSword2.get(), swordLast.get());
        DoorTo(*door2, *doorPos2, 0.5f);
    });
    co_await base::Delay(1000, lifeToken());
    ExtensionMethods::ReplaceWith(standHandles[0].get(), standHandles[1].get());
    bigzorbel3Arm->transform()->SetRotation(Quaternion::identity());
    ExtensionMethods::Play(shift, false);
    co_await base::Delay(500, lifeToken());
    ExtensionMethods::ReplaceWith(bigzorbelHair.get(), bigzorbelZorbel.get());
    ExtensionMethods::Play(yildirimCarpma, false);
    Win(transform(), 2.0f);
}

void SmithJoeBigzorbel19::OnSlot1(Collider2D& other) {
    if (other.name() != "joeSword") return;
    ExtensionMethods::ReplaceWith(other.gameObject(), doorSword1->gameObject());
    ExtensionMethods::Play(sword, false);
}

void SmithJoeBigzorbel19::OnSlot2(Collider2D& other) {
    // Takes the sword from door 1 only; joeSword has another name and does nothing here, so the
    // first slot can't be skipped.
    if (other.name() != "doorSword1") return;
    ExtensionMethods::ReplaceWith(other.gameObject(), doorSword2.get());
    ExtensionMethods::Play(sword, false);
}

void SmithJoeBigzorbel19::OnSwordPulled() {
    // Only the first pull drops door 1; picking the sword up again must not restart the door or
    // the sound.
    if (door1Done) return;
    door1Done = true;
    DoorTo(*door1, *doorPos2, 1.0f);
    ExtensionMethods::Play(pickup, false);
}

}  // namespace game
