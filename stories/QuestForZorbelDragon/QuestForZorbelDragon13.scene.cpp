// A stone door in the cave wall with four empty sockets in a row; Arya and Ned wait beside it.
// Five gems lie on the floor: two blue, a yellow, a green and a red one. Blue, blue, yellow, green
// from left to right opens the door; any other order throws the gems back out.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_DoorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemManagerActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_NedActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the body and both mouths of one character; Actor can be any component with mouth1 and
// mouth2 fields. The mouths share one spot and size and the second starts hidden, so swapping them
// changes the expression in place.
template <class Actor>
Actor* Quest13Face(Transform* root, const std::string& name, Vector2 at) {
    GameObject* body = Picture(root, name, at, {200, 420}, false);
    auto* actor = body->AddComponent<Actor>();
    actor->mouth1 = Picture(body->transform(), name + "Mouth1", {0, 130}, {60, 24}, false);
    actor->mouth2 = Hidden(Picture(body->transform(), name + "Mouth2", {0, 130}, {60, 24}, false));
    return actor;
}

void BuildQuestForZorbelDragon13() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 13, "quest13_cave", {"CorrectColorOrder"});
    Transform* root = a.root;

    GameObject* doorObject = Group(root, "Door", {0, 250}, {820, 900});
    auto* door = doorObject->AddComponent<game::QuestForZorbelDragon13_DoorActor>();
    door->levelActor = a.level;
    door->doorClosed = Picture(doorObject->transform(), "DoorClosed", {}, {820, 900}, false);
    door->doorOpen = Hidden(Picture(doorObject->transform(), "DoorOpen", {}, {820, 900}, false));
    door->doorOpenSound = Source(a, "quest13_door_open", 1.5f);

    auto* manager = Group(root, "GemManager")->AddComponent<game::QuestForZorbelDragon13_GemManagerActor>();
    manager->levelActor = a.level;
    manager->doorActor = door;
    manager->gemSlotSound = Source(a, "quest13_gem_slot");
    // The order of socketList is the order the row is read in: x runs -300, -100, 100, 300, so
    // index 0 is Socket1 on the left.
    for (int i = 0; i < 4; ++i) {
        GameObject* socket = Picture(root, "Socket" + std::to_string(i + 1), {-300.0f + 200.0f * i, 250}, {130, 130}, false);
        // A placed gem takes on this scale along with the socket's position and angle, so it
        // shrinks to 0.9.
        socket->transform()->SetLocalScale({0.9f, 0.9f, 1});
        manager->socketList.push_back(socket);
    }
    manager->aryaActor = Quest13Face<game::QuestForZorbelDragon13_AryaActor>(root, "Arya", {-380, -420});
    manager->nedActor = Quest13Face<game::QuestForZorbelDragon13_NedActor>(root, "Ned", {380, -420});

    // Five gems for four sockets: red has no place in the right order, and the two blue ones are
    // interchangeable because only the colour string is compared.
    struct Gem {
        const char* name;
        const char* color;
        Vector2 at;
        float angle;
    } gems[] = {{"GemBlue1", "blue", {-300, -800}, 15},  {"GemYellow", "yellow", {-150, -700}, -10},
                {"GemRed", "red", {0, -820}, 30},        {"GemBlue2", "blue", {150, -690}, -25},
                {"GemGreen", "green", {300, -790}, 5}};
    for (const Gem& g : gems) {
        // Each gem lies in a home of its own, which is where a wrong attempt sends it back.
        GameObject* home = Group(root, std::string(g.name) + "Home", g.at, {120, 120});
        // The tilt sits on the home, not on the gem, whose world angle at Start therefore includes
        // it and is what it later turns back to.
        home->transform()->SetLocalEulerAngles({0, 0, g.angle});
        GameObject* gemObject = Picture(home->transform(), g.name, {}, {110, 110});
        auto* object = Touchable(gemObject, Kind::DragAndDrop);
        // Takes a copy, so the sockets must already be in the manager's list here. Each gem then
        // has its own list, from which taken sockets are removed.
        object->multipleTargetObjects = manager->socketList;
        object->getBackPosObject = home;
        object->getBackToStartPoint = true;
        // Sockets are 200 apart, so a gem let go midway is 100 from two of them and within reach
        // of both; the gem actor then settles for the nearest.
        object->targetPointAcceptableDistance = 130.0f;
        auto* gem = gemObject->AddComponent<game::QuestForZorbelDragon13_GemActor>();
        gem->gemManagerActor = manager;
        gem->selectedColor = g.color;
        manager->gemActorList.push_back(gem);
    }
}

}  // namespace

void RegisterQuestForZorbelDragon13(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon13", BuildQuestForZorbelDragon13);
    // The moves use the object names given in the builder, so renaming a gem, a socket or DoorOpen
    // there means changing it here too.
    content::RegisterSolution("QuestForZorbelDragon13",
                              "drag GemBlue1 Socket1\ndrag GemBlue2 Socket2\ndrag GemYellow Socket3\n"
                              "drag GemGreen Socket4\nwaitfor DoorOpen\n");
}

}  // namespace stories
