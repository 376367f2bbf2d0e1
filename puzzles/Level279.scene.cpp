// A ninja in a dojo facing a training dummy: a kick, a leap and a strike, in that order.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level279.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel279() {
    LevelScreen s = BeginLevel("level279_dojo");
    auto* level = s.level->AddComponent<game::Level279>();
    Picture(s.root, "Dummy", {300, -100}, {260, 600}, false);
    GameObject* ninja = Picture(s.root, "Ninja", {-200, -150}, {420, 640});
    level->ninja = ninja->GetComponent<Image>();
    level->ninjaSprites = {Sprite::Named("NinjaKick", 420, 640), Sprite::Named("NinjaLeap", 420, 640)};
    // The options in the order the level reads them: right kicks, up leaps, down strikes.
    Swipes(ninja, 45, 135, 120);    // 0 up
    Swipes(ninja, -45, 45, 120);    // 1 right
    Swipes(ninja, 90, 170, 160);    // 2 up and to the left
    Swipes(ninja, 10, 90, 160);     // 3 up and to the right
    Swipes(ninja, -30, 30, 220);    // 4 a long one to the right
    Swipes(ninja, -135, -45, 120);  // 5 down
    level->item = Swipes(ninja, -90, -10, 160);  // 6 down and to the right
    level->ses = Sound("level279_swish", 0.3f);
}

}  // namespace

void RegisterLevel279(SceneRegistry& registry) {
    registry.Register("Level279", BuildLevel279);
    content::RegisterSolution("Level279", "swipe Ninja right\nswipe Ninja up\nswipe Ninja down\n");
}

}  // namespace stories
