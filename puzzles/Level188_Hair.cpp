/*
 * Watches the hair each frame: a pull beyond distThreshold changes its picture, and nearing a
 * canvas edge wins. The picture change latches on sprite2 already being shown, the exit on moved,
 * so each happens once.
 */
#include "puzzles/Level188_Hair.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level188_Hair::Start() {
    img = GetComponent<Image>();
    rt = gameObject()->rectTransform();
    if (rt) startPos = rt->anchoredPosition();
}

void Level188_Hair::Update() {
    if (!rt || !img) return;
    const Vector2 p = rt->anchoredPosition();
    if (img->sprite() != sprite2 && Vector2::Distance(p, startPos) > distThreshold) {
        puzzles::PlayClip(blinkSound);
        img->SetSprite(sprite2);
    }
    if (moved || !canvas) return;
    const float w = canvas->rect().width, h = canvas->rect().height;
    Vector2 away;
    // On a canvas 1080 wide the right limit is 540 - 170 = 370. The sides are tested before top
    // and bottom, so a hair in a corner leaves sideways.
    if (p.x + horizontalThreshold >= w / 2) away = {500, 0};
    else if (p.x - horizontalThreshold <= -w / 2) away = {-500, 0};
    else if (p.y + verticalThreshold >= h / 2) away = {0, 500};
    else if (p.y - verticalThreshold <= -h / 2) away = {0, -500};
    else return;
    if (auto* drag = GetComponent<DraggableItem>()) drag->Disable();
    Tweens::AnchorPos(rt.get(), away, 150.0f).SetRelative().SetSpeedBased();
    moved = true;
    puzzles::PlayClip(outSound);
    if (bebeCry) bebeCry->SetActive(false);
    if (bebeHappy) bebeHappy->SetActive(true);
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()), 1.0f);
}

}  // namespace game
