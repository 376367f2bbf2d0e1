/*
 * Runs a level in which Joe vanishes into one door and reappears at whichever door is pressed.
 * Each door has a trigger that takes him in (OnDoor) and a button that lets him out
 * (OnDoorPressed), and whether Joe's object is shown tells the two states apart. Pressing the
 * middle door while he is inside wins, while touching the guard calls Res at once. Update only
 * turns the guard towards the mouse.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel12.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel12::Start() {
    // The index ties things together: doors[i] and joePlaces[i] must be in the same order, with
    // the way out at index 1.
    for (int i = 0; i < static_cast<int>(doors.size()); ++i) {
        if (!doors[i]) continue;
        doors[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnDoor(i, other); });
        if (auto* button = doors[i]->GetComponent<ButtonExtended>())
            button->onPress.AddListener([this, i] { base::Forget(OnDoorPressed(i), "SmithJoeBigzorbel12 door"); });
    }
    if (security) security->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel12::OnGuard);
    if (mouse) mouse->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(fareKayma, false); });
}

void SmithJoeBigzorbel12::Update() {
    if (!mouse || !security) return;
    // The guard turns to look at the mouse when it runs below him.
    const bool below = mouse->transform()->position().y < security->transform()->position().y;
    // Set on every update, so he turns back once the mouse is above him: a mouse at y 850 leaves a
    // guard at y 250 unflipped, one at y 100 mirrors him.
    security->transform()->SetLocalScale(below ? Vector3(-1.0f, 1.0f, 1.0f) : Vector3::one());
}

void SmithJoeBigzorbel12::OnGuard(Collider2D& other) {
    if (other.name() == "joe") Res(0.0f);
}

void SmithJoeBigzorbel12::OnDoor(int door, Collider2D& other) {
    if (other.name() != "joe") return;
    joe->Disable();
    joe->gameObject()->SetActive(false);
    Rattle(door);
}

base::Task<> SmithJoeBigzorbel12::OnDoorPressed(int door) {
    // A press counts only while Joe is inside a door.
    if (level::Shown(joe->gameObject())) co_return;
    // Joe comes out of the door pressed, whichever he went into.
    Transform* j = joe->transform();
    // Moved while still inactive, so that he does not show up at the door he went into.
    j->SetPosition(joePlaces[door]->transform()->position());
    joe->gameObject()->SetActive(true);
    joe->Enable();
    Tweens::Jump(j, j->position(), 20.0f, 1, 0.3f);
    Rattle(door);
    co_await base::Delay(1000, lifeToken());
    // Doors 0 and 2 stop here, leaving Joe shown and enabled for another try.
    if (door != 1) co_return;
    Tweens::Move(j, joeLastPos->transform()->position(), 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        ExtensionMethods::Play(disappear, false);
        joe->gameObject()->SetActive(false);
    });
    ExtensionMethods::ReplaceWith(joeFaces[0].get(), joeFaces[1].get());
    Win(transform(), 1.5f);
}

void SmithJoeBigzorbel12::Rattle(int door) {
    Tweens::ShakePosition(doors[door]->transform(), 0.5f, 10.0f);
    ExtensionMethods::Play(doorKnopRattle, false);
}

}  // namespace game
