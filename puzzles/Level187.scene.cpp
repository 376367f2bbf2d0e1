// Four doors to knock on, and the name in the question that can be picked up and hidden.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level187.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel187() {
    LevelScreen s = BeginLevel("level187_hallway");
    std::vector<Ref<Button>> doors;
    const char* names[] = {"Door1", "Door2", "Door3", "Door4"};
    for (int i = 0; i < 4; ++i)
        doors.push_back(puzzles::scene::TapButton(s.root, names[i], {-390.0f + 260.0f * i, -150}, {220, 420}));
    Target(s.root, "Curtain", {0, -700}, {700, 260});
    GameObject* result = Label(s.root, "ResultText", {0, 300}, {900, 160}, "");
    // The name in the question is the piece to move.
    GameObject* name = Label(s.root, "Jason", {0, 650}, {320, 120}, "JASON");
    name->GetComponent<Text>()->raycastTarget = true;
    Draggable(name);
    Hitbox(name);
    name->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* level = name->AddComponent<game::Level187>();
    level->btns = doors;
    level->jason = result->GetComponent<Text>();
}

}  // namespace

void RegisterLevel187(SceneRegistry& registry) {
    registry.Register("Level187", BuildLevel187);
    // Jason hides behind the curtain.
    content::RegisterSolution("Level187", "drag Jason Curtain\n");
}

}  // namespace stories
