/*
 * Reacts to whatever touches the spider, telling things apart by their tags. An "Enemy" thing
 * turns the spider once; after that a "Player" thing commits the win, swaps the two boys and sends
 * the second one flying, with the effect held back until the flight ends. Released things fly back
 * to where they started.
 */
#include "puzzles/Level148.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level148::Start() {
    if (spider) spider->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Touched(other); });
    // An empty entry still gets a pose, so that otherPoses and otherItems keep the same indexes.
    for (const Ref<DraggableItem>& item : otherItems) {
        const Vector3 p = item ? item->transform()->position() : Vector3{};
        otherPoses.push_back({p.x, p.y});
    }
    // Nothing else stays where it was dropped.
    for (std::size_t i = 0; i < otherItems.size(); ++i)
        if (otherItems[i]) puzzles::FlyBackOnRelease(*otherItems[i], otherPoses[i]);
}

void Level148::Touched(Collider2D& other) {
    if (other.CompareTag("Enemy")) {
        if (spiderTurned) return;
        spiderTurned = true;
        if (auto* picture = spider->GetComponent<Image>()) {
            picture->SetSprite(spiderGreen);
            picture->SetNativeSize();
        }
        puzzles::PlayClip(spiderTurnAudio);
        return;
    }
    // A "Player" thing that comes too early is simply ignored and can be brought again after the
    // spider has turned.
    if (!other.CompareTag("Player") || !spiderTurned || over) return;
    over = true;
    puzzles::Commit();
    if (startBois) startBois->SetActive(false);
    if (finalBois) finalBois->SetActive(true);
    puzzles::PlayClip(boyFlyAudio);
    // With no boy to move there is no flight to wait for, so the win starts at once.
    if (boiFinal)
        Tweens::AnchorPosX(boiFinal.get(), 143.0f, 2.0f).OnComplete([this] {
            puzzles::WinByEffectCommitted(*this, puzzles::Under(*this));
        });
    else
        puzzles::WinByEffectCommitted(*this, puzzles::Under(*this));
    spider->gameObject()->SetActive(false);
}

}  // namespace game
