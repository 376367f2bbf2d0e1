/*
 * Hands out things from a box at random and sends each thing's owner to the door it touches. A box
 * press takes one entry from items and flies it into the scene; a door hit retires the thing and
 * moves its owner. A right door leads to the win check, a wrong one to a restart, and once
 * resetted is set, door hits and wins are ignored.
 */
#include "stories/Family/Family20.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/Story.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Family20::Start() {
    for (const auto& item : items) {
        if (!item) continue;
        TriggerEmitter* thing = item.get();
        item->OnTriggerEnter2d.AddListener([this, thing](Collider2D& door) { OnDoor(*thing, door); });
    }
    if (box) box->onPress.AddListener(this, &Family20::OnBox);
}

void Family20::OnBox() {
    if (items.empty() || !box) return;
    ExtensionMethods::Play(boxClickAudio, false);
    Transform* b = box->transform();
    Tweens::Kill(b, true);
    // The pulse carries the box's transform as its id, so the next press can end it before
    // starting another.
    Tweens::Scale(b, 1.15f, 0.2f).SetLoops(2, LoopType::Yoyo).SetId(b);
    const int index = Random::Range(0, static_cast<int>(items.size()));
    Ref<TriggerEmitter> thing = items[static_cast<size_t>(index)];
    // Erasing the entry keeps it from being drawn again; a null entry still uses up a press.
    items.erase(items.begin() + index);
    if (!thing) return;
    thing->gameObject()->SetActive(true);
    Transform* t = thing->transform();
    // The target is the thing's own place in the scene, read before the tween starts it from the
    // box.
    Tweens::Move(t, t->position(), 0.5f).From(b->position()).OnComplete([this, thing] {
        if (thing) thing->transform()->SetParent(transform());
    });
}

void Family20::OnDoor(TriggerEmitter& item, Collider2D& door) {
    if (resetted || door.name().find("door") == std::string::npos) return;
    ExtensionMethods::Play(putItemToRoomAudio, false);
    item.SetEnabled(false);
    if (auto* drag = item.GetComponent<DraggableItem>()) drag->Disable();
    const Vector3 at = door.transform()->position();
    Tweens::Scale(item.transform(), 0.0f, 0.5f);
    Tweens::Move(item.transform(), at, 0.5f);
    struct Owner {
        const char* thing;
        Ref<RectTransform> owner;
        const char* door;
    };
    // Two owners share doorBed: the briefcase there makes right true, while at doorCar it is false
    // and leads to Res.
    const Owner owners[] = {{"briefcase", dad, "doorBed"}, {"headphones", mom, "doorBed"},
                            {"baby", girl, "doorGirl"},    {"toy", boy, "doorCar"}};
    for (const Owner& o : owners) {
        if (item.name() != o.thing) continue;
        if (!o.owner) return;
        ExtensionMethods::Play(humanSlideAudio, false);
        const bool right = door.name() == o.door;
        Ref<RectTransform> owner = o.owner;
        Tweens::Move(owner.get(), at, 1.0f).OnComplete([this, owner, right] {
            ExtensionMethods::Play(humanDisappearAudio, false);
            // The owner is hidden before Win runs, because Win returns while one of the four is
            // still shown.
            level::Show(owner, false);
            if (right) Win();
            else Res();
        });
        return;
    }
}

void Family20::Win() {
    if (resetted) return;
    for (const auto& person : {dad, mom, girl, boy})
        if (level::Shown(person)) return;
    level::Win(transform(), 1.0f);
    pack::StoryCompleted(Story::Family);
}

void Family20::Res() { level::Restart(*this, resetted); }

}  // namespace game
