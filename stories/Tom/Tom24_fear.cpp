/*
 * Drives the level from an object that deactivates itself halfway. OnItem hides the leaves and
 * raises the smoke, which becomes draggable once its fade-in completes. OnSmoke then reacts to the
 * lion, starts the level's Animator and leaves the win to the end of that clip.
 */
#include "stories/Tom/Tom24_fear.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom24_fear::Start() {
    StartCoroutine(PlaySnakeAudio());
    if (auto* relay = GetComponent<TriggerEmitter>()) relay->OnTriggerEnter2d.AddListener(this, &Tom24_fear::OnItem);
    if (smoke) smoke->OnTriggerEnter2d.AddListener(this, &Tom24_fear::OnSmoke);
}

Routine Tom24_fear::PlaySnakeAudio() {
    // Hisses at once and then every 10 s. Deactivating this object in OnItem silences it too,
    // before Tom's face changes.
    while (!(tomFace && tomFace->sprite() == tomHappySprite)) {
        ExtensionMethods::Play(snakeAudio, false);
        co_await WaitForSeconds{10.0f};
    }
}

void Tom24_fear::OnItem(Collider2D& other) {
    if (other.name() != "firePit" || !smoke) return;
    gameObject()->SetActive(false);
    smoke->gameObject()->SetActive(true);
    ExtensionMethods::Play(smokeAudio, false);
    Transform* t = smoke->transform();
    // Read before the smoke is moved to the pit, or the tween would have no distance to cover.
    const Vector3 home = t->position();
    t->SetPosition(other.transform()->position());
    Tweens::Move(t, home, 1.0f);
    if (auto* picture = smoke->GetComponent<Image>()) {
        const Color colour = picture->color();
        picture->SetColor(Color(1, 1, 1, 0));
        Tweens::ColorTo(picture, colour, 1.0f).OnComplete([this] {
            if (auto* drag = smoke->GetComponent<DraggableItem>()) drag->Enable();
        });
    }
}

void Tom24_fear::OnSmoke(Collider2D& other) {
    if (other.name() != "lion") return;
    ExtensionMethods::Play(lionAudio, false);
    ExtensionMethods::ReplaceWith(smoke->gameObject(), smokeOnLion.get());
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    if (!level) return;
    if (auto* animator = level->GetComponent<Animator>()) animator->SetEnabled(true);
    // The listener captures this reference instead of the component, whose own object is inactive
    // by then.
    Ref<AnimationEventEmitter> emitter = level;
    level->OnAnimationEnd.AddListener([emitter] {
        if (emitter) level::Win(emitter->transform(), 0.0f);
    });
}

}  // namespace game
