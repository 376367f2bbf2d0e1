// A matchstick sum on the table, "5 + 7 = 2", to be made right by moving one match. Two matches
// can go somewhere useful; the others fly back.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level131.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel131() {
    LevelScreen s = BeginLevel("level131_table");
    auto* level = s.level->AddComponent<game::Level131>();
    // These six go into matches, so Level131 gives them the plain fly-back handlers; the special
    // ones are kept out of that list.
    const Vector2 ordinary[] = {{-420, 200}, {-340, 280}, {-260, 200}, {-100, 200}, {100, 280}, {260, 200}};
    for (int i = 0; i < 6; ++i) {
        GameObject* m = Picture(s.root, "Match" + std::to_string(i + 1), ordinary[i], {30, 150});
        level->matches.push_back(Draggable(m));
    }
    // Level131 tells the zones apart by these names: trigger1 and trigger2 count for SpecialMatch,
    // trigger3 for SpecialMatch2.
    Zone(s.root, "trigger1", {-200, -300}, {60, 160});
    Zone(s.root, "trigger2", {340, 100}, {60, 160});
    Zone(s.root, "trigger3", {420, 280}, {60, 160});
    // The drag and the trigger events must sit on the same object, because Level131 looks up the
    // DraggableItem through the TriggerEmitter.
    auto special = [&](const char* name, Vector2 at) {
        GameObject* m = Picture(s.root, name, at, {30, 150});
        Draggable(m);
        return Emitter(m);
    };
    level->specialMatch = special("SpecialMatch", {-100, 380});
    level->specialMatch2 = special("SpecialMatch2", {260, 380});
    auto placed = [&](const char* name, Vector2 at) {
        GameObject* p = Picture(s.root, name, at, {30, 150}, false);
        p->SetActive(false);
        return p;
    };
    // Each placed match shares its position with the zone of the same number, such as {-200, -300}
    // for trigger1, and stays hidden until Place shows it.
    level->specialMachPlaced1 = placed("PlacedMatch1", {-200, -300});
    level->specialMachPlaced2 = placed("PlacedMatch2", {340, 100});
    level->specialMachPlaced3 = placed("PlacedMatch3", {420, 280});
    level->ses = Sound("level131_whoosh", 0.4f);
}

}  // namespace

void RegisterLevel131(SceneRegistry& registry) {
    registry.Register("Level131", BuildLevel131);
    // One of three winning moves; trigger2 and trigger3 end the level too.
    content::RegisterSolution("Level131", "drag SpecialMatch trigger1\n");
}

}  // namespace stories
