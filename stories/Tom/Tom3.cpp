/*
 * One flag decides whether the fish wins: a button press raises isGuyDistracted, a callback two
 * seconds later lowers it, and the trigger handler reads it at the moment of contact. If it is
 * down, the fish is tweened back to the position stored in Start and armed again once it arrives.
 */
#include "stories/Tom/Tom3.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Tom3::Start() {
    if (fish) {
        fishRT = fish->gameObject()->rectTransform();
        fishStartPos = fishRT->anchoredPosition();
        fishDI = fish->GetComponent<DraggableItem>();
        fish->OnTriggerEnter2d.AddListener(this, &Tom3::OnFish);
    }
    if (button) button->onPress.AddListener(this, &Tom3::OnPress);
}

void Tom3::ShowHead(const Ref<GameObject>& head) { tom::ShowOnly(head, {guyHeadHappy, guyHeadDistracted, guyHeadAngry}); }

void Tom3::OnPress() {
    // Off for the same two seconds as the flag is up, so a second press cannot start an
    // overlapping timer whose earlier partner would end the distraction too soon.
    button->interactable = false;
    isGuyDistracted = true;
    ExtensionMethods::Play(blinkAudio, false);
    level::Show(channel, true);
    ShowHead(guyHeadDistracted);
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        level::Show(channel, false);
        isGuyDistracted = false;
        if (button) button->interactable = true;
        ShowHead(guyHeadHappy);
    });
}

void Tom3::OnFish(Collider2D&) {
    // Turned off before the branch, so both outcomes begin with the emitter off; only the failed
    // try turns it on again, after the fish is home.
    fish->SetEnabled(false);
    if (isGuyDistracted) {
        if (button) button->gameObject()->SetActive(false);
        fish->gameObject()->SetActive(false);
        AudioManager::PlaySnap();
        if (catHead) catHead->SetSprite(catSpriteHappy);
        level::Win(transform(), 1.5f);
        return;
    }
    if (fishDI) fishDI->Disable();
    ShowHead(guyHeadAngry);
    Tweens::AnchorPos(fishRT.get(), fishStartPos, 1.0f).OnComplete([this] {
        ShowHead(guyHeadHappy);
        if (fishDI) fishDI->Enable();
        if (fish) fish->SetEnabled(true);
    });
}

}  // namespace game
