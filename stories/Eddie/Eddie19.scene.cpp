// The lab. A monster leans out of a glowing portal at the top of the screen; below it the
// control panel: a lamp ball in the middle of four big picture buttons.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Eddie/Eddie19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie19() {
    LevelScreen s = BeginLevel("eddie19_lab");
    GameObject* portal = Picture(s.root, "Portal", {0, 550}, {520, 520}, false);
    GameObject* monster = Picture(s.root, "Monster", {0, 550}, {380, 420}, false);
    auto* level = s.level->AddComponent<game::Eddie19>();
    level->sprites = {Sprite::Named("CodeSun", 200, 200), Sprite::Named("CodeMoon", 200, 200),
                      Sprite::Named("CodeStar", 200, 200)};
    // The panel is found in a jumble: moon, star, sun and an empty button.
    struct Button {
        const char* name;
        Vector2 at;
        Sprite shows;
    };
    const Button buttons[] = {{"ButtonBL", {-200, -560}, level->sprites[1]},
                              {"ButtonBR", {200, -560}, level->sprites[2]},
                              {"ButtonTR", {200, -160}, level->sprites[0]},
                              {"ButtonTL", {-200, -160}, Sprite::Named("CodeBlank", 200, 200)}};
    Ref<Image> pictures[4];
    for (int i = 0; i < 4; ++i) {
        GameObject* b = Picture(s.root, buttons[i].name, buttons[i].at, {260, 260});
        b->AddComponent<game::ButtonExtended>();
        pictures[i] = b->GetComponent<Image>();
        pictures[i]->SetSprite(buttons[i].shows);
    }
    GameObject* ball = Picture(s.root, "Ball", {0, -360}, {120, 120}, false);
    ball->GetComponent<Image>()->SetColor(Color(0.8f, 0.1f, 0.1f, 1.0f));

    level->elektrik = Sound("eddie19_electric", 1.5f);
    level->pushButton = Sound("eddie19_push", 0.2f);
    level->yesileDonme = Sound("eddie19_right", 0.8f);
    level->monsterNo = Sound("eddie19_monster_no", 1.5f);
    level->bl = pictures[0];
    level->br = pictures[1];
    level->tr = pictures[2];
    level->tl = pictures[3];
    level->ball = ball->GetComponent<Image>();
    level->colors = {Color(1.0f, 0.8f, 0.1f, 1.0f), Color(0.2f, 0.9f, 0.2f, 1.0f)};
    level->monster = monster->transform();
    level->portalMonster = portal;
}

}  // namespace

void RegisterEddie19(SceneRegistry& registry) {
    registry.Register("Eddie19", BuildEddie19);
    // All on the sun (moon twice round, star once, the empty one once), then each once to the
    // moon, then each once to the star.
    content::RegisterSolution("Eddie19",
                              "tap ButtonBL\ntap ButtonBL\ntap ButtonBR\ntap ButtonTL\n"
                              "tap ButtonBL\ntap ButtonBR\ntap ButtonTR\ntap ButtonTL\n"
                              "tap ButtonBL\ntap ButtonBR\ntap ButtonTR\ntap ButtonTL\n");
}

}  // namespace stories
