// The robot store. Three robots stand switched off along the back wall; the arachno lurks at the
// top right; the remote lies on the floor. A press on the remote wakes the robots, and the remote
// carried up to the arachno points them at it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel26.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel26() {
    LevelScreen s = BeginLevel("bigzorbel26_robot_store");
    std::vector<Ref<GameObject>> robots[3];
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Robot" + std::to_string(i + 1);
        robots[i] = Looks(s.root, {n + "Off", n + "Awake", n + "Attacking"}, {-340.0f + 340.0f * i, -100}, {240, 420});
    }
    GameObject* arachno = Picture(s.root, "Arachno", {250, 560}, {360, 300}, false);
    auto* arachnoContact = Emitter(arachno);
    GameObject* beaten = Picture(s.root, "ArachnoBeaten", {250, 560}, {360, 300}, false);
    beaten->SetActive(false);
    GameObject* remote = Picture(s.root, "remote", {-200, -720}, {120, 200});
    auto* press = remote->AddComponent<game::ButtonExtended>();
    auto* drag = Draggable(remote);
    Hitbox(remote);
    drag->SetEnabled(false);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel26>();
    level->remote = press;
    level->remoteDI = drag;
    level->robot1 = robots[0];
    level->robot2 = robots[1];
    level->robot3 = robots[2];
    level->arachno = arachnoContact;
    level->arachno1 = beaten;
    level->robotIntro = Sound("bigzorbel_robot_intro", 1.5f);
    level->robotMove = Sound("bigzorbel_robot_step", 0.5f);
}

}  // namespace

void RegisterSmithJoeBigzorbel26(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel26", BuildSmithJoeBigzorbel26);
    // The robots woken, then the remote up to the arachno.
    content::RegisterSolution("SmithJoeBigzorbel26", "tap remote\ndrag remote Arachno\n");
}

}  // namespace stories
