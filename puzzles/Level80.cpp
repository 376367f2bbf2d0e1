/*
 * Runs a timer while the can stays in a trigger and, once it reaches maxBurnDur, sends the mouse
 * to the cat and wins. The knob's click enables the hot plate's collider; the can's trigger events
 * then set triggerStaying, which Update reads. The over flag, set in Warmed, stops both the timer
 * and the meowing.
 */
#include "puzzles/Level80.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
void Drag(Component* c, bool on) {
    if (auto* drag = c ? c->GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(on);
}
}  // namespace

void Level80::Start() {
    if (ocakBtn) {
        ocakBtn->onClick.AddListener([this] {
            ocakBtn->SetInteractable(false);
            if (ocakTrigger) ocakTrigger->SetEnabled(true);
            if (ocak) ocak->SetSprite(ocakBurn);
            if (auto* click = ocakBtn->GetComponent<AudioSource>()) click->Play();
        });
    }
    if (canTrigger) {
        canTrigger->OnTriggerStay2d.AddListener([this](Collider2D&) { triggerStaying = true; });
        // Taken off the heat, the can cools at once.
        canTrigger->OnTriggerExit2d.AddListener([this](Collider2D&) {
            triggerStaying = false;
            curBurnDur = 0.0f;
            if (can) can->SetSprite(can1);
        });
    }
    Meow();
}

void Level80::Meow() {
    if (over) return;
    if (auto* voice = cat ? cat->GetComponent<AudioSource>() : nullptr) voice->Play();
    // Each call schedules the next, so the first call that finds over set ends the chain.
    ExtensionMethods::WaitAndDo(this, 3.0f, [this] { Meow(); });
}

void Level80::Update() {
    if (over || !triggerStaying) return;
    curBurnDur += Time::deltaTime();
    if (curBurnDur >= maxBurnDur) return Warmed();
    // With maxBurnDur at 2, the sprite changes after 1 second and Warmed follows at 2. The
    // comparison avoids setting the same sprite again every frame.
    if (curBurnDur >= maxBurnDur / 2.0f && can && !(can->sprite() == can2)) can->SetSprite(can2);
}

void Level80::Warmed() {
    // Update returns early from now on, so Warmed runs only once.
    over = true;
    if (can) can->SetSprite(can1);
    Drag(can.get(), false);
    Drag(cat.get(), false);
    if (kediAudioSource) kediAudioSource->Stop();
    if (!mouse) return;
    mouse->gameObject()->SetActive(true);
    // The result is taken before the mouse starts its one-second move and is carried into the
    // callback: the cat smiles either way, but the win effect needs a true result.
    const bool won = puzzles::Commit();
    // Without a catMouth the mouse moves to its own position, so it stays put and the ending still
    // follows.
    const Vector3 to = catMouth ? catMouth->position() : mouse->position();
    Tweens::Move(mouse.get(), to, 1.0f).OnComplete([this, won] {
        if (cat) cat->SetSprite(catSmile);
        if (won) puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 0.5f);
    });
}

}  // namespace game
