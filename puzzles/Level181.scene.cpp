// A grumpy child on a sofa, a feather in the corner of the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level181.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel181() {
    LevelScreen s = BeginLevel("level181_livingroom");
    Picture(s.root, "Sofa", {0, -300}, {1000, 500}, false);
    auto* level = s.level->AddComponent<game::Level181>();
    level->kidStages = {Sprite::Named("KidGrumpy", 500, 700), Sprite::Named("KidSmiling", 500, 700),
                        Sprite::Named("KidLaughing", 500, 700)};
    GameObject* kid = Picture(s.root, "Kid", {0, 100}, {500, 700}, false);
    level->kid = kid->GetComponent<Image>();
    level->kid->SetSprite(level->kidStages[0]);
    level->glass1Btn = puzzles::scene::PressButton(s.root, "Belly", {0, 0}, {300, 260});
    puzzles::scene::QuietSource(s.level, "level181_tickle", 2.0f, true);
    level->laughSound = Sound("level181_laugh", 1.5f);
}

}  // namespace

void RegisterLevel181(SceneRegistry& registry) {
    registry.Register("Level181", BuildLevel181);
    // Rubbed back and forth without letting go for well over two seconds.
    content::RegisterSolution("Level181", "drag Belly 40,100 2.6\n");
}

}  // namespace stories
