/*
 * Wires three draggable bones to the ladder's empty rungs and plays the zombie's climb once the
 * last rung is filled. Start hooks up the listeners; a trigger reaches OnRung, which fills the
 * rung and launches CheckLadder. A rung emitter's enabled flag doubles as the record that the rung
 * is still empty, so it must be cleared before CheckLadder looks. The climb's waits carry the
 * level's life token.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel9.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel9::Start() {
    for (const auto& rung : ladderBones) {
        TriggerEmitter* r = rung.get();
        if (r) r->OnTriggerEnter2d.AddListener([this, r](Collider2D& other) { OnRung(r, other); });
    }
    for (DraggableItem* bone : {bone1.get(), bone2.get()})
        if (bone) bone->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    if (bone3)
        bone3->DragStartedEvent.AddListener([this] {
            Tweens::Move(hand.get(), handPos->position(), 1.0f).SetEase(Ease::InSine);
            ExtensionMethods::Play(pickup, false);
            ExtensionMethods::Play(yereDusme, 0.3f);
        });
}

void SmithJoeBigzorbel9::OnRung(TriggerEmitter* rung, Collider2D& other) {
    // The search accepts a part of the name, so bone1, bone2 and bone3 pass alike.
    if (other.name().find("bone") == std::string::npos) return;
    rung->SetEnabled(false);
    other.gameObject()->SetActive(false);
    if (auto* image = rung->GetComponent<Image>()) image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    AudioManager::PlaySnap();
    base::Forget(CheckLadder(), "SmithJoeBigzorbel9 climb");
}

base::Task<> SmithJoeBigzorbel9::CheckLadder() {
    if (over) co_return;
    for (const auto& rung : ladderBones)
        if (rung && rung->enabled()) co_return;
    // Set before the first wait, so a second call cannot start another climb.
    over = true;
    if (zombiSteps) zombiSteps->Play();
    Tweens::Move(zombi.get(), zombiPos1->position(), 3.0f).SetEase(Ease::Linear);
    co_await base::Delay(3000, lifeToken());
    const Ref<Transform>* steps[] = {&zombiPos2_1, &zombiPos2_2, &zombiPos2_3, &zombiPos2_4, &zombiPos2_5};
    for (int i = 0; i < 5; ++i) {
        if (i > 0) co_await base::Delay(700, lifeToken());
        Tweens::Jump(zombi.get(), (*steps[i])->position(), 50.0f, 1, 0.6f);
    }
    // The last jump takes 0.6 s, so the zombie lands before it is hidden.
    co_await base::Delay(600, lifeToken());
    zombi->gameObject()->SetActive(false);
    if (zombiSteps) zombiSteps->Stop();
    Win(transform(), 1.5f);
}

}  // namespace game
