/*
 * Tracks which of three organs are over their slots and wins when all of them are. An organ's
 * trigger events go through Report and its stored setter to the one Level8 instance, which sets a
 * flag and schedules a delayed check. Meanwhile LateUpdate holds the organ's picture in the slot,
 * while the organ itself moves there only when the drag ends.
 */
#include "puzzles/Level8.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
Level8* gInstance = nullptr;
}

Level8* Level8::instance() { return gInstance; }

void Level8::Awake() { gInstance = this; }

void Level8::OnDestroy() {
    // If a newer Level8 has already registered itself, the older one leaves the pointer alone.
    if (gInstance == this) gInstance = nullptr;
}

void Level8::SetKulakSnapped(bool snapped) { Set(kulakSnapped, snapped); }
void Level8::SetBurunSnapped(bool snapped) { Set(burunSnapped, snapped); }
void Level8::SetGozSnapped(bool snapped) { Set(gozSnapped, snapped); }

void Level8::Set(bool& flag, bool snapped) {
    flag = snapped;
    if (snapped) puzzles::PlayClip(snapSound);
    CheckComplete();
}

void Level8::CheckComplete() {
    // The flags are read half a second later, so an organ that has left its slot again by then
    // does not count. Each Set call schedules its own check, and several can be pending at once.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        // The first complete check disables the ear, so no later one wins again.
        if (!kulak || !kulak->enabled() || !kulakSnapped || !burunSnapped || !gozSnapped) return;
        for (const Ref<DraggableItem>& organ : {kulak, burun, goz})
            if (organ) organ->SetEnabled(false);
        puzzles::WinByOwnEffect(*this, correctPrefab, puzzles::At(*this, transform()));
    });
}

void Level8_Organ::Awake() {
    if (transform()->childCount() > 0) sprite = transform()->GetChild(0);
    draggable = GetComponent<DraggableItem>();
    if (!draggable) return;
    draggable->DragEndedEvent.AddListener([this] {
        if (!snapped || !sprite) return;
        // The order matters: the organ first moves to where its picture is, which carries the
        // child picture along, and then the picture is centred on it again. The other way round,
        // the organ would stay where it was let go.
        transform()->SetPosition(sprite->position());
        sprite->SetLocalPosition({0.0f, 0.0f, 0.0f});
    });
}

void Level8_Organ::LateUpdate() {
    // Repeated every frame, because the picture is a child and would otherwise follow the dragged
    // organ.
    if (snapped && sprite) sprite->SetPosition(snapped->position());
}

void Level8_Organ::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag(slotTag_)) return;
    snapped = other.transform();
    Report(true);
}

void Level8_Organ::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag(slotTag_)) return;
    snapped = nullptr;
    if (sprite) sprite->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Report(false);
}

void Level8_Organ::Report(bool on) {
    if (Level8* level = Level8::instance()) (level->*setter_)(on);
}

}  // namespace game
