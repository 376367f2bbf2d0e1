// A pitch-dark room: only an unlit lantern and a burning candle can be made out; somewhere in
// the dark a cat is sleeping.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzles/Level57.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel57() {
    LevelScreen s = BeginLevel("level57_room");
    Button* cat = puzzles::scene::TapButton(s.root, "Cat", {-200, -350}, {360, 240});
    GameObject* snore = Label(s.root, "Snore", {-80, -170}, {300, 100}, "Zzz");
    // Starts white; Level57 turns it black once the darkness has gone.
    snore->GetComponent<Text>()->SetColor(Color(1, 1, 1, 1));
    // The order of creation matters: the cat and the snore come before the darkness and lie under
    // it, while the lantern and the candle come after it and stay visible.
    GameObject* black = Picture(s.root, "Darkness", {0, 0}, {kWidth, kHeight}, false);
    // An alpha of 0.95 is the starting point of the fade that Level57 runs down to 0.
    black->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0.95f));
    GameObject* lantern = Target(s.root, "Lantern", {250, 350}, {220, 320});
    // The level component sits on the lantern itself, because it must receive the lantern's
    // trigger contact and later switches off the Image of its own object.
    auto* level = lantern->AddComponent<game::Level57>();
    level->ses = Sound("level57_light", 1.0f);
    level->texts = {snore->GetComponent<Text>()};
    level->cat = cat;
    level->black = black->GetComponent<Image>();
    GameObject* candle = Picture(s.root, "Candle", {300, -750}, {120, 240});
    Draggable(candle);
    Emitter(candle);
}

}  // namespace

void RegisterLevel57(SceneRegistry& registry) {
    registry.Register("Level57", BuildLevel57);
    content::RegisterSolution("Level57", "drag Candle Lantern\n");
}

}  // namespace stories
