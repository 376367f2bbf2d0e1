// Two cliffs with a gap between them, a boy on one and a girl on the other, and a short log on
// the ground in front.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/PinchableItem.h"
#include "puzzles/Level289.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel289() {
    LevelScreen s = BeginLevel("level289_cliffs");
    auto* level = s.level->AddComponent<game::Level289>();
    Picture(s.root, "CliffLeft", {-370, -250}, {340, 500}, false);
    Picture(s.root, "CliffRight", {370, -250}, {340, 500}, false);
    Zone(s.root, "Gap", {0, -30}, {200, 120});
    level->boy = Picture(s.root, "Boy", {-380, 130}, {180, 260}, false)->GetComponent<Image>();
    level->girl = Picture(s.root, "Girl", {380, 130}, {180, 260}, false)->GetComponent<Image>();
    level->boyHappy = Sprite::Named("BoyHappy", 180, 260);
    level->girlHappy = Sprite::Named("GirlHappy", 180, 260);
    level->boyEndPos = Group(s.root, "BoyEnd", {-90, 130}, {20, 20})->transform();
    level->girlEndPos = Group(s.root, "GirlEnd", {90, 130}, {20, 20})->transform();
    level->heart = Picture(s.root, "Heart", {0, 400}, {200, 200}, false);
    level->heart->transform()->SetLocalScale({0, 0, 1});
    level->heart->SetActive(false);
    GameObject* log = Picture(s.root, "Log", {0, -650}, {240, 70});
    Draggable(log);
    auto* pinch = log->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.6f;
    pinch->scaleMax = 1.6f;
    level->log = Emitter(log);
    level->swipeSound = Sound("level289_walk", 1.0f);
}

}  // namespace

void RegisterLevel289(SceneRegistry& registry) {
    registry.Register("Level289", BuildLevel289);
    // Stretched to its longest, then laid over the gap.
    content::RegisterSolution("Level289", "pinch Log 100 400\ndrag Log Gap\n");
}

}  // namespace stories
