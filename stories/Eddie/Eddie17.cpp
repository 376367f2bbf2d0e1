/*
 * Runs the level as a race: Start moves Smith in a straight line to the spot where Eddie stands,
 * while three listeners wait. Tapping the magnet sets magnetReady, without which OnRockExit sends
 * the hammer nowhere. OnSmith settles the result by whom or what Smith meets first, and over keeps
 * a later contact from settling it again.
 */
#include "stories/Eddie/Eddie17.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie17::Start() {
    Tweens::Move(smith->transform(), eddie->transform()->position(), 10.0f).SetEase(Ease::Linear);
    smith->OnTriggerEnter2d.AddListener(this, &Eddie17::OnSmith);
    magnet->onPress.AddListener(this, &Eddie17::OnMagnet);
    rock->OnTriggerExit2d.AddListener(this, &Eddie17::OnRockExit);
}

void Eddie17::OnMagnet() {
    magnet->interactable = false;
    ExtensionMethods::Play(appear, false);
    Transform* t = magnet->transform();
    Tweens::MoveY(t, 200.0f, 0.6f).SetRelative();
    // The scene leaves the drag helper switched off, so the magnet can be dragged only after this
    // tap.
    magnet->gameObject()->GetComponent<DraggableItem>()->Enable();
    t->SetAsLastSibling();
    magnetReady = true;
}

void Eddie17::OnRockExit(Collider2D& other) {
    if (other.name() != "hammer" || !firstTime) return;
    // The hammer leaves the rock once: without the magnet it is lost for good.
    firstTime = false;
    if (!magnetReady) return;
    Transform* hammer = other.transform();
    // The magnet has it now, not the finger.
    if (auto* drag = other.gameObject()->GetComponent<DraggableItem>()) {
        drag->dragging = false;
        drag->Disable();
    }
    if (hammerDonme) hammerDonme->Play();
    Ref<AudioSource> spin = hammerDonme;
    // The target is read once, here, so the magnet must be in place before the hammer is pulled
    // out.
    Tweens::Move(hammer, magnet->transform()->position(), 1.0f).SetEase(Ease::InSine).OnComplete([this, spin] {
        if (spin) spin->Stop();
        ExtensionMethods::Play(metaleCarpma, false);
    });
    Tweens::Rotate(hammer, {0.0f, 0.0f, 180.0f}, 0.5f).SetEase(Ease::Linear);
    // The delay equals the first half turn's time: 0.5 + 0.5 s fill the 1 s flight, so change them
    // together.
    Tweens::Rotate(hammer, {0.0f, 0.0f, 360.0f}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
}

void Eddie17::OnSmith(Collider2D& other) {
    if (over) return;
    if (other.name() == "eddie") {
        over = true;
        Tweens::Kill(smith->transform());
        if (smithKosma) smithKosma->Stop();
        Transform* t = eddie->transform();
        Tweens::Rotate(t, {0.0f, 0.0f, -80.0f}, 0.5f);
        Tweens::MoveX(t, 300.0f, 10.0f).SetRelative().SetEase(Ease::Linear);
        Res(0.0f);
    } else if (other.name() == "hammer" && Tweens::IsTweening(other.transform())) {
        // The name alone is not enough: a tween must be running on the hammer, as in the flight
        // OnRockExit starts.
        over = true;
        ExtensionMethods::Play(sopaylaVurma, false);
        Tweens::Kill(smith->transform());
        if (smithKosma) smithKosma->Stop();
        Tweens::Rotate(smith->transform(), {0.0f, 0.0f, 100.0f}, 0.5f);
        ExtensionMethods::Play(dogsFight, sopaylaVurma.length());
        Win(transform(), 1.5f);
    }
}

}  // namespace game
