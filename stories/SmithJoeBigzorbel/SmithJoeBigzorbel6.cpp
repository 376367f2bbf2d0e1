/*
 * Turns contacts between the phone and three trigger targets into ticks, and wins the level once
 * all of them show. Start binds each target to its index, OnTarget runs the flash for that index,
 * and the end of the fade shows the tick and starts CheckWin. The ticks' visibility is the only
 * record of progress, so their order must follow tube, zorbels, formul.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel6.h"

#include "engine/audio/AudioSource.h"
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

void SmithJoeBigzorbel6::Start() {
    if (phone) phone->DragStartedEvent.AddListener(this, &SmithJoeBigzorbel6::OnPhonePicked);
    TriggerEmitter* targets[] = {tube.get(), zorbels.get(), formul.get()};
    for (int i = 0; i < 3; ++i)
        if (targets[i]) targets[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnTarget(i, other); });
}

void SmithJoeBigzorbel6::OnPhonePicked() {
    phone->transform()->SetLocalScale(Vector3::one());
    ExtensionMethods::ReplaceWith(arms[1].get(), arms[0].get());
    level::Show(arms[2], false);
}

void SmithJoeBigzorbel6::OnTarget(int tick, Collider2D& other) {
    // A tick already showing makes a repeat contact with its target do nothing.
    if (other.name() != "phone" || level::Shown(ticks[tick])) return;
    // No other photograph while the flash lasts.
    phone->SetEnabled(false);
    phone->dragging = false;
    flashImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (lab) lab->Pause();
    ExtensionMethods::Play(fotoCekme, false);
    Tweens::Fade(flashImage.get(), 0.0f, 0.5f).OnComplete([this, tick] {
        phone->SetEnabled(true);
        level::Show(ticks[tick], true);
        if (lab) lab->Play();
        base::Forget(CheckWin(), "SmithJoeBigzorbel6 win check");
    });
}

base::Task<> SmithJoeBigzorbel6::CheckWin() {
    // Runs after each photograph; with two ticks of three showing it ends here.
    for (const auto& t : ticks)
        if (!level::Shown(t)) co_return;
    Tweens::Move(bigZorbel.get(), bigZorbelLastPos->position(), 1.0f);
    ExtensionMethods::Play(madScientistStop, false);
    // The token ties this wait to the level: if it is left within the second, no trap falls.
    co_await base::Delay(1000, lifeToken());
    Tweens::MoveY(trap.get(), smith->position().y, 1.0f);
    ExtensionMethods::Play(kapiAcilma, false);
    Win(transform(), 2.5f);
}

}  // namespace game
