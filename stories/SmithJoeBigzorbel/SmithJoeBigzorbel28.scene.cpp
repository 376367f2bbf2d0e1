// The chasm. Smith (below) and Joe (above) stand on the left cliff, with two stepping stones
// each before a gap that runs down the whole screen; the far cliff lies beyond it. Each tap on a
// man makes him hop one stone on; once both stand on their second stone the view scrolls on.
// The tall slab of land on the far side, dragged into the gap, bridges it for the last hop.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel28.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel28() {
    LevelScreen s = BeginLevel("bigzorbel28_sky");
    // The scenery scrolls as one; everything that hops lives on it.
    GameObject* bg = Picture(s.root, "Chasm", {0, 0}, {1480, 1920}, false);
    Transform* land = bg->transform();
    Picture(land, "LeftCliff", {-560, -160}, {240, 1500}, false);
    Picture(land, "FarCliff", {560, -160}, {300, 1500}, false);
    GameObject* edge = Group(land, "Wood3", {330, 0});
    GameObject* slab = Picture(land, "land2", {470, 120}, {180, 1000});
    auto* slabDrag = Draggable(slab);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel28>();
    struct Lane {
        const char* name;
        float y;
        std::vector<Ref<GameObject>>* marks;
        Ref<game::ButtonExtended>* button;
    };
    const Lane lanes[] = {{"Smith", -420, &level->smithPos, &level->smith}, {"Joe", 280, &level->joePos, &level->joe}};
    for (const Lane& lane : lanes) {
        const std::string n = lane.name;
        Picture(land, n + "Stone1", {-260, lane.y - 150}, {160, 60}, false);
        Picture(land, n + "Stone2", {-60, lane.y - 150}, {160, 60}, false);
        const Vector2 marks[] = {{-260, lane.y}, {-60, lane.y}, {230, lane.y - 420}, {470, lane.y}};
        for (int i = 0; i < 4; ++i) lane.marks->push_back(Group(land, n + "Pos" + std::to_string(i), marks[i]));
        GameObject* man = Picture(land, n, {-470, lane.y}, {150, 300});
        *lane.button = man->AddComponent<game::ButtonExtended>();
    }
    level->bg = bg;
    level->bgPos = Group(s.root, "BgPos", {-200, 0});
    level->land2 = slabDrag;
    level->wood3 = edge;
    level->ziplama = Sound("bigzorbel_jump", 0.5f);
    level->isimlerKayma = Sound("bigzorbel_slide", 0.4f);
}

}  // namespace

void RegisterSmithJoeBigzorbel28(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel28", BuildSmithJoeBigzorbel28);
    // Two hops each, the slab into the gap, the last hops.
    content::RegisterSolution("SmithJoeBigzorbel28",
                              "tap Smith\ntap Joe\ntap Smith\ntap Joe\ndrag land2 SmithPos2\ntap Smith\ntap Joe\n");
}

}  // namespace stories
