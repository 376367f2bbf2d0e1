// A vault's double door with four hinges on its frame (two a side) and a lock in its middle; a
// screen on the wall below shows the door's outline with one LED a hinge.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba14_DoorActor.h"
#include "stories/AgentBubba/AgentBubba14_HingeActor.h"
#include "stories/AgentBubba/AgentBubba14_ScreenActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The lock's halves start see-through; a right tap flashes them.
Image* Ab14LockImage(Transform* parent, const std::string& name, Vector2 at) {
    auto* image = Picture(parent, name, at, {140, 70}, false)->GetComponent<Image>();
    Color c = image->color();
    c.a = 0.0f;
    image->SetColor(c);
    return image;
}

void BuildAgentBubba14() {
    ActorScreen a = BeginActorLevel(14, "agentbubba14_vault", {"DoorOpened"});
    Transform* root = a.root;

    GameObject* doorObject = Group(root, "Door", {0, 200}, {700, 1000});
    auto* door = doorObject->AddComponent<game::AgentBubba14_DoorActor>();
    door->levelActor = a.level;
    door->correctOrder = {1, 3, 0, 2};
    GameObject* visual = Group(doorObject->transform(), "DoorIntact", {}, {700, 1000});
    door->doorVisual = visual;
    door->leftDoor = Picture(visual->transform(), "DoorLeft", {-175, 0}, {350, 1000}, false)->transform();
    door->rightDoor = Picture(visual->transform(), "DoorRight", {175, 0}, {350, 1000}, false)->transform();
    door->leftDoorOpenRef = Point(root, "DoorLeftOpenRef", {-520, 200});
    door->rightDoorOpenRef = Point(root, "DoorRightOpenRef", {520, 200});
    door->doorExploded = Hidden(Picture(doorObject->transform(), "DoorExploded", {}, {700, 1000}, false));
    door->lockTopImage = Ab14LockImage(visual->transform(), "LockTop", {0, 40});
    door->lockBottomImage = Ab14LockImage(visual->transform(), "LockBottom", {0, -40});
    GameObject* blast = Picture(root, "Explosion", {0, 200}, {900, 900}, false);
    blast->transform()->SetLocalScale(Vector3::zero());
    door->explosion = blast->transform();
    door->explosionRef = Point(root, "ExplosionFullRef", {0, 200});
    door->explosionSound = Source(a, "agentbubba14_explosion");
    door->hingeTouchSound = Source(a, "agentbubba14_hinge");
    door->openSound = Source(a, "agentbubba14_door_open");

    // Hinges 0 and 1 on the left of the frame (top, bottom), 2 and 3 on the right.
    GameObject* hinges = Group(root, "Hinges", {0, 200}, {800, 1000});
    door->hingeContainer = hinges->transform();
    const Vector2 hingeAt[] = {{-380, 330}, {-380, -330}, {380, 330}, {380, -330}};
    for (int i = 0; i < 4; ++i) {
        GameObject* hinge = Picture(hinges->transform(), "Hinge" + std::to_string(i), hingeAt[i], {90, 160});
        Touchable(hinge, Kind::Touch);
        auto* h = hinge->AddComponent<game::AgentBubba14_HingeActor>();
        h->hingeIndex = i;
        h->doorActor = door;
    }

    // The screen: the door's outline with the LEDs where the hinges are.
    GameObject* screen = Picture(root, "Screen", {0, -640}, {420, 300});
    Touchable(screen, Kind::Touch);
    auto* s = screen->AddComponent<game::AgentBubba14_ScreenActor>();
    s->relatedLvlActor = a.level;
    s->doorActor = door;
    s->blueLedSound = Source(a, "agentbubba14_led");
    for (int i = 0; i < 4; ++i) {
        Vector2 at{hingeAt[i].x * 0.4f, hingeAt[i].y * 0.3f};
        s->ledList.push_back(Hidden(Picture(screen->transform(), "Led" + std::to_string(i), at, {40, 40}, false)));
    }
}

}  // namespace

void RegisterAgentBubba14(SceneRegistry& registry) {
    registry.Register("AgentBubba14", BuildAgentBubba14);
    // The screen once shows the first hinge; the rest is the order read off it.
    content::RegisterSolution("AgentBubba14", "tap Screen\nwaitfor Led1\ntap Hinge1\ntap Hinge3\ntap Hinge0\ntap Hinge2\n");
}

}  // namespace stories
