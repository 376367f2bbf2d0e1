// A genie floating over his lamp offers three wishes; a line of small print under the wishes
// says "no money wishes".
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level224.h"
#include "puzzles/Level224_1.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel224() {
    LevelScreen s = BeginLevel("level224_cave");
    auto* level = s.level->AddComponent<game::Level224>();
    level->geine = Picture(s.root, "Genie", {0, 550}, {500, 600}, false);
    Picture(s.root, "Lamp", {0, 150}, {300, 160}, false);
    level->getRichButton = puzzles::scene::PressButton(s.root, "WishRich", {0, -150}, {600, 160});
    level->growHornButton = puzzles::scene::PressButton(s.root, "WishHorn", {0, -350}, {600, 160});
    level->growTailButton = puzzles::scene::PressButton(s.root, "WishTail", {0, -550}, {600, 160});
    GameObject* rich = Picture(s.root, "RichSparkle", {0, -750}, {600, 120}, false);
    rich->SetActive(false);
    GameObject* print = Label(s.root, "SmallPrint", {0, -750}, {700, 120}, "* no money wishes");
    auto* text = print->GetComponent<Text>();
    text->SetColor({0, 0, 0, 1});
    text->raycastTarget = true;  // rubbed by the finger
    puzzles::scene::QuietSource(print, "level224_rub", 0.5f, true);
    print->AddComponent<game::Level224_1>()->richText = rich;
    level->t = text;
}

}  // namespace

void RegisterLevel224(SceneRegistry& registry) {
    registry.Register("Level224", BuildLevel224);
    // Rub the small print off (the finger moving for over three seconds), then ask for riches
    // once every fade has run out.
    content::RegisterSolution("Level224", "drag SmallPrint 900,300 3.5\nwaitfor RichSparkle\nwait 3.2\ntap WishRich\n");
}

}  // namespace stories
