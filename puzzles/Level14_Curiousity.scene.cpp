// "Curiosity killed the cat": a big question mark and a cat meowing on a fence.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level14_Curiousity.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel14_Curiousity() {
    LevelScreen s = BeginLevel("level14_fence");
    Picture(s.root, "Fence", {0, 300}, {1080, 300}, false);
    GameObject* cat = Target(s.root, "Cat", {200, 500}, {300, 260});
    // The level wins on contact with this tag. The bird below is not given it, so bringing the
    // mark there decides nothing.
    cat->SetTag("Player");
    Target(s.root, "Bird", {-300, 650}, {160, 120});
    // Serves as the parent of the tick and gives it its position.
    GameObject* panel = Group(s.root, "Panel", {0, 0}, {1080, 1920});
    GameObject* mark = Picture(s.root, "QuestionMark", {-250, -600}, {220, 320});
    Draggable(mark);
    Emitter(mark);
    // The level goes on the mark and not on s.level, because its trigger handler and its search
    // for a DraggableItem both concern the object it is attached to.
    auto* level = mark->AddComponent<game::Level14_Curiousity>();
    level->miyav = Sound("level14_meow", 0.8f);
    level->die = Sound("level14_hiss", 1.0f);
    level->corr = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
    // Lower than the living cat's 300 by 260, so the level calls SetNativeSize after the swap.
    level->deadCat = Sprite::Named("CatDead", 300, 200);
    level->panel = panel->transform();
}

}  // namespace

void RegisterLevel14_Curiousity(SceneRegistry& registry) {
    registry.Register("Level14_Curiousity", BuildLevel14_Curiousity);
    content::RegisterSolution("Level14_Curiousity", "drag QuestionMark Cat\n");
}

}  // namespace stories
