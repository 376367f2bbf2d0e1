// "X / Y = 4" on a blackboard; loose digits lie on the ledge below it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level81_other2.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Gives back the object itself, so the caller can pass a digit on to Emitter or leave it merely
// draggable.
GameObject* Digit(Transform* parent, const std::string& name, Vector2 at) {
    GameObject* go = Picture(parent, name, at, {150, 190});
    Draggable(go);
    return go;
}

void BuildLevel81_other2() {
    LevelScreen s = BeginLevel("level81_other2_blackboard");
    auto* level = s.level->AddComponent<game::Level81_other2>();
    auto* q = Label(s.root, "Equation", {0, 450}, {900, 260}, "X / Y = 4")->GetComponent<Text>();
    q->SetFontSize(140);
    q->SetAlignment(TextAnchor::MiddleCenter);
    level->q = q;
    // Both places lie over the label, which is centred at x 0: X is 300 to the left, Y at the
    // centre. Their tags differ, which tells the two apart after a digit touches one.
    Zone(s.root, "XPlace", {-300, 450}, {150, 200})->SetTag("Player");
    Zone(s.root, "YPlace", {0, 450}, {150, 200})->SetTag("Enemy");
    level->_2 = Emitter(Digit(s.root, "Digit2", {-330, -450}));
    // The 5, like the 6 below, can be dragged but gets no emitter and is not handed to the level.
    Digit(s.root, "Digit5", {-110, -450});
    level->_8 = Emitter(Digit(s.root, "Digit8", {110, -450}));
    Digit(s.root, "Digit6", {330, -450});
    level->snapSound = Sound("level81_other2_chalk", 0.3f);
}

}  // namespace

void RegisterLevel81_other2(SceneRegistry& registry) {
    registry.Register("Level81_other2", BuildLevel81_other2);
    // 8 goes to X and 2 to Y, as 8 / 2 = 4.
    content::RegisterSolution("Level81_other2", "drag Digit8 XPlace\ndrag Digit2 YPlace\n");
}

}  // namespace stories
