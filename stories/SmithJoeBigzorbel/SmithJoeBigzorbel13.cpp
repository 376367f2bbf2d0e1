/*
 * Runs a level in which tapping a lamp turns it through three angles and hitting it with the sword
 * wins. OnLampHit does not look at the angle: the scene's geometry decides whether the sword can
 * reach the lamp.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel13.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel13::Start() {
    if (light3) {
        light3->onPress.AddListener(this, &SmithJoeBigzorbel13::OnLampPressed);
        if (auto* hits = light3->GetComponent<TriggerEmitter>())
            hits->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnLampHit(other), "SmithJoeBigzorbel13 lamp"); });
    }
    if (sword) sword->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(swordSound, false); });
}

void SmithJoeBigzorbel13::OnLampPressed() {
    // Wraps round: from state 0 (135 degrees) two taps give 0 and then -90, and a third returns to
    // 135. The scene must place the lamp at rotations[0], since Start does not turn it.
    state = (state + 1) % 3;
    light3->transform()->SetEulerAngles({0.0f, 0.0f, static_cast<float>(rotations[state])});
    ExtensionMethods::Play(shift, false);
}

base::Task<> SmithJoeBigzorbel13::OnLampHit(Collider2D& other) {
    if (other.name() != "sword") co_return;
    // The scene puts the broken lamp at y 390, the middle of the hanging one: hinge at 600 less
    // half of its 420 length.
    ExtensionMethods::ReplaceWith(light3->gameObject(), brokenLight.get());
    Tweens::Move(brokenLight->transform(), lightLastPos->transform()->position(), 0.8f);
    doorOpen->SetActive(true);
    ExtensionMethods::Play(tahtaKirilma, false);
    ExtensionMethods::Play(kapiAcilma, 0.3f);
    // Shorter than the lamp's 0.8 second fall, so Smith appears while it is still dropping.
    co_await base::Delay(500, lifeToken());
    smith->SetActive(true);
    Tweens::Move(smith->transform(), smithLastPos->transform()->position(), 0.8f);
    ExtensionMethods::Play(appear, false);
    ExtensionMethods::ReplaceWith(joeFaces[0].get(), joeFaces[1].get());
    Win(transform(), 1.5f);
}

}  // namespace game
