/*
 * Runs a level that is won by binning six treats and lost when a binned healthy food has shrunk
 * away. Start wires the fridge, the bin and the food, Update frees the cake once the arm is down,
 * and Thrown judges each food that reaches the bin. The cake counts as one of the six, so the win
 * has to wait for the arm.
 */
#include "stories/Fitness/Fitness10.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness10::Start() {
    if (fridge1)
        fridge1->onPress.AddListener([this] {
            ExtensionMethods::ReplaceWith(fridge1->gameObject(), fridge2.get());
            ExtensionMethods::Play(fridgeOpenAudio, false);
        });
    if (trash) trash->OnTriggerEnter2d.AddListener(this, &Fitness10::Thrown);
    for (const Ref<DraggableItem>& food : allitems) {
        if (!food) continue;
        Ref<Transform> item = food->transform();
        // Out of the fridge onto the level, so it draws over everything on the way to the bin.
        ExtensionMethods::AddListenerOnce(food->DragStartedEvent, [this, item] {
            if (item) item->SetParent(transform(), true);
            AudioManager::PlaySnap();
        });
    }
}

void Fitness10::Update() {
    if (asd || !arm) return;
    // With the angle wrapped to 0 to 360, an arm resting at 0 keeps waiting, while one turned 20
    // degrees clockwise reads 340 and passes.
    if (ExtensionMethods::ClampAngle0360(arm->angle()) < 300.0f) return;
    asd = true;
    arm->SetEnabled(false);
    AudioManager::PlaySnap();
    arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, 315.0f});
    if (cake) cake->Enable();
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
}

void Fitness10::Thrown(Collider2D& other) {
    GameObject* food = other.gameObject();
    if (auto* drag = food->GetComponent<DraggableItem>()) drag->Disable();
    Ref<GameObject> thrown = food;
    Tweens::Move(food->transform(), trash->transform()->position(), 0.75f);
    // The verdict waits for the shrink to end, so the Ref is tested again in case the food is gone
    // by then.
    Tweens::Scale(food->transform(), 0.0f, 0.75f).OnComplete([this, thrown] {
        if (!thrown) return;
        if (thrown->name().find("health") != std::string::npos) {
            Res(0.0f);
            return;
        }
        // Healthy food has already returned, so the sixth treat alone gets past this.
        if (++count != 6) return;
        for (const Ref<DraggableItem>& item : allitems)
            if (item) item->SetEnabled(false);
        Win(nullptr, 1.5f);
    });
    ExtensionMethods::Play(throwAudio, false);
}

}  // namespace game
