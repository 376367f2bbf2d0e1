/*
 * Two trigger events drive the level in order. The map entering trig1 replaces the first stage
 * with the second and enables the candle; the candle entering its holder brings the third stage
 * and the win. Start connects both and reports the story's start.
 */
#include "stories/CaptainMary/CaptainMary1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMaryKit.h"

namespace game {

void CaptainMary1::Start() {
    if (mapDraggable) mapDraggable->OnTriggerEnter2d.AddListener([this](Collider2D& c) { MapEntered(c); });
    if (candle2) candle2->OnTriggerEnter2d.AddListener([this](Collider2D& c) { HolderEntered(c); });
    mary::StoryStarted();
    // Only the key's presence counts, not its value; it is stored right after the event, so later
    // starts skip both.
    if (!PlayerPrefs::HasKey(kAttributionKey)) {
        mary::AttributionEvent(kAttributionToken);
        PlayerPrefs::SetInt(kAttributionKey, 1);
    }
}

void CaptainMary1::MapEntered(Collider2D& other) {
    if (other.gameObject()->name() != "trig1") return;
    AudioManager::PlaySnap();
    if (mapDraggable) mapDraggable->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(stage1.get(), stage2.get());
    // The scene builds the candle with dragging off, so it cannot be dragged to the holder before
    // the map is placed.
    if (candle) candle->SetEnabled(true);
    ExtensionMethods::Play(hmm, false);
}

void CaptainMary1::HolderEntered(Collider2D& other) {
    if (other.gameObject()->name() != "candle") return;
    other.gameObject()->SetActive(false);
    // The holder's object is active from the start to catch the candle; only its picture was
    // switched off.
    if (auto* image = candle2->GetComponent<Image>()) image->SetEnabled(true);
    ExtensionMethods::Play(appearAudio, false);
    ExtensionMethods::ReplaceWith(stage2.get(), stage3.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
