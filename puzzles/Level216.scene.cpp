// A three by three switchboard of bulbs, the middle one lit, and a card with the pattern.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level216.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel216() {
    LevelScreen s = BeginLevel("level216_switchboard");
    auto* level = s.level->AddComponent<game::Level216>();
    Picture(s.root, "PatternCard", {0, 650}, {450, 450}, false);
    level->off = Sprite::Named("BulbOff", 240, 240);
    level->on = Sprite::Named("BulbOn", 240, 240);
    for (int i = 0; i < 9; ++i) {
        // Indexes run row by row from the top left, the order in which correctAnswer is read.
        // Bulb5 gets row 1 and col 2, which puts it at (300, -250).
        const int row = i / 3, col = i % 3;
        auto* b = puzzles::scene::PressButton(s.root, "Bulb" + std::to_string(i),
                                              {(col - 1) * 300.0f, -250.0f + (1 - row) * 300.0f}, {240, 240});
        // This picture has to agree with Level216::Start, which sets states[4] to true. Otherwise
        // the middle bulb would look off while counting as on.
        b->GetComponent<Image>()->SetSprite(i == 4 ? level->on : level->off);
        level->btns.push_back(b);
    }
    level->turnOnSound = Sound("level216_on", 0.2f);
    level->turnOffSound = Sound("level216_off", 0.2f);
}

}  // namespace

void RegisterLevel216(SceneRegistry& registry) {
    registry.Register("Level216", BuildLevel216);
    // Bulb4 is already on, so lighting 3, 6, 7 and 8 completes the pattern. A tap on Bulb4 would
    // turn it off and spoil the match.
    content::RegisterSolution("Level216", "tap Bulb3\ntap Bulb6\ntap Bulb7\ntap Bulb8\n");
}

}  // namespace stories
