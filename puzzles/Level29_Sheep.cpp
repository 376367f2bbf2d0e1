/*
 * Blackens each sheep on its own when touched, while the static flag over lets just the first
 * touch schedule the win, 1.5 seconds later.
 */
#include "puzzles/Level29_Sheep.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Strings.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
bool Indonesian() { return Strings::curLang() == Strings::Language::IN; }
}  // namespace

void Level29_Sheep::Start() {
    if (Indonesian())
        if (auto* picture = GetComponent<Image>()) picture->SetSprite(goatSprite);
    // A static outlives the scene, so without this reset a reopened level could never be won.
    over = false;
}

void Level29_Sheep::OnTriggerEnter2D(Collider2D&) {
    puzzles::PlayClip(sound);
    if (auto* picture = GetComponent<Image>()) picture->SetSprite(Indonesian() ? goatBlackSprite : black);
    if (over) return;
    over = true;
    Transform* parent = transform()->parent();
    ExtensionMethods::WaitAndDo(this, 1.5f, [this, parent] {
        puzzles::WinByEffect(*this, puzzles::At(parent, transform()->position()));
    });
}

}  // namespace game
