// A beach. A pirate ship lies off the shore at the top left, its cannon pointing at the palm tree
// on the right, where Eddie stands in its shade.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie15() {
    LevelScreen s = BeginLevel("eddie15_beach");
    GameObject* ship = Picture(s.root, "Ship", {-280, 450}, {420, 260}, false);
    GameObject* cannon = Picture(ship->transform(), "Cannon", {150, -40}, {90, 60}, false);
    GameObject* fire = Picture(ship->transform(), "Fire", {215, -40}, {70, 70}, false);
    std::vector<Ref<GameObject>> explosions;
    const Vector2 at[] = {{150, -40}, {-80, 20}, {40, 90}};
    for (int i = 0; i < 3; ++i) {
        GameObject* e = Picture(ship->transform(), "Explosion" + std::to_string(i + 1), at[i], {120, 120}, false);
        e->SetActive(false);
        explosions.push_back(e);
    }
    auto trees = Looks(s.root, {"PalmTree", "PalmTreeHit"}, {340, -250}, {260, 720});
    GameObject* target = Group(s.root, "Target1", {250, -520});
    GameObject* coco = Hitbox(Picture(s.root, "coco", {250, -520}, {90, 90}));
    coco->SetActive(false);
    GameObject* eddie = Picture(s.root, "Eddie", {250, -500}, {180, 300});
    GameObject* ball1 = Picture(s.root, "Ball1", {-65, 410}, {60, 60}, false);
    GameObject* ball2 = Picture(s.root, "Ball2", {-65, 410}, {60, 60}, false);
    ball1->SetActive(false);
    ball2->SetActive(false);

    auto* level = s.level->AddComponent<game::Eddie15>();
    level->bombaPatlama = Sound("eddie15_boom", 1.0f);
    level->disappear = Sound("eddie15_whoosh", 0.5f);
    level->yerlesme = Sound("eddie15_load", 0.4f);
    level->fire = fire->transform();
    level->ball1 = ball1;
    level->ball2 = ball2;
    level->target1 = target->transform();
    Draggable(eddie);
    level->eddie = eddie;
    level->trees = trees;
    level->coco = Draggable(coco);
    level->cannon = Emitter(cannon);
    level->fires = explosions;
    level->ship = ship->transform();
}

}  // namespace

void RegisterEddie15(SceneRegistry& registry) {
    registry.Register("Eddie15", BuildEddie15);
    // Eddie away from the tree before the first ball lands; the coconut it knocks down into the
    // cannon before the second.
    content::RegisterSolution("Eddie15",
                              "drag Eddie 300,300\n"
                              "waitfor coco\n"
                              "drag coco Cannon\n"
                              "waitfor Explosion3\n");
}

}  // namespace stories
