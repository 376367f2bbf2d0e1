// A board with a red circle in its middle and two counters, a red one and a grey one.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level23_red.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel23_red() {
    LevelScreen s = BeginLevel("level23_red_board");
    GameObject* board = Group(s.root, "Board", {0, 200}, {700, 700});
    // A child of the board because Level23_red places its win effect at the parent's position and
    // does nothing without a parent.
    GameObject* red = Target(board->transform(), "RedCircle", {0, 0}, {260, 260});
    // Trigger events need a body on one side of the contact; a kinematic one is not pulled down by
    // gravity.
    red->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* level = red->AddComponent<game::Level23_red>();
    level->corr = puzzles::scene::EffectPrefab("RedCorrect", 3.0f);
    for (const char* name : {"GreyCounter", "RedCounter"}) {
        // The first letter picks the counter that wins: "RedCounter" goes to x 250 and gets the
        // tag, "GreyCounter" goes to -250 and stays untagged, so the circle ignores it.
        const bool player = name[0] == 'R';
        GameObject* counter = Hitbox(Picture(s.root, name, {player ? 250.0f : -250.0f, -600}, {180, 180}));
        if (player) counter->SetTag("Player");
        Draggable(counter);
    }
}

}  // namespace

void RegisterLevel23_red(SceneRegistry& registry) {
    registry.Register("Level23_red", BuildLevel23_red);
    content::RegisterSolution("Level23_red", "drag RedCounter RedCircle\n");
}

}  // namespace stories
