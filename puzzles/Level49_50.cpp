/*
 * Shows the current level number as a text. The first trigger contact writes that number into the
 * equation, hides the text and asks for a delayed win.
 */
#include "puzzles/Level49_50.h"

#include "base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

std::string Level49_50::Completed(int level) {
    // Argument 0 is the level plus ten, argument 1 the level itself: level 1 gives 150 on the left
    // and 1150 on the right.
    return base::Format("1000  +  {1}50  =  {0}50", std::to_string(level + 10), std::to_string(level));
}

void Level49_50::Start() {
    GameManager* gm = GameManager::instance();
    auto* own = GetComponent<Text>();
    if (!gm || !own) return;
    own->SetText(std::to_string(gm->currentLevel()));
    if (Strings::curLang() == Strings::Language::RU)
        if (const Font* bold = gm->fontsBold.Find(Strings::Language::RU)) own->SetFont(*bold);
}

void Level49_50::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    // Latched first, so a further contact cannot ask for the win again.
    over = true;
    puzzles::PlayClip(sound);
    if (GameManager* gm = GameManager::instance(); gm && q) q->SetText(Completed(gm->currentLevel()));
    if (auto* own = GetComponent<Text>()) own->SetEnabled(false);
    Transform* parent = transform()->parent();
    if (parent) puzzles::WinByEffect(*this, puzzles::At(parent, parent->position()), kWinDelay);
}

}  // namespace game
