/*
 * Connects the scene's trigger and press events to handlers, which move the level on by swapping,
 * showing and hiding objects. The pen reaching the hair brings out the dark glasses, and those
 * reaching the head win. Two delayed checks show a hand as a hint, and tutorialOver, set on the
 * win, keeps both quiet afterwards.
 */
#include "stories/Agent/Agent1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Agent1::Start() {
    if (kalem) {
        if (auto* emitter = kalem->gameObject()->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener(this, &Agent1::PenOnHair);
            emitter->OnTriggerExit2d.AddListener(this, &Agent1::PenOffHair);
        }
    }
    if (dolap)
        if (auto* button = dolap->gameObject()->GetComponent<ButtonExtended>())
            button->onPress.AddListener(this, &Agent1::Cupboard);
    if (glassBlack) glassBlack->OnTriggerEnter2d.AddListener(this, &Agent1::GlassesOnHead);
    // The state is read when the five seconds are up, so the hint comes only if the dark glasses
    // are still inactive.
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        if (glassBlack && !glassBlack->gameObject()->activeSelf() && !tutorialOver) level::Show(hand1, true);
    });
    pack::StoryStarted(Story::Agent);
}

void Agent1::PenOnHair(Collider2D& other) {
    if (other.name() != "hairTrig") return;
    ExtensionMethods::ReplaceWith(glass.get(), glassBlack ? glassBlack->gameObject() : nullptr);
    level::Show(kapak, false);
    level::Show(hand1, false);
}

void Agent1::PenOffHair(Collider2D& other) {
    if (other.name() != "hairTrig") return;
    level::Show(kapak, true);
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        if (!level::Shown(glassSnapped) && !tutorialOver) level::Show(hand2, true);
    });
}

void Agent1::Cupboard() {
    if (!dolap) return;
    // The sprite on show is the cupboard's only open or shut state, so dolap1 must be the one it
    // starts with.
    if (dolap->sprite() == dolap1) {
        ExtensionMethods::Play(dolapOpenAudio, false);
        dolap->SetSprite(dolap2);
    } else {
        dolap->SetSprite(dolap1);
        ExtensionMethods::Play(dolapCloseAudio, false);
    }
}

void Agent1::GlassesOnHead(Collider2D& other) {
    if (other.name() != "kafa") return;
    AudioManager::PlaySnap();
    // glassBlack needs no null check, as Start adds this handler only to its own event.
    ExtensionMethods::ReplaceWith(glassBlack->gameObject(), glassSnapped.get());
    GameManager::WinGame(transform(), 1.5f);
    tutorialOver = true;
    level::Show(hand2, false);
}

}  // namespace game
