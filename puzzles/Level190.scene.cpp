// "Show me six!": a number display with an up and a down button.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level190.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel190() {
    LevelScreen s = BeginLevel("level190_display");
    auto* level = s.level->AddComponent<game::Level190>();
    Picture(s.root, "Display", {0, 300}, {500, 400}, false);
    GameObject* num = Label(s.root, "Number", {0, 300}, {400, 300}, "0");
    num->GetComponent<Text>()->SetFontSize(200);
    num->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
    level->numField = num->GetComponent<Text>();
    level->up = puzzles::scene::TapButton(s.root, "Up", {200, -250}, {220, 220});
    level->down = puzzles::scene::TapButton(s.root, "Down", {-200, -250}, {220, 220});
}

}  // namespace

void RegisterLevel190(SceneRegistry& registry) {
    registry.Register("Level190", BuildLevel190);
    // Up to nine (six is skipped), then the phone turned over.
    content::RegisterSolution("Level190",
                              "tap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\ntap Up\n"
                              "orientation PortraitUpsideDown\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories
