/*
 * Remembers where each item lies at the start and flies it back there whenever a drag ends, and
 * runs the win once the balloon pops. Bom is a chain: the pop at once, the boy's laugh and new
 * sprite a second later, the heart and the win effect another second after that. The over flag
 * lets the chain begin only once.
 */
#include "puzzles/Level40.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level40::Start() {
    itemsStartPoses.clear();
    for (const auto& item : items) {
        // A null item still gets an entry, so itemsStartPoses keeps the same indices as items.
        itemsStartPoses.push_back(item ? puzzles::WorldXY(item->transform()) : Vector2{});
        if (!item) continue;
        DraggableItem* piece = item.get();
        const Vector2 start = itemsStartPoses.back();
        // The piece itself is the tween id, so grabbing it in mid-flight stops the flight instead
        // of fighting the finger.
        item->DragStartedEvent.AddListener([piece] { Tweens::Kill(piece); });
        item->DragEndedEvent.AddListener([piece, start] {
            Tweens::Kill(piece);
            // With SetSpeedBased the number is a speed and not a duration: at 100, a piece dropped
            // 300 units away takes 3 seconds to return.
            Tweens::Move(piece->transform(), Vector3(start.x, start.y, 0.0f), kFlyBackSpeed).SetSpeedBased().SetId(piece);
        });
    }
}

void Level40::Bom() {
    if (over) return;
    over = true;
    if (balon) balon->SetSprite(bomImage);
    if (auto* pop = GetComponent<AudioSource>()) pop->Play();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (boy) {
            if (auto* laugh = boy->GetComponent<AudioSource>()) laugh->Play();
            boy->SetSprite(smile);
            if (boy->transform()->childCount() > 0) boy->transform()->GetChild(0)->gameObject()->SetActive(false);
        }
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (heart) heart->SetActive(true);
            puzzles::WinByEffect(*this, puzzles::At(*this, transform()), 1.0f);
        });
    });
}

}  // namespace game
