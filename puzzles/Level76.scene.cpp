// "Type the smallest number you can", says the note over a keypad of three digits; a minus
// sign has fallen off the keypad and lies beside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "puzzles/Level76.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel76() {
    LevelScreen s = BeginLevel("level76_note");
    auto* level = s.level->AddComponent<game::Level76>();
    Picture(s.root, "Note", {0, 750}, {800, 200}, false);
    puzzles::scene::Keypad pad = puzzles::scene::BuildKeypad(s.root, {0, -250});
    Hitbox(pad.inputField->gameObject());
    puzzles::scene::WireKeypad(*level, pad);
    GameObject* sign = Picture(s.root, "Minus", {420, 500}, {110, 50});
    Draggable(sign);
    level->minus = Emitter(sign);
    level->snapSound = Sound("level76_snap", 0.3f);
}

}  // namespace

void RegisterLevel76(SceneRegistry& registry) {
    registry.Register("Level76", BuildLevel76);
    content::RegisterSolution("Level76", "tap Key9\ntap Key9\ntap Key9\ndrag Minus InputField\ntap OK\n");
}

}  // namespace stories
