/*
 * Runs a sneaking game in which trigger events track the cat's lawn and a button flips the dog's
 * gaze. Update compares the two every frame and fails the player if the cat is dragged in view,
 * while touching the fish wins from the trigger handler. Both endings set over, which stops the
 * check in Update; Res clears it for another try.
 */
#include "puzzles/Level191.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level191::Start() {
    if (!cat || !dog) return;
    catDI = cat->GetComponent<DraggableItem>();
    // Start positions that Res puts back after a failure, so they are taken before anything can
    // move.
    pos = {puzzles::WorldXY(dog->transform()), puzzles::WorldXY(cat->transform())};
    if (lookButton) lookButton->onPress.AddListener([this] {
        lookingRight = !lookingRight;
        dog->SetSprite(lookingRight ? dogRight : dogLeft);
        puzzles::PlayClip(blinkSound);
    });
    if (catDI) {
        catDI->DragStartedEvent.AddListener([this] {
            if (auto* meow = cat->GetComponent<AudioSource>()) meow->Play();
        });
        catDI->DragEndedEvent.AddListener([this] {
            if (auto* meow = cat->GetComponent<AudioSource>()) meow->Stop();
        });
    }
    cat->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        const std::string& name = other.gameObject()->name();
        // Zones are told apart by object name, so these strings must match the scene. Other names
        // leave catZone as it is.
        if (name == "zone1") catZone = 0;
        else if (name == "zone2") catZone = 2;
        else if (name == "fish") {
            over = true;
            Transform* fish = other.transform();
            const Vector3 mouth = cat->transform()->childCount() > 0 ? cat->transform()->GetChild(0)->position()
                                                                     : cat->transform()->position();
            Tweens::Move(fish, mouth, 0.5f);
            Tweens::Scale(fish, 0.0f, 0.5f).SetEase(Ease::InQuad);
            if (catDI) {
                // End the drag before disabling the helper, so the cat is not left in a half
                // finished drag.
                catDI->OnPointerUp(nullptr);
                catDI->SetEnabled(false);
            }
            puzzles::PlayClip(eatSound);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
        }
    });
    // In the gap between the lawns the value 1 matches neither gaze, so the cat can wait there
    // whichever way the dog looks.
    cat->OnTriggerExit2d.AddListener([this](Collider2D&) { catZone = 1; });
}

void Level191::Update() {
    if (over || !catDI || !dog) return;
    // At the start the dog looks right and the cat is in zone 2, so seen is already true; only the
    // dragging test below keeps the level from failing before the cat is picked up.
    const bool seen = (lookingRight && catZone == 2) || (!lookingRight && catZone == 0);
    if (!seen || !catDI->dragging) return;
    over = true;
    catDI->OnPointerUp(nullptr);
    catDI->SetEnabled(false);
    if (auto* bark = dog->GetComponent<AudioSource>()) bark->Play();
    // The id lets Res kill this move by the dog's transform.
    Tweens::Move(dog->transform(), cat->transform()->position(), 0.5f).SetId(dog->transform()).OnComplete([this] {
        if (auto* bark = dog->GetComponent<AudioSource>()) bark->Stop();
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); });
    });
}

void Level191::Res() {
    if (!dog || !cat) return;
    Tweens::Kill(dog->transform());
    dog->transform()->SetPosition({pos[0].x, pos[0].y, 0.0f});
    cat->transform()->SetPosition({pos[1].x, pos[1].y, 0.0f});
    if (catDI) {
        catDI->OnPointerUp(nullptr);
        catDI->SetEnabled(true);
    }
    lookingRight = true;
    dog->SetSprite(dogRight);
    over = false;
}

}  // namespace game
