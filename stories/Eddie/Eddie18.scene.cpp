// A grassy hillside. Smith has just landed at the top left and will roll down to the road at the
// bottom right; a tent and a heap of hay lie on his way, a horse grazes on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie18() {
    LevelScreen s = BeginLevel("eddie18_hill");
    GameObject* road = Picture(s.root, "Road", {300, -800}, {500, 120}, false);
    GameObject* tent = Hitbox(Picture(s.root, "tent", {-60, 25}, {260, 200}));
    auto* button = tent->AddComponent<game::ButtonExtended>();
    GameObject* hay = Hitbox(Picture(s.root, "hay", {140, -425}, {160, 120}, false));
    GameObject* horse = Picture(s.root, "Horse", {360, 200}, {260, 220});
    GameObject* smith = Picture(s.root, "Smith", {-350, 700}, {200, 200}, false);
    GameObject* smoke = Picture(s.root, "Smoke", {300, -700}, {300, 200}, false);
    smoke->SetActive(false);

    auto* level = s.level->AddComponent<game::Eddie18>();
    level->yereInme = Sound("eddie18_land", 0.8f);
    level->kaybolma = Sound("eddie18_tent_gone", 0.5f);
    level->otYerken = Sound("eddie18_horse_eats", 1.0f);
    level->dogsFight = Sound("eddie18_crash", 1.2f);
    level->smith = Emitter(smith);
    level->road = road->transform();
    level->tent = button;
    level->horse = Draggable(horse);
    level->hay = hay;
    level->smokeAnimation = smoke;
}

}  // namespace

void RegisterEddie18(SceneRegistry& registry) {
    registry.Register("Eddie18", BuildEddie18);
    content::RegisterSolution("Eddie18",
                              "tap tent\n"
                              "drag Horse hay\n"
                              "waitfor Smoke\n");
}

}  // namespace stories
