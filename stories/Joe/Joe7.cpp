/*
 * Moves the zombies after Joe each frame and settles the level from trigger events. The zombies
 * list holds the ones still walking: Update chases with it, OnSewerEnter takes the fallen out of
 * it, and OnJoeTouched ignores a zombie that has left it. Once over is set, by a catch or the
 * fifth fall, Update does nothing more.
 */
#include "stories/Joe/Joe7.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/Joe/JoeKit.h"

namespace game {

void Joe7::Start() {
    // joe and sewer are used without a null check, so the scene has to set both.
    joeRT = joe->gameObject()->rectTransform();
    joe->OnTriggerEnter2d.AddListener(this, &Joe7::OnJoeTouched);
    if (auto* drag = joe->GetComponent<DraggableItem>()) {
        drag->DragStartedEvent.AddListener(this, &Joe7::OnDragStart);
        drag->DragEndedEvent.AddListener(this, &Joe7::OnDragEnd);
    }
    sewer->OnTriggerEnter2d.AddListener(this, &Joe7::OnSewerEnter);
    sewer->OnTriggerExit2d.AddListener(this, &Joe7::OnSewerExit);
}

void Joe7::Update() {
    if (over) return;
    Vector2 target = joeRT->anchoredPosition();
    for (auto& zombie : zombies) {
        if (!zombie) continue;
        joe::Chase(*zombie, target, zombieSpeed);
        // Mirrored while left of Joe, so each one faces him.
        float x = zombie->anchoredPosition().x;
        Vector3 scale = zombie->localScale();
        // A zombie straight above or below Joe, at the same x, keeps the way it was facing.
        if (x < target.x && scale.x != -1.0f) {
            zombie->SetLocalScale({-1.0f, 1.0f, 1.0f});
        } else if (x > target.x && scale.x != 1.0f) {
            zombie->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    // Sorted after the chase, so the order follows this frame's positions.
    DepthSort(items);
}

bool Joe7::IsWalking(const Collider2D& other) const {
    const RectTransform* rt = other.gameObject()->rectTransform();
    return rt && std::any_of(zombies.begin(), zombies.end(), [rt](const Ref<RectTransform>& z) { return z.get() == rt; });
}

void Joe7::OnJoeTouched(Collider2D& other) {
    // A fallen zombie still shrinking at the sewer keeps its name, so the list has to be asked as
    // well.
    if (other.name().find("zombie") == std::string::npos || !IsWalking(other)) return;
    over = true;
    level::Restart(*this, resetted);
}

void Joe7::OnDragStart() {
    if (AS && !AS->isPlaying()) AS->Play();
}

void Joe7::OnDragEnd() {
    if (AS && AS->isPlaying()) AS->Stop();
}

void Joe7::OnSewerEnter(Collider2D& other) {
    const std::string& name = other.name();
    if (name.find("zombie") != std::string::npos && isSewerOpen && IsWalking(other)) {
        RectTransform* zombie = other.gameObject()->rectTransform();
        // Taken out before the shrinking starts: Update would otherwise go on chasing it and set
        // its scale back to full size. It also means a second entry can't count the same zombie
        // twice.
        std::erase_if(zombies, [zombie](const Ref<RectTransform>& z) { return z.get() == zombie; });
        Tweens::Scale(zombie, 0.0f, 0.3f);
        ExtensionMethods::Play(zombieFallAudio, false);
        if (++count == 5) {
            over = true;
            if (AS) {
                // Joe may still be held when the last zombie falls, so the footsteps are stopped
                // here without waiting for OnDragEnd.
                AS->Stop();
                AS->SetEnabled(false);
            }
            if (joeFace) joeFace->SetSprite(joeHappySprite);
            level::Win(transform(), 1.5f);
        }
    } else if (name == "sewerLid") {
        isSewerOpen = false;
    }
}

void Joe7::OnSewerExit(Collider2D& other) {
    if (other.name() == "sewerLid") isSewerOpen = true;
}

}  // namespace game
