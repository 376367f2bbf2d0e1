/*
 * The bone and the corns each listen for their own animal's trigger zone, and a match goes through
 * Feed, which plays the sound, retires the food and adds to count. The third feeding calls Win,
 * which waits before it shows the happy face and ends the level.
 */
#include "stories/Emily/Emily1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily1::Start() {
    if (bone)
        bone->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "dogTrig") Feed(*bone, other, dogAudio);
        });
    for (const auto& corn : corns) {
        if (!corn) continue;
        if (auto* drag = corn->gameObject()->GetComponent<DraggableItem>())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [this] { ExtensionMethods::Play(misirAudio, false); });
        // The listener sits on this same emitter's event and keeps a pointer to it, not to the
        // loop variable.
        TriggerEmitter* relay = corn.get();
        corn->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) {
            if (other.name() != "chickenTrig") return;
            Feed(*relay, other, tavukAudio);
            // Each chicken eats one corn.
            if (auto* trig = other.gameObject()->GetComponent<Collider2D>()) trig->SetEnabled(false);
        });
    }
    // Every start of the story's first level, replays included.
    level::LogEvent("c_start_story_emily");
}

void Emily1::Feed(TriggerEmitter& food, Collider2D& animal, const AudioClip& sound) {
    ExtensionMethods::Play(sound, false);
    // With contact and drag both off, one food can't count twice or be pulled out of its tween.
    food.SetEnabled(false);
    if (auto* drag = food.gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    Tweens::Move(food.transform(), animal.transform()->position(), 0.5f);
    Tweens::Scale(food.transform(), 0.0f, 0.5f);
    // Equality lets a fourth feeding pass without a second win.
    if (++count == 3) Win();
}

void Emily1::Win() {
    // Waits out the food's 0.5 s shrink.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(winAudio, false);
        if (emilyFace) emilyFace->SetSprite(emilyHappy);
        level::Win(transform(), 1.0f);
    });
}

}  // namespace game
