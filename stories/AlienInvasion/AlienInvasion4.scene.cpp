// A barn: the alien stands in the middle, a coil of rope lies in the straw, a hook hangs from the
// beam above and Agent Smith waits by the door. Tied up and hung on the hook, the alien drops the
// button of his ship.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion4_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion4_RopeActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion4() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 4, "alien4_barn", {"AlienHung"});
    Transform* root = a.root;

    GameObject* smith = Picture(root, "Smith", {-340, -330}, {280, 520}, false);
    // Index 0 is the look at the start and index 1 the one Hang switches to; the arms and hooks
    // below keep the same order.
    std::vector<Ref<GameObject>> smithFaces = Looks(smith->transform(), {"SmithFace1", "SmithFace2"}, {0, 190}, {140, 140});
    std::vector<Ref<GameObject>> smithArms =
        Looks(smith->transform(), {"SmithLeftArm1", "SmithLeftArm2"}, {-130, 20}, {80, 220});
    std::vector<Ref<GameObject>> hooks = Looks(root, {"Hook1", "Hook2"}, {150, 560}, {120, 180});

    GameObject* alienObject = Picture(root, "Alien", {150, -250}, {300, 520}, false);
    auto* alien = alienObject->AddComponent<game::AlienInvasion4_AlienActor>();
    std::vector<Ref<GameObject>> eyes = Looks(alienObject->transform(), {"AlienEye1", "AlienEye2"}, {0, 170}, {180, 80});
    std::vector<Ref<GameObject>> mouths = Looks(alienObject->transform(), {"AlienMouth1", "AlienMouth2"}, {0, 80}, {120, 60});
    alien->eye1 = eyes[0];
    alien->eye2 = eyes[1];
    alien->mouth1 = mouths[0];
    alien->mouth2 = mouths[1];

    GameObject* button = Hidden(Picture(root, "ShipButton", {150, -300}, {110, 110}, false));
    // Serves twice: while hidden, its transform is the mark the flying button moves and turns to,
    // tilt included; then Hang shows it there.
    GameObject* buttonPlaced = Hidden(Picture(root, "ShipButtonPlaced", {330, -780}, {140, 140}, false));
    buttonPlaced->transform()->SetLocalEulerAngles({0, 0, -20});

    Transform* waist = Point(root, "AlienWaist", {150, -280});
    // Rope2 is dropped at HookSpot, y 300, and settles here at 250. From its start at -260 that is
    // a rise of 510, and the alien parented under it rises as much.
    Transform* hangRef = Point(root, "HangRef", {150, 250});
    AudioSource* bindSound = Source(a, "alien4_rope_bind");
    AudioSource* hangSound = Source(a, "alien4_rope_hang");
    // Gives either rope the same references, so one actor class can play both parts. The rope2
    // field is not among them, since that object is made after this lambda; it is set at the end.
    auto rope = [&](GameObject* go) {
        auto* r = go->AddComponent<game::AlienInvasion4_RopeActor>();
        r->ropeRef = waist;
        r->ropeRef2 = hangRef;
        r->buttonRef = buttonPlaced->transform();
        r->button = button->transform();
        r->alienActor = alien;
        r->hook1 = hooks[0];
        r->hook2 = hooks[1];
        r->smithFace1 = smithFaces[0];
        r->smithFace2 = smithFaces[1];
        r->smithLeftArm1 = smithArms[0];
        r->smithLeftArm2 = smithArms[1];
        r->ropeBindSound = bindSound;
        r->ropeHangSound = hangSound;
        return r;
    };

    // The second rope is the one round the tied alien: he goes wherever it goes.
    GameObject* rope2Object = Hidden(Picture(root, "Rope2", {150, -260}, {340, 160}));
    // An empty child of Rope2: SetParent puts the alien under it, so dragging the rope carries him
    // along.
    Group(rope2Object->transform(), "AlienAnchor", {});
    // The task belongs to this rope because hanging is the last move. It stays hidden until Bind
    // shows it and sets its step to 2.
    auto* rope2Input = Touchable(rope2Object, Kind::DragAndDrop, true, "AlienHung");
    rope2Input->targetObject = Point(root, "HookSpot", {150, 300})->gameObject();
    rope2Input->getBackToStartPoint = true;
    game::AlienInvasion4_RopeActor* second = rope(rope2Object);
    // Looked up by the name given to Group above. Were it not found, SetParent would leave the
    // alien standing while the rope went up.
    alien->alienAnchor = rope2Object->transform()->Find("AlienAnchor");

    GameObject* rope1Object = Picture(root, "Rope1", {-150, -760}, {220, 160});
    auto* rope1Input = Touchable(rope1Object, Kind::DragAndDrop);
    rope1Input->targetObject = waist->gameObject();
    rope1Input->getBackToStartPoint = true;
    game::AlienInvasion4_RopeActor* first = rope(rope1Object);
    // Bind reads this to show the second rope and set its step; without it the first rope would
    // destroy itself and leave nothing to drag.
    first->rope2 = rope2Object;
    second->rope2 = rope2Object;
}

}  // namespace

void RegisterAlienInvasion4(SceneRegistry& registry) {
    registry.Register("AlienInvasion4", BuildAlienInvasion4);
    // Rope2 appears only after Rope1 has finished its 0.2 s flight to the waist, hence the wait
    // between the drags.
    content::RegisterSolution("AlienInvasion4", "drag Rope1 AlienWaist\nwaitfor Rope2\ndrag Rope2 HookSpot\n");
}

}  // namespace stories
