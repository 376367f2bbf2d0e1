// A toy with four coloured lights around an eye button that shows the tune to repeat.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level230.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel230() {
    LevelScreen s = BeginLevel("level230_toy");
    auto* level = s.level->AddComponent<game::Level230>();
    using puzzles::scene::PressButton;
    // Each row points at the level's own fields, so the loop below creates a button and its
    // pictures and stores them straight in the right members.
    struct Light {
        const char* name;
        Vector2 at;
        Ref<game::ButtonExtended>* button;
        std::vector<Sprite>* sprites;
    };
    const Light lights[] = {{"Blue", {-230, 330}, &level->blue, &level->blueSprites},
                            {"Green", {230, 330}, &level->green, &level->greenSprites},
                            {"Red", {-230, -130}, &level->red, &level->redSprites},
                            {"Yellow", {230, -130}, &level->yellow, &level->yellowSprites}};
    // The unlit picture must go in first and the lit one second, because Flash picks them by
    // index. The name also serves as the object name and as the stem of both sprite names.
    for (const Light& l : lights) {
        *l.button = PressButton(s.root, l.name, l.at, {400, 400});
        *l.sprites = {Sprite::Named(std::string(l.name) + "Unlit", 400, 400),
                      Sprite::Named(std::string(l.name) + "Lit", 400, 400)};
        (*l.button)->GetComponent<Image>()->SetSprite((*l.sprites)[0]);
    }
    level->watchBtn = PressButton(s.root, "Watch", {0, -650}, {260, 200});
    // Flash looks the sound up by digit, so this order must stay blue, green, red, yellow,
    // whatever the order of the table above.
    level->sesler = {Sound("level230_blue", 0.5f), Sound("level230_green", 0.5f), Sound("level230_red", 0.5f),
                     Sound("level230_yellow", 0.5f)};
}

}  // namespace

// The solution taps objects by the names given in the builder, so renaming a light breaks it. Its
// 4.5 s wait leaves 0.3 s after the lights can be pressed again.
void RegisterLevel230(SceneRegistry& registry) {
    registry.Register("Level230", BuildLevel230);
    // The tune once shown (its last light goes out at 4.2 s), then played back.
    content::RegisterSolution("Level230",
                              "tap Watch\nwait 4.5\ntap Yellow\ntap Blue\ntap Red\ntap Red\ntap Green\n");
}

}  // namespace stories
