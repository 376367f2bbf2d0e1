/*
 * Polls the device orientation each frame and, once it reads upside down, swaps the pictures,
 * sends the bullies off and starts the win; the over flag makes this happen once.
 */
#include "puzzles/Level256.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level256::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::PortraitUpsideDown) return;
    over = true;
    puzzles::PlayClip(ses);
    for (const Ref<RectTransform>& bully : bullies) {
        if (!bully) continue;
        if (auto* picture = bully->GetComponent<Image>()) {
            picture->SetSprite(bullySad);
            picture->SetNativeSize();
        }
        // Speed based, so 400 is units a second and not a duration.
        Tweens::AnchorPosY(bully.get(), 5000.0f, 400.0f).SetSpeedBased();
    }
    if (hero) hero->SetSprite(heroHappy);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game
