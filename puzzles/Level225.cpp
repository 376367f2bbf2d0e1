/*
 * Turns presses on the cloud and the llama into a puzzle of two stages, with the boy's current
 * picture as its state. Five cloud presses bring the rain, and Update swaps in the umbrella
 * picture once the rain stands to the right of a marker. Spit reads that picture to choose between
 * a miss that resets and a hit that wins.
 */
#include "puzzles/Level225.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level225::Start() {
    if (spit) spitStartPos = spit->transform()->position();
    if (cloud) cloud->onPress.AddListener([this] {
        ++cloudSpriteIndex;
        // The count runs on past five, so later presses still sound but change neither picture nor
        // rain. Press 3 shows entry 2.
        if (cloudSpriteIndex <= 5 && cloudImage && cloudSpriteIndex - 1 < static_cast<int>(cloudSprites.size()))
            cloudImage->SetSprite(cloudSprites[cloudSpriteIndex - 1]);
        if (cloudSpriteIndex == 5 && rain) rain->SetActive(true);
        puzzles::PlayClip(cloudSound);
    });
    if (lama) lama->onPress.AddListener([this] { Spit(); });
}

void Level225::Update() {
    if (isRainingOnBoy || !rain || !rain->activeSelf() || !rainRef) return;
    if (rain->transform()->position().x <= rainRef->position().x) return;
    puzzles::PlayClip(umbrellaUpSound);
    if (boyImage && !boySprites.empty()) boyImage->SetSprite(boySprites[0]);
    isRainingOnBoy = true;
}

bool Level225::Shows(std::size_t boySprite) const {
    return boyImage && boySprite < boySprites.size() && boyImage->sprite() == boySprites[boySprite];
}

void Level225::Spit() {
    if (Shows(1) || !spit) return;
    // Taken at launch and carried into the callback, so an umbrella lifted during the 0.7 s flight
    // doesn't turn a miss into a hit.
    const bool lifted = Shows(0);
    spit->SetActive(true);
    puzzles::PlayClip(lamaSpitSound);
    Transform* to = (lifted ? spitTarget2 : spitTarget1).get();
    Tweens::Move(spit->transform(), to ? to->position() : spitStartPos, 0.7f).SetEase(Ease::OutSine).OnComplete([this, lifted] {
        if (!lifted) {
            spit->SetActive(false);
            spit->transform()->SetPosition(spitStartPos);
            return;
        }
        if (boyImage && boySprites.size() > 1) boyImage->SetSprite(boySprites[1]);
        if (lamaImage) lamaImage->SetSprite(lamaHappySprite);
        puzzles::PlayClip(angryBoySound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
