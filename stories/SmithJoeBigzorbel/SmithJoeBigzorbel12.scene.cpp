// The guardroom. Three doors in the back wall: two broom closets and, in the middle, the way out,
// where the guard stands in the doorway. The doors are linked behind the wall: Joe slips into a
// closet and comes out of whichever door is knocked on.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel12() {
    LevelScreen s = BeginLevel("bigzorbel12_guardroom");
    Picture(s.root, "Wall", {0, 330}, {kWidth, 480}, false);
    const float xs[] = {-380, 0, 380};
    std::vector<Ref<game::TriggerEmitter>> doors;
    for (int i = 0; i < 3; ++i) {
        GameObject* door = Picture(s.root, "Door" + std::to_string(i + 1), {xs[i], 300}, {200, 400});
        door->AddComponent<game::ButtonExtended>();
        doors.emplace_back(Emitter(door));
    }
    // Beyond the middle door: the corridor out, up behind the wall.
    GameObject* out = Group(s.root, "JoeOutPos", {0, 780});
    GameObject* closetA = Group(s.root, "JoeClosetAPos", {-380, -200});
    GameObject* closetB = Group(s.root, "JoeClosetBPos", {380, -200});
    GameObject* gone = Group(s.root, "JoeLastPos", {640, 780});
    // The guard fills the exit's doorway; taps go through him to the door.
    GameObject* guard = Picture(s.root, "Guard", {0, 250}, {220, 640}, false);
    GameObject* mouse = Picture(s.root, "Mouse", {400, 850}, {100, 70});
    GameObject* joe = Picture(s.root, "joe", {0, -700}, {140, 260});
    auto faces = Looks(joe->transform(), {"JoeSneaky", "JoeRelieved"}, {0, 80}, {100, 90});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel12>();
    level->doors = doors;
    level->joePlaces = {closetA, out, closetB};
    level->joe = Draggable(joe);
    Emitter(joe);
    level->security = Emitter(guard);
    level->mouse = Draggable(mouse);
    level->joeLastPos = gone;
    level->joeFaces = faces;
    level->doorKnopRattle = Sound("bigzorbel_door_rattle", 0.5f);
    level->fareKayma = Sound("bigzorbel_mouse_squeak", 0.4f);
    level->disappear = Sound("bigzorbel_disappear", 0.6f);
}

}  // namespace

void RegisterSmithJoeBigzorbel12(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel12", BuildSmithJoeBigzorbel12);
    // Into a closet; the knock on the middle door brings him out beyond the guard.
    content::RegisterSolution("SmithJoeBigzorbel12", "drag joe Door1\ntap Door2\n");
}

}  // namespace stories
