// A sum on a blackboard that does not add up, and the level's number in the title above it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "puzzles/Level49_50.h"
#include "puzzles/Level49_Equation.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel49_50() {
    LevelScreen s = BeginLevel("level49_blackboard");
    Picture(s.root, "Blackboard", {0, 100}, {1000, 700}, false);
    // The label starts empty: Level49_Equation writes the sum into it at Start from the current
    // level, so no number is fixed here.
    GameObject* sum = Hitbox(Label(s.root, "Equation", {0, 100}, {900, 200}, ""));
    Text* equation = sum->GetComponent<Text>();
    equation->SetFontSize(80);
    equation->SetAlignment(TextAnchor::MiddleCenter);
    sum->AddComponent<game::Level49_Equation>();
    GameObject* title = Group(s.root, "Title", {0, 800}, {600, 200});
    // A child of Title, because Level49_50 places its win effect at the position of the number's
    // parent.
    GameObject* number = Hitbox(Label(title->transform(), "TitleNumber", {150, 0}, {200, 160}, ""));
    Text* digits = number->GetComponent<Text>();
    digits->SetFontSize(110);
    digits->SetAlignment(TextAnchor::MiddleCenter);
    digits->raycastTarget = true;
    // Kinematic, so the drag moves the number and gravity does not.
    number->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(number);
    auto* level = number->AddComponent<game::Level49_50>();
    // The completed sum is written through this reference; without it the number would still
    // vanish and win, but the sum would stay false.
    level->q = equation;
    level->sound = Sound("level49_chalk", 0.6f);
}

}  // namespace

void RegisterLevel49_50(SceneRegistry& registry) {
    registry.Register("Level49_50", BuildLevel49_50);
    // The script finds both objects by the names given in the builder, so a rename there must be
    // repeated here.
    content::RegisterSolution("Level49_50", "drag TitleNumber Equation\n");
}

}  // namespace stories
