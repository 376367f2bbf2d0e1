// A phone's keyboard with one key knocked out: the loose letter lies below it and goes back
// into the gap. The missing key is the language's own (G in English, Ğ in Turkish, Ü in German).
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level114.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel114() {
    LevelScreen s = BeginLevel("level114_phone");
    auto* level = s.level->AddComponent<game::Level114>();
    // Four rows of seven keys: A to Z and two blanks.
    for (int i = 0; i < 26; ++i) {
        const int row = i / 7, col = i % 7;
        level->buttons.push_back(puzzles::scene::TapButton(s.root, "Key" + std::string(1, static_cast<char>('A' + i)),
                                                           {-420.0f + 140.0f * col, 300.0f - 150.0f * row}, {120, 130}));
    }
    Zone(s.root, "KeyGap", {0, -450}, {140, 140})->SetTag("Player");
    Picture(s.root, "KeyGapFrame", {0, -450}, {140, 140}, false);
    auto letter = [&](const char* name, Vector2 at) {
        GameObject* go = Picture(s.root, name, at, {120, 130});
        Draggable(go);
        return Emitter(go);
    };
    auto placed = [&](const char* name) {
        GameObject* go = Picture(s.root, name, {0, -450}, {120, 130}, false);
        go->SetActive(false);
        return go;
    };
    level->g_en = letter("LooseG", {-300, -750});
    level->g_tr = letter("LooseGBreve", {0, -750});
    level->g_de = letter("LooseUUmlaut", {300, -750});
    level->gPlaced_en = placed("PlacedG");
    level->gPlaced_tr = placed("PlacedGBreve");
    level->gPlaced_de = placed("PlacedUUmlaut");
}

}  // namespace

void RegisterLevel114(SceneRegistry& registry) {
    registry.Register("Level114", BuildLevel114);
    content::RegisterSolution("Level114", "drag LooseG KeyGap\n");
}

}  // namespace stories
