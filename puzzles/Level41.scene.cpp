// "Which level is this?" over four answer cards that all look wrong; the level's own number
// sits in the title at the top, where a finger can take it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "puzzles/Level41.h"
#include "puzzles/Level41_L.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Makes a large centred label with no text of its own; Level41::Start fills in the digits.
Text* Number41(Transform* parent, const std::string& name, Vector2 at) {
    Text* text = Label(parent, name, at, {200, 160}, "")->GetComponent<Text>();
    text->SetFontSize(110);
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

void BuildLevel41() {
    LevelScreen s = BeginLevel("level41_quiz");
    auto* level = s.level->AddComponent<game::Level41>();
    // The number hangs under this group, and Level41_L plays the win at its parent's position, so
    // the effect appears at the title even though the number has been dragged away.
    GameObject* title = Group(s.root, "Title", {0, 800}, {600, 200});
    Text* number = Number41(title->transform(), "TitleNumber", {150, 0});
    // Lets the pointer hit the text, without which it could not be picked up.
    number->raycastTarget = true;
    GameObject* dragged = Hitbox(number->gameObject());
    // A kinematic body still reports trigger contacts but does not fall, so the number stays in
    // the title until it is dragged.
    dragged->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Draggable(dragged);
    level->levelNumber.push_back(number);
    Text* question = Label(s.root, "Question", {0, 450}, {900, 200}, "")->GetComponent<Text>();
    question->SetAlignment(TextAnchor::MiddleCenter);
    dragged->AddComponent<game::Level41_L>()->q = question;
    // Dropping the number here makes the contact that Level41_L waits for.
    Zone(s.root, "AnswerSlot", {0, 100}, {300, 220});
    // The cards stand at x = -390, -130, 130 and 390, which leaves 30 units between cards 230
    // wide.
    for (int i = 0; i < 4; ++i)
        puzzles::scene::TapButton(s.root, "Card" + std::to_string(i + 1), {-390.0f + 260.0f * i, -400}, {230, 300});
}

}  // namespace

void RegisterLevel41(SceneRegistry& registry) {
    registry.Register("Level41", BuildLevel41);
    content::RegisterSolution("Level41", "drag TitleNumber AnswerSlot\n");
}

}  // namespace stories
