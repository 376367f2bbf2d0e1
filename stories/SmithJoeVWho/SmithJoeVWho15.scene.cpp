// A laboratory: the panel with its six lights and two glass caps at the top, four switches on the
// wall, a chest with a switch inside on the left, a drain cover with a switch under it on the
// right, Eddie Baddie and two scientists in the room, Smith and Joe by the exit at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Serves any actor type that has body1 and body2. The heroes are built separately because they fly
// instead of falling and need a landing point too.
template <class Figure>
Figure* Level15Figure(Transform* root, const std::string& name, Vector2 at) {
    GameObject* go = Group(root, name, at, {150, 260});
    auto* figure = go->AddComponent<Figure>();
    figure->body1 = Picture(go->transform(), name + "Standing", {}, {150, 260}, false);
    // The fallen body is low and wide, and its offset keeps it on the same ground: its lower edge
    // lies 135 below the group's centre, against 130 for the standing one.
    figure->body2 = Hidden(Picture(go->transform(), name + "Fallen", {0, -90}, {260, 90}, false));
    return figure;
}

// The order of building matters. The panel comes before the switches that point to it, and each
// hidden switch comes before the cover that must lie over it and unlock it.
void BuildSmithJoeVWho15() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 15, "vwho15_lab", {});
    Transform* root = a.root;
    // The moved drain cover lies on the floor, under what stands on it.
    GameObject* floor = Group(root, "Floor", {}, {kWidth, kHeight});

    GameObject* panelObject = Picture(root, "Panel", {0, 480}, {700, 200}, false);
    auto* panel = panelObject->AddComponent<game::SmithJoeVWho15_PanelActor>();
    // The lights stand at x -275, -165, -55, 55, 165 and 275, centred on the panel. They are
    // stored from left to right, which makes that the lighting order.
    for (int i = 0; i < 6; ++i) {
        GameObject* light = Picture(panelObject->transform(), "PanelLight" + std::to_string(i + 1),
                                    {-275.0f + 110.0f * i, 0}, {70, 70}, false);
        // The unlit grey, which IncreaseLevel fades to the panel's yellow.
        light->GetComponent<Image>()->SetColor({0.4f, 0.4f, 0.4f, 1.0f});
        panel->levelImages.push_back(light);
    }
    // The caps flank the panel. The left one becomes capActor1 and so is the one that cracks at
    // the third switch; the right one stays whole until the blast.
    for (int i = 0; i < 2; ++i) {
        const std::string n = "Cap" + std::to_string(i + 1);
        GameObject* go = Group(root, n, {i == 0 ? -420.0f : 420.0f, 480}, {110, 140});
        auto* cap = go->AddComponent<game::SmithJoeVWho15_CapActor>();
        cap->cap = Picture(go->transform(), n + "Glass", {}, {110, 140}, false);
        // The crack hangs under the glass and not under the group, so it belongs to the part that
        // the cap's Explode hides.
        cap->crack = Hidden(Picture(cap->cap->transform(), n + "Crack", {}, {80, 100}, false));
        cap->levelActor = a.level;
        cap->breakSound = Source(a, "vwho15_glass_break");
        (i == 0 ? panel->capActor1 : panel->capActor2) = cap;
    }
    panel->explosion = Picture(root, "Explosion", {0, 250}, {200, 200}, false)->transform();
    // Scaled to nothing, the explosion stays out of sight until the blast. At a scale of 6 its 200
    // units grow to 1200.
    panel->explosion->SetLocalScale({0, 0, 0});
    panel->explosionScale = 6.0f;
    panel->levelActor = a.level;
    panel->bombSound = Source(a, "vwho15_bomb", 2.0f);
    panel->slideSound = Source(a, "vwho15_slide");

    panel->eddieBaddieActor = Level15Figure<game::SmithJoeVWho15_EddieBaddieActor>(root, "EddieBaddie", {0, -120});
    panel->scientists = {Level15Figure<game::SmithJoeVWho15_ScientistActor>(root, "Scientist1", {-420, -120}),
                         Level15Figure<game::SmithJoeVWho15_ScientistActor>(root, "Scientist2", {420, -120})};
    const char* heroes[] = {"Smith", "Joe"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        GameObject* go = Group(root, n, {-420.0f + 170.0f * i, -700}, {150, 260});
        auto* hero = go->AddComponent<game::SmithJoeVWho15_SmithAndJoeActor>();
        const auto bodies = Looks(go->transform(), {n + "Standing", n + "Flying"}, {}, {150, 260});
        hero->body1 = bodies[0];
        hero->body2 = bodies[1];
        // The landing point hangs under the root, not under the hero, so it stays put while he
        // moves. Smith goes from (-420, -700) to (-470, -860), Joe from (-250, -700) to (-350,
        // -860).
        hero->flyRef = Point(root, n + "FlyRef", {-470.0f + 120.0f * i, -860});
        hero->flyDuration = 0.6f;
        panel->smithAndJoeActors.push_back(hero);
    }

    // Returns the touch object, not the switch actor, because that is what the chest and the drain
    // cover need to unlock. The wall switches start unlocked, so their result is dropped.
    auto makeSwitch = [&](const std::string& name, Vector2 at, bool interactable) {
        GameObject* go = Picture(root, name, at, {100, 140});
        auto* object = Touchable(go, Kind::Touch, interactable);
        auto* actor = go->AddComponent<game::SmithJoeVWho15_SwitchActor>();
        const auto looks = Looks(go->transform(), {name + "Off", name + "On"}, {}, {70, 110});
        actor->off = looks[0];
        actor->on = looks[1];
        actor->panelActor = panel;
        return object;
    };
    for (int i = 0; i < 4; ++i) makeSwitch("Switch" + std::to_string(i + 1), {-380.0f + 253.0f * i, 160}, true);

    // The chest's lid hides its switch until it opens.
    game::InteractibleObjectActor* chestSwitch = makeSwitch("ChestSwitch", {-300, -300}, false);
    GameObject* chestObject = Picture(root, "Chest", {-300, -420}, {260, 120});
    Touchable(chestObject, Kind::Touch);
    auto* chest = chestObject->AddComponent<game::SmithJoeVWho15_ChestActor>();
    // Placed 120 above the chest, the closed lid is centred exactly on the switch at (-300, -300)
    // and is larger than it. The open lid is a thin strip whose lower edge, at -210, clears the
    // switch's top at -230.
    chest->closed = Picture(chestObject->transform(), "ChestLidClosed", {0, 120}, {270, 150}, false);
    chest->open = Hidden(Picture(chestObject->transform(), "ChestLidOpen", {0, 230}, {270, 40}, false));
    chest->triggerObject = chestSwitch;

    game::InteractibleObjectActor* drainSwitch = makeSwitch("DrainSwitch", {260, -620}, false);
    // Centred on the switch and larger than it, so the cover hides it completely until it is
    // dragged away.
    GameObject* coverObject = Picture(root, "DrainCover", {260, -620}, {210, 210});
    auto* coverTouch = Touchable(coverObject, Kind::DragAndDrop);
    coverTouch->targetObject = Point(root, "DrainCoverAside", {420, -820})->gameObject();
    // The target lies about 256 units from where the cover starts, so the cover is not within this
    // distance before it is dragged.
    coverTouch->targetPointAcceptableDistance = 150.0f;
    coverTouch->getBackToStartPoint = true;
    auto* cover = coverObject->AddComponent<game::SmithJoeVWho15_WaterDrainCoverActor>();
    cover->triggerObject = drainSwitch;
    cover->parent = floor->transform();
}

}  // namespace

void RegisterSmithJoeVWho15(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho15", BuildSmithJoeVWho15);
    // The four switches on the wall, the chest's once it is open, the drain's once the cover is off.
    content::RegisterSolution("SmithJoeVWho15",
                              "tap Switch1\ntap Switch2\ntap Switch3\ntap Switch4\ntap Chest\nwaitfor ChestLidOpen\n"
                              "wait 0.4\ntap ChestSwitch\ndrag DrainCover DrainCoverAside\ntap DrainSwitch\n");
}

}  // namespace stories
