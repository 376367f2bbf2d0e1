// Four answer cards in a row; a 5 lies on the first and a -5 on the last.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level251.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The text catches the pointer by default, which a draggable number needs; a caller that wants
// plain print has to switch that off again.
GameObject* NumberCard251(Transform* parent, const std::string& name, Vector2 at, const std::string& value) {
    GameObject* go = Label(parent, name, at, {200, 200}, value);
    auto* text = go->GetComponent<Text>();
    text->SetFontSize(110);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->raycastTarget = true;
    return go;
}

void BuildLevel251() {
    LevelScreen s = BeginLevel("level251_cards");
    auto* level = s.level->AddComponent<game::Level251>();
    Picture(s.root, "QuestionMark", {0, 500}, {300, 300}, false);
    // The first and last faces stay blank because the loose 5 and -5 lie on those cards.
    const char* faces[] = {"", "10", "-10", ""};
    for (int i = 0; i < 4; ++i) {
        // The cards are centred at x -390, -130, 130 and 390; the outer two are where the numbers
        // are placed below.
        Button* b = puzzles::scene::TapButton(s.root, "Answer" + std::to_string(i + 1), {-390.0f + 260.0f * i, -300},
                                              {230, 230});
        // The printed number must not catch the pointer, or it would take the taps meant for its
        // card.
        if (faces[i][0]) NumberCard251(b->transform(), "Answer" + std::to_string(i + 1) + "Text", {0, 0}, faces[i])
                             ->GetComponent<Text>()
                             ->raycastTarget = false;
        // The order matters: Level251 knows the cards by index, 0 under the 5 and 3 under the -5.
        level->btns.push_back(b);
    }
    // Made after the cards so that it lies over them and takes the finger first.
    GameObject* five = Hitbox(NumberCard251(s.root, "Five", {-390, -300}, "5"));
    level->five = Draggable(five);
    // The 5 alone gets an emitter, as Level251 listens there; one on the -5 would go unheard.
    Emitter(five);
    GameObject* minus = Hitbox(NumberCard251(s.root, "MinusFive", {390, -300}, "-5"));
    level->minusFive = Draggable(minus);
    level->finalValue = "0";
}

}  // namespace

void RegisterLevel251(SceneRegistry& registry) {
    registry.Register("Level251", BuildLevel251);
    // The 5 taken over to the -5: the card under the 0 that is left is the answer.
    content::RegisterSolution("Level251", "drag Five MinusFive\ntap Answer4\n");
}

}  // namespace stories
