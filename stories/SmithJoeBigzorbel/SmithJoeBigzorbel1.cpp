/*
 * Runs the level in two stages that share closetDone. Update watches the closet while it can be
 * dragged and, once it is far enough left, swaps dragging for pressing. OnClosetPressed then
 * counts presses, and the third drops the clock and wins.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel1.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"

namespace game {

void SmithJoeBigzorbel1::Start() {
    // Three snores in a row; bound to the level, so they stop when it goes.
    ExtensionMethods::Play(manSnore, false);
    const float snore = manSnore.length();
    // With a 1.4 s clip the snores start at 0, 1.4 and 2.8 s.
    Invoke([this] { ExtensionMethods::Play(manSnore, false); }, snore);
    Invoke([this] { ExtensionMethods::Play(manSnore, false); }, 2.0f * snore);
    if (closetBE) closetBE->onPress.AddListener(this, &SmithJoeBigzorbel1::OnClosetPressed);
    if (closet) closet->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(isimlerKayma, false); });
    level::LogEvent("c_start_story_bigzorbel");
}

void SmithJoeBigzorbel1::Update() {
    if (closetDone || !closet || !closetRef) return;
    if (closet->transform()->position().x < closetRef->position().x) {
        closetDone = true;
        closet->SetEnabled(false);
        if (closetBE) closetBE->SetEnabled(true);
    }
}

void SmithJoeBigzorbel1::OnClosetPressed() {
    if (!closetDone || over) return;
    ++cnt;
    // The shake grows with the count: strength 10, 20, then 30.
    Tweens::ShakePosition(closet->transform(), 0.5f, 10.0f * static_cast<float>(cnt), 10, 90.0f, false, true);
    ExtensionMethods::Play(shakeMetal, false);
    if (cnt != 3) return;
    // Set before the tweens start, so presses during the clock's fall are ignored.
    over = true;
    Tweens::Move(clock.get(), smithHead->position(), 0.8f).SetEase(Ease::Linear).OnComplete([this] {
        // Chained in the callback because both moves drive the same transform; together they last
        // 1.4 s.
        Tweens::Move(clock.get(), clockLastPos->position(), 0.6f).SetEase(Ease::Linear);
        ExtensionMethods::ReplaceWith(smiths[0].get(), smiths[1].get());
        ExtensionMethods::Play(kursunMetaleCarpma, false);
        ExtensionMethods::Play(smithAngry, kursunMetaleCarpma.length());
    });
    ExtensionMethods::Play(yereDusme, false);
    Win(transform(), 2.5f);
}

}  // namespace game
