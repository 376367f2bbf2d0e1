// Nine cards face down on a table; under the middle one lies a wallet stuffed with money.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level77.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Which face each card shows: pairs share a face, the wallet (4) has none of its own.
constexpr int kFaces[9] = {0, 1, 2, 3, 4, 2, 1, 3, 0};
// The cards of each pair, as a player who remembers them would turn them.
constexpr int kPairs[4][2] = {{0, 8}, {1, 6}, {2, 5}, {3, 7}};

void BuildLevel77() {
    LevelScreen s = BeginLevel("level77_table");
    auto* level = s.level->AddComponent<game::Level77>();
    level->audioSource = puzzles::scene::QuietSource(s.level, "level77_flip", 0.3f);
    level->flipOn = Sound("level77_flip", 0.3f);
    level->flipOff = Sound("level77_flip_back", 0.3f);
    level->paired = Sound("level77_pair", 0.6f);
    level->itemBack = Sprite::Named("CardBack", 260, 340);
    const char* faceNames[] = {"CardSun", "CardStar", "CardMoon", "CardHeart", "CardWallet"};
    std::vector<Sprite> faces;
    for (const char* name : faceNames) faces.push_back(Sprite::Named(name, 260, 340));
    GameObject* cards = Group(s.root, "Cards", {0, 0}, {kWidth, 1200});
    level->itemsRoot = cards;
    for (int i = 0; i < 9; ++i) {
        Button* card = puzzles::scene::TapButton(cards->transform(), "Card" + std::to_string(i),
                                                 {-300.0f + 300.0f * (i % 3), 400.0f - 400.0f * (i / 3)}, {260, 340});
        card->GetComponent<Image>()->SetSprite(level->itemBack);
        level->items.push_back(card);
        level->sprites.push_back(faces[kFaces[i]]);
    }
    level->splitted = Picture(s.root, "WalletTorn", {0, 0}, {500, 340}, false);
    level->splitted->SetActive(false);
    level->splitStartBtn = puzzles::scene::PressButton(s.root, "SplitStart", {-110, 0}, {80, 300});
    level->splitEndBtn = puzzles::scene::PressButton(s.root, "SplitEnd", {110, 0}, {80, 300});
    level->splitStartBtn->gameObject()->SetActive(false);
    level->splitEndBtn->gameObject()->SetActive(false);
}

std::string Solution() {
    std::string script;
    for (const auto& pair : kPairs)
        script += "tap Card" + std::to_string(pair[0]) + "\ntap Card" + std::to_string(pair[1]) + "\nwait 1.2\n";
    // One stroke across the wallet.
    return script + "waitfor SplitStart\npress SplitStart SplitEnd\nlift\n";
}

}  // namespace

void RegisterLevel77(SceneRegistry& registry) {
    registry.Register("Level77", BuildLevel77);
    content::RegisterSolution("Level77", Solution());
}

}  // namespace stories
