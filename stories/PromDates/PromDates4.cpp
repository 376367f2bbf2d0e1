/*
 * Fills two bubbles with question marks and wins at the second. Both triggers share OnBubble, each
 * passing its own question image, whose enabled flag doubles as the record that the bubble is
 * full.
 */
#include "stories/PromDates/PromDates4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"

namespace game {

void PromDates4::Start() {
    promdates::DragSounds(questionMarks, sokme, {});
    if (bubble1) bubble1->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnBubble(other, question1); });
    if (bubble2) bubble2->OnTriggerEnter2d.AddListener([this](Collider2D& other) { OnBubble(other, question2); });
}

void PromDates4::OnBubble(Collider2D& other, const Ref<Image>& question) {
    if (over || !question) return;
    // Every question mark will do, whatever its number.
    if (other.gameObject()->name().find("draggableQuestion") == std::string::npos || question->enabled()) return;
    ExtensionMethods::Play(yerlesme, false);
    ++activatedQuestions;
    question->SetEnabled(true);
    if (activatedQuestions != 2) return;
    level::Show(jackBubble, true);
    ExtensionMethods::Play(birlesme, false);
    // Four yoyo passes of 0.5 s make 2 s; an even number brings the bubble back to its starting
    // scale.
    if (jackBubble)
        Tweens::Scale(jackBubble->transform(), 0.9f, 0.5f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
