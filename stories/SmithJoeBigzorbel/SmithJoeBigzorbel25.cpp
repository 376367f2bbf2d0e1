/*
 * Rolls two eyeballs round their centres and wins once both are held together. The drag listeners
 * set in Start stop and restart each roll through its flag; Update reads the flags every frame and
 * settles the win.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel25.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"

namespace game {

void SmithJoeBigzorbel25::Start() {
    ExtensionMethods::Play(basDonme, false);
    // Kept so that a released eyeball returns to its circle; left where it was dropped, it would
    // roll on at that distance instead.
    eye1Sp = eyeball1->transform()->localPosition();
    eye2Sp = eyeball2->transform()->localPosition();
    eyeball1->DragStartedEvent.AddListener([this] {
        eye1Rotate = false;
        ExtensionMethods::Play(pickup, false);
    });
    eyeball1->DragEndedEvent.AddListener([this] {
        eyeball1->transform()->SetLocalPosition(eye1Sp);
        eye1Rotate = true;
    });
    eyeball2->DragStartedEvent.AddListener([this] {
        eye2Rotate = false;
        ExtensionMethods::Play(pickup, false);
    });
    eyeball2->DragEndedEvent.AddListener([this] {
        eyeball2->transform()->SetLocalPosition(eye2Sp);
        eye2Rotate = true;
    });
}

void SmithJoeBigzorbel25::Update() {
    // A step a frame, as the dizzy spin was drawn.
    if (eye1Rotate) eyeball1->transform()->RotateAround(eyeCenter1->transform()->position(), {0.0f, 0.0f, 1.0f}, 0.5f);
    if (eye2Rotate) eyeball2->transform()->RotateAround(eyeCenter2->transform()->position(), {0.0f, 0.0f, 1.0f}, -0.5f);
    if (over || eye1Rotate || eye2Rotate) return;
    // Both held at once.
    over = true;
    // Dragging is switched off before the eyeballs are centred, while the fingers are still on
    // them.
    eyeball1->SetEnabled(false);
    eyeball2->SetEnabled(false);
    const std::pair<DraggableItem*, GameObject*> eyes[] = {{eyeball1.get(), eyeCenter1.get()}, {eyeball2.get(), eyeCenter2.get()}};
    for (const auto& [eye, centre] : eyes) {
        // RotateAround turns an eyeball as well as moving it, so its rotation is reset too.
        eye->transform()->SetRotation(Quaternion::identity());
        eye->transform()->SetPosition(centre->transform()->position());
    }
    ExtensionMethods::ReplaceWith(dizzy.get(), normal.get());
    ExtensionMethods::Play(wakeUp, false);
    Win(transform(), 1.5f);
}

}  // namespace game
