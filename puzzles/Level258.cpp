/*
 * Runs a sorting puzzle on two counters. Start connects the doors to Open and each plate's trigger
 * to CleanDown or DirtyDown, which runs when the touched collider has the matching tag. The clean
 * count limits the dirty one, and the third dirty plate brings the win.
 */
#include "puzzles/Level258.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace level258 {

void Open(ButtonExtended& button, const AudioClip& sound, GameObject* closed, GameObject* open) {
    puzzles::PlayClip(sound);
    // The door button hides itself, so a door is opened by one press and not closed again.
    button.gameObject()->SetActive(false);
    if (closed) closed->SetActive(false);
    if (open) open->SetActive(true);
}

void ShowPlaced(const std::vector<Ref<GameObject>>& placed, int index) {
    // A missing or null picture is skipped; the caller still counts the plate.
    if (index < static_cast<int>(placed.size()) && placed[index]) placed[index]->SetActive(true);
}

}  // namespace level258

void Level258::Start() {
    if (closet) closet->onPress.AddListener([this] { level258::Open(*closet, openSound2, closetClosed.get(), closetOpen.get()); });
    if (counter) counter->onPress.AddListener([this] { level258::Open(*counter, openSound, counterClosed.get(), counterOpen.get()); });
    for (const Ref<TriggerEmitter>& plate : cleanPlates) {
        if (!plate) continue;
        TriggerEmitter* p = plate.get();
        plate->OnTriggerEnter2d.AddListener([this, p](Collider2D& other) {
            if (other.CompareTag("Player")) CleanDown(*p);
        });
    }
    for (const Ref<TriggerEmitter>& plate : dirtyPlates) {
        if (!plate) continue;
        TriggerEmitter* p = plate.get();
        plate->OnTriggerEnter2d.AddListener([this, p](Collider2D& other) {
            if (other.CompareTag("Enemy")) DirtyDown(*p);
        });
    }
}

void Level258::CleanDown(TriggerEmitter& plate) {
    puzzles::Snap();
    // The count before the increase is the index of the next picture: the first plate shows
    // picture 0.
    level258::ShowPlaced(placedCleanPlates, placedCleanPlateCount);
    ++placedCleanPlateCount;
    plate.gameObject()->SetActive(false);
}

// With one plate of each kind away, 1 >= 1 turns the next dirty plate back; it stays active and
// can be brought in again.
void Level258::DirtyDown(TriggerEmitter& plate) {
    // A dirty plate only goes down where a clean one has made room.
    if (placedDirtyPlateCount >= placedCleanPlateCount) return;
    level258::ShowPlaced(placedDirtyPlates, placedDirtyPlateCount);
    ++placedDirtyPlateCount;
    puzzles::Snap();
    plate.gameObject()->SetActive(false);
    if (placedDirtyPlateCount != 3) return;
    if (woman) woman->SetSprite(womanHappySprite);
    puzzles::PlayClip(smileSound);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
}

}  // namespace game
