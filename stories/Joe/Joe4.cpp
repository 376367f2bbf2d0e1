/*
 * Waits for the dragged word to touch the blank, swaps it for the text already in the blank, and
 * after 0.75 s turns both rows round, slides them to their targets and wins.
 */
#include "stories/Joe/Joe4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe4::Start() {
    freeText = GetComponent<TriggerEmitter>();
    if (freeText) freeText->OnTriggerEnter2d.AddListener(this, &Joe4::OnWord);
}

void Joe4::OnWord(Collider2D& other) {
    if (other.name() != "freeSnapped") return;
    // With the blank's collider off, the word cannot land in it twice.
    other.SetEnabled(false);
    if (auto* dragged = freeText->GetComponent<Text>()) dragged->SetEnabled(false);
    if (auto* slot = other.GetComponent<Text>()) slot->SetEnabled(true);
    AudioManager::PlaySnap();
    ExtensionMethods::WaitAndDo(this, 0.75f, [this] { CrowdLeaves(); });
}

void Joe4::CrowdLeaves() {
    ExtensionMethods::Play(swipeAudio, false);
    for (auto [row, target] : {std::pair{peopleBack, peopleBackTargetPos}, std::pair{peopleFront, peopleFrontTargetPos}}) {
        if (!row || !target) continue;
        row->SetLocalScale({-1, 1, 1});
        Tweens::Move(row.get(), target->position(), 1.0f);
    }
    ExtensionMethods::WaitAndDo(this, 0.2f, [this] {
        // The scene makes the front row just after the shop, so one place down puts it behind the
        // shop's front.
        if (peopleFront) peopleFront->SetSiblingIndex(peopleFront->GetSiblingIndex() - 1);
    });
    level::Win(transform(), 2.0f);
}

}  // namespace game
