/*
 * Plays the level in two stages. Update watches the agent being turned and lays him down, which
 * clears isUp; only then does OnBookStay accept a book, set over and start the chain of tweens:
 * flight, hit, fall, win. In that chain each step starts from the completion of the one before.
 */
#include "stories/SmithJoe2/SmithJoe21.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe21::Start() {
    for (const Ref<DraggableItem>& book : books) {
        if (!book) continue;
        if (auto* emitter = book->GetComponent<TriggerEmitter>()) {
            DraggableItem* item = book.get();
            // Stay rather than enter, so a book already in the zone counts once the agent lies
            // down.
            emitter->OnTriggerStay2d.AddListener([this, item](Collider2D& other) { OnBookStay(item, other); });
        }
    }
    level::LogEvent("c_start_story_smithjoe2");
}

void SmithJoe21::Update() {
    // Clockwise angles are negative: -48 returns here, -53 goes on and is set to -80.
    if (!isUp || !agentBody || agentBody->angle() >= -50.0f) return;
    agentBody->SetEnabled(false);
    agentBody->transform()->SetLocalEulerAngles({0.0f, 0.0f, -80.0f});
    isUp = false;
    ExtensionMethods::Play(agentDownAudio, false);
}

void SmithJoe21::OnBookStay(DraggableItem* book, Collider2D& other) {
    if (over || isUp || other.name() != "bookTrig") return;
    // Set first, so a second book in the zone can't start another throw.
    over = true;
    if (auto* button = agentBody->GetComponent<ButtonExtended>()) button->interactable = false;
    agentBody->SetAngle(0.0f);
    agentBody->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});

    Transform* flying = book->transform();
    flying->SetPosition(head->position());
    ExtensionMethods::Play(bookHitAudio, false);
    if (bookFlyAudio) bookFlyAudio->Play();
    for (const Ref<DraggableItem>& b : books)
        if (b) b->SetEnabled(false);

    // The direction is taken before the flight, as at the target the difference would be zero. A
    // book already there gets a zero vector, since so short a difference has no usable direction.
    Vector3 d = bookTarget->position() - flying->position();
    d = d.magnitude() < 0.00001f ? Vector3{} : d.normalized();
    Tweens::Rotate(flying, {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Tweens::Move(flying, bookTarget->position(), bookSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this, flying, d] {
            // At 250 this takes 4 s, longer than the 1.5 s fall, so the book still flies as the
            // vampire lands.
            Tweens::Move(flying, d * 1000.0f, bookSpeed).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
            if (bookFlyAudio) bookFlyAudio->Stop();
            ExtensionMethods::ReplaceWith(draculaFace1.get(), draculaFace2.get());
            ExtensionMethods::Play(fallAudio, false);
            Tweens::Rotate(Dracula.get(), {0.0f, 0.0f, 90.0f}, 1.5f).SetEase(Ease::InCirc).OnComplete([this] {
                ExtensionMethods::Play(hitFloorAudio, false);
                for (const Ref<GameObject>& sad : agentsad) level::Show(sad, false);
                level::Show(agentHappy, true);
                Win(nullptr, 1.5f);
            });
        });
}

}  // namespace game
