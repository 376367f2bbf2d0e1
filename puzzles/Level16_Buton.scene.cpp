// A big red button on a humming machine, a warning stripe across it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level16_Buton.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel16_Buton() {
    LevelScreen s = BeginLevel("level16_machine");
    Picture(s.root, "Machine", {0, 0}, {900, 1100}, false);
    // Holds no picture of its own: it only marks the spot, 500 above the centre, where the tick
    // appears.
    GameObject* panel = Group(s.root, "TickPlace", {0, 500}, {300, 300});
    Button* button = puzzles::scene::TapButton(s.root, "RedButton", {0, -100}, {360, 360});
    // The hum and the level script sit on the button's own object, because Level16_Buton looks up
    // both Button and AudioSource with GetComponent on itself.
    auto* hum = button->gameObject()->AddComponent<AudioSource>();
    hum->clip = Sound("level16_hum", 2.0f);
    hum->loop = true;
    // The machine hums from the moment the scene opens, and the loop keeps it going until the
    // press stops it.
    hum->playOnAwake = true;
    auto* level = button->gameObject()->AddComponent<game::Level16_Buton>();
    level->parent = panel->transform();
    level->cizt = Picture(s.root, "WarningStripe", {0, -100}, {500, 80}, false);
    level->corr = puzzles::scene::EffectPrefab("CorrectIcon", 1.5f);
}

}  // namespace

void RegisterLevel16_Buton(SceneRegistry& registry) {
    registry.Register("Level16_Buton", BuildLevel16_Buton);
    // One tap is enough, since the win then follows without further input.
    content::RegisterSolution("Level16_Buton", "tap RedButton\n");
}

}  // namespace stories
