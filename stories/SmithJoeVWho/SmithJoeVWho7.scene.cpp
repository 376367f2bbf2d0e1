// A brick wall on the right; a battering ram hangs from the ceiling on a rope in the middle of
// the room, and Smith and Joe shiver on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho7_PeopleActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildSmithJoeVWho7() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 7, "sjv7_wall", {});
    Transform* root = a.root;

    Picture(root, "Wall", {420, -60}, {240, 1000}, false);
    GameObject* crack = Hidden(Picture(root, "WallCrack", {420, -160}, {240, 500}, false));
    GameObject* smith = Picture(root, "Smith", {-380, -500}, {200, 400}, false);
    GameObject* joe = Picture(root, "Joe", {-170, -500}, {200, 400}, false);

    // The ram hangs from its hook: it turns about the top of its rope.
    Picture(root, "RamHook", {40, 560}, {80, 60}, false);
    GameObject* ramObject = stories::smithjoevwho::TouchArea(root, "Ram", {40, 540}, {180, 820});
    static_cast<RectTransform*>(ramObject->transform())->SetPivot({0.5f, 1.0f});
    Picture(ramObject->transform(), "RamLog", {0, -700}, {180, 220}, false);
    Picture(ramObject->transform(), "RamRope", {0, -300}, {20, 600}, false);
    Touchable(ramObject, Kind::Touch);
    auto* ram = ramObject->AddComponent<game::SmithJoeVWho7_PeopleActor>();
    ram->wallCrack = crack;
    ram->levelActor = a.level;
    ram->rotateList = {10, 14, 18, 24};
    ram->breakWallSound = Source(a, "sjv7_break_wall");
    ram->smith = smith->transform();
    ram->joe = joe->transform();
}

}  // namespace

void RegisterSmithJoeVWho7(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho7", BuildSmithJoeVWho7);
    // A push as soon as the ram takes one again, before it has swung back.
    content::RegisterSolution("SmithJoeVWho7", "while SmithJoeVWho7\ntap Ram\nwait 0.35\nend\n");
}

}  // namespace stories
