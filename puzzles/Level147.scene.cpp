// A boy whose face is covered by a girl's skirt blown up by the wind.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level147.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel147() {
    LevelScreen s = BeginLevel("level147_street");
    GameObject* boy = Picture(s.root, "Boy", {0, 100}, {500, 900}, false);
    // The place where the solution drops the skirt. From (0, 400) to (300, -600) is about 1044
    // units, far beyond the level's threshold of 50.
    Zone(s.root, "Aside", {300, -600}, {200, 200});
    GameObject* skirt = Picture(s.root, "Skirt", {0, 400}, {420, 300});
    Draggable(skirt);
    auto* level = s.level->AddComponent<game::Level147>();
    // The level measures this rect's anchored position against the one it had at Start, so it must
    // be the object that is dragged.
    level->etek = skirt->rectTransform();
    level->boi = boy->GetComponent<Image>();
    // Given the same 500 by 900 as the boy's picture, since Level147 swaps the sprite without
    // resizing it.
    level->boiHappi = Sprite::Named("BoyHappy", 500, 900);
    level->sevinSes = Sound("level147_yay", 1.0f);
}

}  // namespace

void RegisterLevel147(SceneRegistry& registry) {
    registry.Register("Level147", BuildLevel147);
    content::RegisterSolution("Level147", "drag Skirt Aside\n");
}

}  // namespace stories
