// A trophy over an empty banner and three syllable tiles in a jumble: tapped in the right order
// they spell the word on the banner.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/Level125.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds one tile: a 260 by 200 button and, under its transform, a label of the same size whose
// text is looked up by key. The solution script taps the tile by its name, so the two must match.
Button* Syllable(Transform* parent, const char* name, const char* key, Vector2 at) {
    Button* b = puzzles::scene::TapButton(parent, name, at, {260, 200});
    GameObject* label = Label(b->transform(), std::string(name) + "Text", {}, {260, 200}, "");
    auto* text = label->GetComponent<Text>();
    text->SetFontSize(80);
    text->SetAlignment(TextAnchor::MiddleCenter);
    game::Strings::SetText(text, game::Strings::Get(key), true);
    return b;
}

void BuildLevel125() {
    LevelScreen s = BeginLevel("level125_stadium");
    Picture(s.root, "Trophy", {0, 650}, {360, 420}, false);
    Picture(s.root, "Banner", {0, 250}, {900, 220}, false);
    // The label shares the banner's centre and is 40 units narrower and 20 lower, so its box stays
    // inside the picture.
    GameObject* word = Label(s.root, "Word", {0, 250}, {860, 200}, "");
    word->GetComponent<Text>()->SetFontSize(110);
    word->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
    auto* level = s.level->AddComponent<game::Level125>();
    level->t = word->GetComponent<Text>();
    // From left to right the tiles are victory_2, victory_3 and victory_1, so reading order is not
    // the answer. Each field must get the tile with its own key, whatever its place.
    level->to = Syllable(s.root, "SyllableTwo", "victory_2", {-320, -450});
    level->ry = Syllable(s.root, "SyllableThree", "victory_3", {0, -450});
    level->vic = Syllable(s.root, "SyllableOne", "victory_1", {320, -450});
}

}  // namespace

void RegisterLevel125(SceneRegistry& registry) {
    registry.Register("Level125", BuildLevel125);
    content::RegisterSolution("Level125", "tap SyllableOne\ntap SyllableTwo\ntap SyllableThree\n");
}

}  // namespace stories
