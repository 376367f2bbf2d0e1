// The villain's safe word on a code panel: five slots in a row, eight letter tiles below them and
// the check button. The slots' catch areas lie further apart than a tile is wide, so a tile fills
// one slot at a time.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

struct Tile {
    const char* name;
    const char* letter;
    Vector2 at;
};

constexpr Tile kTiles[] = {
    {"LetterD1", "D", {-330, -300}}, {"LetterA", "A", {-110, -300}}, {"LetterE1", "E", {110, -300}},
    {"LetterI", "I", {330, -300}},   {"LetterN", "N", {-330, -500}}, {"LetterE2", "E", {-110, -500}},
    {"LetterY", "Y", {110, -500}},   {"LetterD2", "D", {330, -500}},
};

void BuildAgent10() {
    LevelScreen s = BeginLevel("agent10_panel");
    auto* level = s.level->AddComponent<game::Agent10>();
    Picture(s.root, "Panel", {0, 250}, {1000, 420}, false);
    for (int k = 0; k < 5; ++k) {
        const Vector2 at{-360.0f + 180.0f * static_cast<float>(k), 250.0f};
        Picture(s.root, "Slot" + std::to_string(k + 1), at, {140, 140}, false);
        level->places.push_back(Zone(s.root, "place" + std::to_string(k + 1), at, {60, 60})->transform());
    }
    for (const Tile& t : kTiles) {
        GameObject* tile = Picture(s.root, t.name, t.at, {110, 110});
        Label(tile->transform(), std::string(t.name) + "Text", {0, 0}, {110, 110}, t.letter);
        level->texts.push_back(Emitter(tile));
        Draggable(tile);
    }
    GameObject* check = Picture(s.root, "Check", {0, -760}, {360, 150});
    level->btn = check->AddComponent<Button>();
}

}  // namespace

void RegisterAgent10(SceneRegistry& registry) {
    registry.Register("Agent10", BuildAgent10);
    content::RegisterSolution("Agent10",
                              "drag LetterE1 place1\n"
                              "drag LetterD1 place2\n"
                              "drag LetterD2 place3\n"
                              "drag LetterI place4\n"
                              "drag LetterE2 place5\n"
                              "tap Check\n");
}

}  // namespace stories
