/*
 * Runs a chain of trigger events: the feather catches fire at sunTrigBig, lights the pit at
 * fireTrig, and the smoke that rises from it is taken to sunTrigSmall. Whether featherFire and
 * pitFire are shown serves as the record of the first two steps. The last step plays the "win"
 * clip, whose events call PlayBird and then Win.
 */
#include "stories/Tom/Tom17.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom17::Start() {
    if (feather) {
        feather->DragStartedEvent.AddListener([this] {
            ExtensionMethods::Play(featherBlinkAudio, false);
            if (auto* picture = feather->GetComponent<Image>()) picture->SetColor(Color(1, 1, 1, 1));
        }, {.once = true});
        if (auto* relay = feather->GetComponent<TriggerEmitter>()) relay->OnTriggerEnter2d.AddListener(this, &Tom17::OnFeather);
    }
    if (smoke) smoke->OnTriggerEnter2d.AddListener(this, &Tom17::OnSmoke);
}

void Tom17::OnFeather(Collider2D& other) {
    if (other.name() == "sunTrigBig") {
        level::Show(featherFire, true);
        return;
    }
    // The feather must be burning and the pit still unlit, so a feather brought back later sends
    // up no second smoke.
    if (other.name() != "fireTrig" || !level::Shown(featherFire) || level::Shown(pitFire)) return;
    level::Show(pitFire, true);
    Vector3 pit = other.transform()->position();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, pit] {
        if (!smoke) return;
        ExtensionMethods::Play(smokeAudio, false);
        smoke->gameObject()->SetActive(true);
        if (auto* picture = smoke->GetComponent<Image>()) Tweens::ColorTo(picture, Color(1, 1, 1, 1), 1.0f);
        Transform* t = smoke->transform();
        // The smoke's placed position is where its rise ends, so it must be read before the smoke
        // is put down at the pit.
        Vector3 home = t->position();
        t->SetPosition(pit);
        Tweens::Move(t, home, 1.0f).OnComplete([this] {
            // Dragging comes on only when the rise ends, so a drag and the tween never compete for
            // the position.
            if (auto* drag = smoke->GetComponent<DraggableItem>()) drag->SetEnabled(true);
        });
    });
}

void Tom17::OnSmoke(Collider2D& other) {
    if (other.name() != "sunTrigSmall") return;
    // Relay and drag helper both go off, so moving the smoke about cannot start the clip again.
    smoke->SetEnabled(false);
    if (auto* drag = smoke->GetComponent<DraggableItem>()) drag->Disable();
    if (auto* animator = GetComponent<Animator>()) animator->Play("win");
}

void Tom17::Win() { level::Win(transform(), 1.0f); }

void Tom17::PlayBird() { ExtensionMethods::Play(birdAudio, false); }

}  // namespace game
