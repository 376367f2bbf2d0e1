// A prison yard. Eddie stands in the middle; three guards come at him from the left, the right
// and the gate at the top. The bully waits behind a locked door at the bottom left; the key lies
// at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie2() {
    LevelScreen s = BeginLevel("eddie2_yard");
    GameObject* doorOpen = Picture(s.root, "DoorOpen", {-330, -620}, {260, 380}, false);
    doorOpen->SetActive(false);
    GameObject* bully = Picture(s.root, "Bully", {-330, -640}, {200, 300});
    auto* bullyButton = bully->AddComponent<game::ButtonExtended>();
    bullyButton->interactable = false;
    GameObject* door = Picture(s.root, "Door", {-330, -620}, {260, 380}, false);
    GameObject* eddie = Picture(s.root, "Eddie", {0, -250}, {180, 300}, false);
    std::vector<Ref<GameObject>> guards;
    const Vector2 places[] = {{-400, 250}, {400, 250}, {0, 760}};
    for (Vector2 at : places) guards.push_back(Hitbox(Picture(s.root, "guard", at, {150, 280}, false)));
    GameObject* key = Hitbox(Picture(s.root, "key", {340, -760}, {130, 80}));

    auto* level = s.level->AddComponent<game::Eddie2>();
    level->manLaugh = Sound("eddie2_laugh", 1.5f);
    level->siren = Sound("eddie2_siren", 1.2f);
    level->pickup = Sound("eddie2_pickup", 0.4f);
    level->kilitSesi = Sound("eddie2_unlock", 0.6f);
    level->bulutAppear = Sound("eddie2_appear", 0.8f);
    level->birlesmeSesi = Sound("eddie2_run", 0.7f);
    level->dogsFight = Sound("eddie2_fight", 1.5f);
    level->door = Emitter(door);
    level->doorOpen = doorOpen;
    level->bully = bullyButton;
    level->guards = guards;
    level->eddie = Emitter(eddie);
    level->key = Draggable(key);
}

}  // namespace

void RegisterEddie2(SceneRegistry& registry) {
    registry.Register("Eddie2", BuildEddie2);
    content::RegisterSolution("Eddie2",
                              "drag key Door\n"
                              "waitfor DoorOpen\n"
                              "wait 1\n"  // out and up against the first guard
                              "tap Bully\n"
                              "tap Bully\n");
}

}  // namespace stories
