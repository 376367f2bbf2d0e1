// A field at dusk: two fresh mounds of earth where Emily is buried, a shovel in the grass pinned
// under a rock, a puffball beside it, and Agent Smith looking on worried.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion3_MushroomActor.h"
#include "stories/AlienInvasion/AlienInvasion3_RockActor.h"
#include "stories/AlienInvasion/AlienInvasion3_ShovelActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Smith's faces, Emily, the mounds and the marks come before the shovel, whose actor stores
// references to them; the rock comes last because it needs the shovel's input.
void BuildAlienInvasion3() {
    // The shovel's Touchable below is given the same task name, and the shovel's actor reports it
    // done when the digging ends.
    ActorScreen a = BeginActorLevel("AlienInvasion", 3, "alien3_field", {"EmilyDugOut"});
    Transform* root = a.root;

    GameObject* smith = Picture(root, "Smith", {-330, 330}, {280, 480}, false);
    std::vector<Ref<GameObject>> smithFaces = Looks(smith->transform(), {"SmithFace1", "SmithFace2"}, {0, 170}, {140, 140});

    // Emily lies under the mounds until they are dug away.
    GameObject* emily = Picture(root, "Emily", {160, -260}, {260, 440}, false);
    GameObject* hill1 = Picture(root, "Hill1", {60, -300}, {360, 220}, false);
    GameObject* hill2 = Picture(root, "Hill2", {280, -320}, {320, 200}, false);
    // Emily starts at y -260 and is put here, 200 higher, at the moment the mounds are hidden.
    Transform* emilyAppearRef = Point(root, "EmilyAppearRef", {160, -60});

    // The touch area is clear; its two looks are drawn inside it.
    GameObject* mushroomObject = Picture(root, "Mushroom", {-320, -360}, {170, 190});
    mushroomObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    Touchable(mushroomObject, Kind::Touch);
    GameObject* whole = Picture(mushroomObject->transform(), "MushroomWhole", {}, {170, 190}, false);
    GameObject* burst = Hidden(Picture(mushroomObject->transform(), "MushroomBurst", {}, {240, 200}, false));
    auto* mushroom = mushroomObject->AddComponent<game::AlienInvasion3_MushroomActor>();
    mushroom->levelActor = a.level;
    mushroom->mushroom = whole;
    mushroom->mushRoom2 = burst;
    mushroom->explodeSound = Source(a, "alien3_puff");

    // The shovel in the grass, its handle under the rock; the dig happens at the mounds.
    Transform* digAnchor = Point(root, "DigAnchor", {150, -200});
    GameObject* shovelObject = Picture(root, "Shovel", {-60, -700}, {420, 110});
    shovelObject->transform()->SetLocalEulerAngles({0, 0, 10});
    // Created with false and made interactable by the rock's actor, so the shovel has to wait for
    // the rock.
    auto* shovelInput = Touchable(shovelObject, Kind::DragAndDrop, false, "EmilyDugOut");
    // The drop target lies 20 above DigAnchor, which becomes the shovel's parent once it is
    // dropped.
    shovelInput->targetObject = Point(root, "DigSpot", {150, -180})->gameObject();
    shovelInput->getBackToStartPoint = true;
    auto* shovel = shovelObject->AddComponent<game::AlienInvasion3_ShovelActor>();
    shovel->digAnchor = digAnchor;
    // These three are offsets from DigAnchor, so moving the anchor moves the whole stroke: (-40,
    // 120) from (150, -200) is (110, -80) in the scene. The last number is the angle the shovel
    // turns to.
    shovel->shovelDigRef1 = Point(digAnchor, "ShovelDigRef1", {-40, 120}, 60);
    shovel->shovelDigRef2 = Point(digAnchor, "ShovelDigRef2", {-20, -20}, 75);
    shovel->shovelDigRef3 = Point(digAnchor, "ShovelDigRef3", {-160, 100}, 20);
    // A child of the root, not of the anchor: the shovel comes to rest here, clear of the mounds,
    // after the last stroke.
    shovel->shovelDigRef4 = Point(root, "ShovelDigRef4", {-150, -560}, 5);
    shovel->emily = emily->transform();
    shovel->emilyAppearRef = emilyAppearRef;
    shovel->hill1 = hill1;
    shovel->hill2 = hill2;
    shovel->smithFace1 = smithFaces[0];
    shovel->smithFace2 = smithFaces[1];
    shovel->digSound = Source(a, "alien3_dig", 0.4f);

    // Measured from their centres, the rock spans x -295 to -105 and the untilted shovel -270 to
    // 150, so the rock covers the shovel's left end.
    GameObject* rockObject = Picture(root, "Rock", {-200, -690}, {190, 150});
    auto* rockInput = Touchable(rockObject, Kind::DragAndDrop);
    rockInput->targetObject = Point(root, "RockAside", {-380, -760})->gameObject();
    rockInput->getBackToStartPoint = true;
    auto* rock = rockObject->AddComponent<game::AlienInvasion3_RockActor>();
    rock->objectToTrigger = shovelInput;
    // Dropped at RockAside, the rock slides on to this point, 20 further left and 20 lower.
    rock->rockFinishPoint = Point(root, "RockFinishPoint", {-400, -780});
}

}  // namespace

void RegisterAlienInvasion3(SceneRegistry& registry) {
    registry.Register("AlienInvasion3", BuildAlienInvasion3);
    // The rock goes first because it frees the shovel. The words after each drag are names of
    // objects created above, so renaming one means changing it here too.
    content::RegisterSolution("AlienInvasion3", "drag Rock RockAside\ndrag Shovel DigSpot\n");
}

}  // namespace stories
