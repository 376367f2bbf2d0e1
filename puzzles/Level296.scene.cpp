// A wooden bridge over a river; a troll with a club stands in its middle, the hero on the bank.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level296.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel296() {
    LevelScreen s = BeginLevel("level296_river");
    auto* level = s.level->AddComponent<game::Level296>();
    level->bridge = Picture(s.root, "Bridge", {0, 0}, {1000, 260}, false);
    level->crack = Picture(level->bridge->transform(), "Crack", {0, 0}, {200, 200}, false);
    level->crack->SetActive(false);
    Zone(s.root, "TrollReach", {0, 100}, {560, 600})->SetTag("Player");
    level->trollImg = Picture(s.root, "Troll", {0, 250}, {300, 400}, false)->GetComponent<Image>();
    level->trollSprites = {Sprite::Named("TrollWaiting", 300, 400), Sprite::Named("TrollClubRaised", 300, 400),
                           Sprite::Named("TrollStriking", 300, 400)};
    level->trollImg->SetSprite(level->trollSprites[0]);
    level->fallingTroll = Picture(s.root, "TrollFalling", {0, -300}, {300, 400}, false);
    level->fallingTroll->SetActive(false);
    GameObject* hero = Picture(s.root, "Hero", {-420, -500}, {160, 260});
    Draggable(hero);
    puzzles::scene::QuietSource(hero, "level296_steps", 1.0f, true);
    level->hero = Emitter(hero);
    level->hit1Sound = Sound("level296_hit", 0.8f);
    level->hit2Sound = Sound("level296_break", 1.5f);
}

}  // namespace

void RegisterLevel296(SceneRegistry& registry) {
    registry.Register("Level296", BuildLevel296);
    // Into the troll's reach and out again before the club comes down, twice.
    content::RegisterSolution("Level296",
                              "drag Hero TrollReach\ndrag Hero 120,300\nwaitfor Crack\n"
                              "drag Hero TrollReach\ndrag Hero 120,300\n");
}

}  // namespace stories
