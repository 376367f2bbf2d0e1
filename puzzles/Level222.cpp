/*
 * Runs a catapult in a loop of Reload and Shoot, with canShoot allowing one throw per loaded
 * stone. The torch's trigger sets isFlamed, and the next throw reads it: an unlit stone ends in
 * smoke and a reload, a lit one destroys the castle and wins.
 */
#include "puzzles/Level222.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level222::Start() {
    Reload();
    if (btn) btn->onPress.AddListener([this] { Shoot(); });
    if (torch) torch->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        isFlamed = true;
        if (fire) fire->SetActive(true);
    });
}

void Level222::Reload() {
    if (catapult && !catapultSprites.empty()) catapult->SetSprite(catapultSprites[0]);
    curStone = puzzles::Spawn(stonePrefab, puzzles::At(*this, stoneStartPosLow.get()));
    if (curStone && stoneStartPos) curStone->transform()->SetSiblingIndex(stoneStartPos->GetSiblingIndex());
    canShoot = true;
}

void Level222::Shoot() {
    if (!canShoot || !curStone) return;
    if (fire) fire->SetActive(false);
    canShoot = false;
    puzzles::PlayClip(throwSound);
    if (catapult && catapultSprites.size() > 1) catapult->SetSprite(catapultSprites[1]);
    Ref<GameObject> stone = curStone;
    // The stone rests at stoneStartPosLow and jumps to the release point before it flies.
    if (stoneStartPos) stone->transform()->SetPosition(stoneStartPos->position());
    const Vector3 target = stoneTargetPos ? stoneTargetPos->position() : stone->transform()->position();
    // Fixed at the throw: a torch touch during the flight changes the next stone, not this one.
    const bool flamed = isFlamed;
    if (flamed && stone->transform()->childCount() > 0) stone->transform()->GetChild(0)->gameObject()->SetActive(true);
    // shootSpeed is the flight's duration in seconds. The callback keeps its own stone because
    // curStone may already be the next one when it lands.
    Tweens::Move(stone->transform(), target, shootSpeed).SetEase(Ease::Linear).OnComplete([this, stone, target, flamed] {
        if (stone) Object::Destroy(stone.get());
        puzzles::PlayClip(hitSound);
        if (!flamed) {
            puzzles::Spawn(expSmokePrefab, puzzles::At(transform(), target));
            return;
        }
        puzzles::Spawn(expPrefab, puzzles::At(transform(), target));
        puzzles::Commit();
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            puzzles::PlayClip(collapseSound);
            ExtensionMethods::ReplaceWith(castle.get(), castleDestroyed.get());
        });
        puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 1.5f);
    });
    // Counted from the throw: by default the new stone is ready at 0.5 s, while the old one lands
    // at 0.75 s. After a lit throw canShoot stays false, so the lever does nothing more.
    if (!flamed) ExtensionMethods::WaitAndDo(this, reloadTime, [this] { Reload(); });
}

}  // namespace game
