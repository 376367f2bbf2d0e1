// An office: a big computer screen smeared with four dirty spots, Bubba beside it, and on the
// desk below a spray bottle, a cloth, a push button and a two-way switch.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba15_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba15_ButtonActor.h"
#include "stories/AgentBubba/AgentBubba15_ComputerActor.h"
#include "stories/AgentBubba/AgentBubba15_FabricActor.h"
#include "stories/AgentBubba/AgentBubba15_SprayActor.h"
#include "stories/AgentBubba/AgentBubba15_SwitchActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the scene and wires the chain that solves it: the spray hands spots to the cloth, the
// cloth wakes the computer, and the computer startles Bubba. Each link needs a pointer to the
// next, so the cloth is made before the spray and the computer gets its Bubba as soon as he
// exists.
void BuildAgentBubba15() {
    // The task name must be the same string that BubbaShock completes.
    ActorScreen a = BeginActorLevel(15, "agentbubba15_office", {"shocked"});
    Transform* root = a.root;
    GameObject* monitor = Picture(root, "Monitor", {60, 300}, {900, 640}, false);
    Picture(root, "Desk", {0, -700}, {1000, 300}, false);

    auto* computer = monitor->AddComponent<game::AgentBubba15_ComputerActor>();
    computer->map = Hidden(Picture(monitor->transform(), "SecretMap", {}, {840, 580}, false));

    // The four spots: their dirt, the foam over them (see-through until sprayed), and the spots
    // themselves with where the spray stands and the ends of the wiping stroke.
    const Vector2 spotAt[] = {{-160, 440}, {260, 460}, {-140, 160}, {300, 180}};
    // Dirt and foam hold one picture a spot and nothing else: the cloth's ReferencesSet compares
    // their child counts, and the foam's count tells the spray and the cloth when the last spot is
    // done.
    Transform* dirt = Group(root, "Dirt")->transform();
    Transform* foam = Group(root, "Foam")->transform();
    Transform* spots = Group(root, "Spots")->transform();
    std::vector<Ref<GameObject>> spotObjects;
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        Picture(dirt, "Dirt" + n, spotAt[i], {220, 180}, false);
        auto* foamImage = Picture(foam, "Foam" + n, spotAt[i], {240, 200}, false)->GetComponent<Image>();
        Color c = foamImage->color();
        // Made invisible through its alpha rather than hidden, because the spray fades it up to 1
        // and the cloth fades it back to 0.
        c.a = 0.0f;
        foamImage->SetColor(c);
        GameObject* spot = Group(spots, "Spot" + n, spotAt[i], {220, 180});
        // The order of these three points matters, as they are read by index: child 0 is where the
        // spray goes, children 1 and 2 are the ends of the wipe. Spot 0 sits at x = -160, so its
        // stroke runs from -250 to -70. The cloth ignores a spot with fewer than three children.
        Point(spot->transform(), "Spot" + n + "SprayRef", {130, -90});
        Point(spot->transform(), "Spot" + n + "WipeLeftRef", {-90, 0});
        Point(spot->transform(), "Spot" + n + "WipeRightRef", {90, 0});
        spotObjects.push_back(spot);
    }

    GameObject* bubba = Group(root, "Bubba", {-400, -330}, {260, 440});
    auto* b = bubba->AddComponent<game::AgentBubba15_BubbaActor>();
    Picture(bubba->transform(), "BubbaBody", {}, {260, 440}, false);
    b->head1 = Picture(bubba->transform(), "BubbaHeadCalm", {0, 200}, {180, 160}, false)->transform();
    b->head2 = Hidden(Picture(bubba->transform(), "BubbaHeadStartled", {0, 200}, {180, 160}, false))->transform();
    b->armFront = Picture(bubba->transform(), "BubbaArmFront", {100, 60}, {50, 180}, false)->transform();
    b->armBack = Picture(bubba->transform(), "BubbaArmBack", {-100, 60}, {50, 180}, false)->transform();
    // The two arm targets share the arms' positions and differ in angle only, since BubbaShock
    // turns the arms without moving them.
    b->armFrontRef = Point(bubba->transform(), "BubbaArmFrontUpRef", {100, 60}, 150.0f);
    b->armBackRef = Point(bubba->transform(), "BubbaArmBackUpRef", {-100, 60}, -150.0f);
    b->levelActor = a.level;
    b->bubbaScared = Source(a, "agentbubba15_scared");
    computer->bubbaActor = b;

    // The cloth: nowhere to go until a spot is sprayed.
    GameObject* cloth = Picture(root, "Cloth", {340, -640}, {180, 140});
    auto* clothInput = Touchable(cloth, Kind::DragAndDrop, false);
    // The two nearest spots, 0 and 2, are about 281 apart (20 across, 280 down), which is more
    // than twice 130, so a drop point lies within this distance of one spot's middle at most.
    clothInput->targetPointAcceptableDistance = 130.0f;
    clothInput->getBackToStartPoint = true;
    auto* fabric = cloth->AddComponent<game::AgentBubba15_FabricActor>();
    fabric->relatedLvlActor = a.level;
    fabric->foamContainer = foam;
    fabric->dirtContainer = dirt;
    // The same point as the cloth's own starting place, so that the move after a wipe brings it
    // back there.
    fabric->startRef = Point(root, "ClothRestRef", {340, -640});
    fabric->fabric1 = Picture(cloth->transform(), "ClothFolded", {}, {180, 140}, false);
    fabric->fabric2 = Hidden(Picture(cloth->transform(), "ClothHeld", {}, {180, 160}, false));
    fabric->computerActor = computer;
    fabric->wipeSound = Source(a, "agentbubba15_wipe");

    GameObject* sprayObject = Picture(root, "Spray", {-260, -620}, {110, 220});
    // Must stay the first child of the bottle: the spray actor takes child 0 as its cloud.
    Hidden(Picture(sprayObject->transform(), "SprayCloud", {-90, 90}, {140, 100}, false));
    auto* sprayInput = Touchable(sprayObject, Kind::DragAndDrop);
    // The spray may go to all four spots from the start, while the cloth gets its targets one by
    // one through AssignNewTarget. The spray's ReferencesSet wants this list as long as the foam
    // container's child count.
    sprayInput->multipleTargetObjects = spotObjects;
    sprayInput->targetPointAcceptableDistance = 130.0f;
    sprayInput->getBackToStartPoint = true;
    auto* spray = sprayObject->AddComponent<game::AgentBubba15_SprayActor>();
    spray->relatedLvlActor = a.level;
    spray->foamContainer = foam;
    spray->sprayStartRef = Point(root, "SprayRestRef", {-260, -620});
    spray->fabricActor = fabric;
    spray->spraySound = Source(a, "agentbubba15_spray");

    // The desk's button and switch, for fidgeting.
    GameObject* button = Picture(root, "Button", {-40, -760}, {120, 80});
    Touchable(button, Kind::Touch);
    auto* push = button->AddComponent<game::AgentBubba15_ButtonActor>();
    push->relatedLvlActor = a.level;
    GameObject* top = Picture(button->transform(), "ButtonTop", {0, 30}, {100, 40}, false);
    push->buttonTop = top->transform();
    push->buttonImage = top->GetComponent<Image>();
    // The top travels 20 units, from 30 down to 10 and back; the released point equals the place
    // where the top was put above.
    push->pushedRef = Point(button->transform(), "ButtonPushedRef", {0, 10});
    push->releasedRef = Point(button->transform(), "ButtonReleasedRef", {0, 30});
    // Exactly two colours, as the button's ReferencesSet demands.
    push->colors = {Color{0.9f, 0.2f, 0.2f, 1.0f}, Color{0.2f, 0.8f, 0.3f, 1.0f}};
    push->buttonSound = Source(a, "agentbubba15_button");

    GameObject* switchBase = Picture(root, "Switch", {140, -760}, {100, 100});
    Touchable(switchBase, Kind::Touch);
    auto* toggle = switchBase->AddComponent<game::AgentBubba15_SwitchActor>();
    toggle->relatedLvlActor = a.level;
    toggle->switchPivot = Picture(switchBase->transform(), "SwitchLever", {}, {30, 90}, false)->transform();
    // Both states keep the lever's position and differ only in the angle, 30 and -30.
    toggle->switchStates = {Point(switchBase->transform(), "SwitchLeftRef", {}, 30.0f),
                            Point(switchBase->transform(), "SwitchRightRef", {}, -30.0f)};
    toggle->buttonSound = Source(a, "agentbubba15_switch");
}

}  // namespace

void RegisterAgentBubba15(SceneRegistry& registry) {
    registry.Register("AgentBubba15", BuildAgentBubba15);
    // Spray a spot, wipe it; a drag made while the spray or the cloth is still busy does nothing,
    // so the round repeats until the screen is clean.
    std::string round;
    // Adds two drags a spot, eight in all, with the spray first because the cloth has no such
    // target until the spot has been sprayed. The names must match the objects built above.
    for (int i = 0; i < 4; ++i) {
        std::string spot = "Spot" + std::to_string(i);
        round += "drag Spray " + spot + "\ndrag Cloth " + spot + "\n";
    }
    content::RegisterSolution("AgentBubba15", "while AgentBubba15\n" + round + "end\n");
}

}  // namespace stories
