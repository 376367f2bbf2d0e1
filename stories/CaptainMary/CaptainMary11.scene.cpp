// A sea cave: Mary on a ledge high at the left, a sailor on a ledge low at the right and the cabin
// boy on the cave floor. Bats roost out of sight beyond both walls; warning marks at the walls
// show at which heights they will come.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary11() {
    LevelScreen s = BeginLevel("mary11_cave");
    GameObject* w1 = Picture(s.root, "Warning1", {-470, 0}, {100, 100}, false);
    GameObject* w2 = Picture(s.root, "Warning2", {470, 0}, {100, 100}, false);
    w1->SetActive(false);
    w2->SetActive(false);
    GameObject* mary = Hitbox(Picture(s.root, "maryguy", {-250, 350}, {160, 260}));
    GameObject* sailor = Hitbox(Picture(s.root, "guy1", {250, -250}, {160, 260}));
    GameObject* boy = Hitbox(Picture(s.root, "guy2", {0, -700}, {140, 220}));
    GameObject* bat1 = Picture(s.root, "bat1", {-1050, 0}, {140, 90}, false);
    GameObject* bat2 = Picture(s.root, "bat2", {1050, 0}, {140, 90}, false);
    GameObject* boom = Picture(s.root, "BatCrash", {0, 0}, {260, 260}, false);
    boom->SetActive(false);

    auto* level = s.level->AddComponent<game::CaptainMary11>();
    level->expAudio = Sound("mary11_crash", 0.8f);
    level->warning1 = w1->transform();
    level->warning2 = w2->transform();
    level->bat1 = Emitter(bat1);
    level->bat2 = Emitter(bat2);
    // Wall to wall and beyond in four seconds: they meet in the middle after two.
    level->batDur = 4.0f;
    level->maryguy = Draggable(mary);
    level->guy1 = Draggable(sailor);
    level->guy2 = Draggable(boy);
    level->exp = boom->transform();
}

}  // namespace

void RegisterCaptainMary11(SceneRegistry& registry) {
    registry.Register("CaptainMary11", BuildCaptainMary11);
    // The sailor up to Mary's height before the warnings; once they show, both out of the way.
    content::RegisterSolution("CaptainMary11",
                              "drag guy1 790,1310\n"
                              "waitfor Warning1\n"
                              "drag maryguy 290,1660\n"
                              "drag guy1 790,760\n");
}

}  // namespace stories
