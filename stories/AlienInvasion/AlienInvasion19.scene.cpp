// The generator room: the aliens' generator in the middle with one battery in it and two empty
// places, three lamps on the ceiling, the panel of three handles below the generator, two spare
// batteries on the floor and Smith waiting on the left.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion19_BatteryActor.h"
#include "stories/AlienInvasion/AlienInvasion19_GeneratorActor.h"
#include "stories/AlienInvasion/AlienInvasion19_HandleActor.h"
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"
#include "stories/AlienInvasion/AlienInvasion19_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the objects first and links them as soon as both ends exist, since the generator and the
// panel point at each other and so do the two batteries.
void BuildAlienInvasion19() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 19, "alien19_generator_room", {"GeneratorDown"});
    Transform* root = a.root;

    GameObject* generatorObject = Picture(root, "Generator", {0, 250}, {420, 340}, false);
    Transform* g = generatorObject->transform();
    auto* generator = generatorObject->AddComponent<game::AlienInvasion19_GeneratorActor>();
    generator->levelActor = a.level;
    // Six units to the right of the generator at the same height; the working sequence swings
    // between this point and the start position.
    generator->generatorRef = Point(root, "GeneratorShakeRef", {6, 250});
    // The battery that is in from the start: a plain picture with no actor, already counted by the
    // generator's batteryAmount of 1.
    Picture(g, "GeneratorBattery", {-130, -120}, {80, 120}, false);
    GameObject* place1 = Picture(g, "BatteryPlace1", {0, -120}, {80, 120}, false);
    GameObject* place2 = Picture(g, "BatteryPlace2", {130, -120}, {80, 120}, false);
    // The frames grow from 360 units square for i = 1 to 600 for i = 5. They must be added in this
    // order, because the blast shows them by index from 0 to 4.
    for (int i = 1; i <= 5; ++i)
        generator->explosionImages.push_back(
            Hidden(Picture(g, "Explosion" + std::to_string(i), {}, {300.0f + 60.0f * i, 300.0f + 60.0f * i}, false)));
    generator->smokes = Hidden(Picture(g, "GeneratorSmoke", {0, 200}, {400, 240}, false));
    // The lamps hang at x = -360, 0 and 360. The lit and unlit pictures of a lamp share a position
    // and an index, which lets the generator swap them pair by pair; the room starts lit.
    for (int i = 1; i <= 3; ++i) {
        const Vector2 at{-360.0f + 360.0f * (i - 1), 680};
        generator->lightOn.push_back(Picture(root, "LampOn" + std::to_string(i), at, {120, 80}, false));
        generator->lightOff.push_back(Hidden(Picture(root, "LampOff" + std::to_string(i), at, {120, 80}, false)));
    }
    generator->generatorLoopSound = Source(a, "alien19_generator_loop", 3.0f, true);
    generator->explosionSound = Source(a, "alien19_explosion", 2.0f);

    GameObject* smithObject = Picture(root, "Smith", {-380, -150}, {160, 280}, false);
    auto* smith = smithObject->AddComponent<game::AlienInvasion19_SmithActor>();
    smith->levelActor = a.level;
    smith->runRef = Point(root, "SmithRunRef", {-760, -150});
    smith->smithNormal = Picture(smithObject->transform(), "SmithStanding", {}, {160, 280}, false);
    smith->smithRun = Hidden(Picture(smithObject->transform(), "SmithRunning", {}, {160, 280}, false));
    // The blast sequence calls Run through this link, and Run is what completes the level's
    // GeneratorDown task.
    generator->smithActor = smith;

    GameObject* panelObject = Picture(root, "Panel", {0, -300}, {520, 220}, false);
    auto* panel = panelObject->AddComponent<game::AlienInvasion19_PanelActor>();
    panel->levelActor = a.level;
    panel->generatorActor = generator;
    panel->progressSound = Source(a, "alien19_handles_up");
    panel->regressSound = Source(a, "alien19_handle_down");
    generator->panelActor = panel;
    // Three handles at x = -160, 0 and 160, all up. Their number has to agree with the panel's
    // activeHandleAmount, which starts at 3: with fewer handles the count could not reach 0, and
    // with more the generator would stop before all were down.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "Handle" + std::to_string(i);
        GameObject* go = Picture(panelObject->transform(), n, {-160.0f + 160.0f * (i - 1), 0}, {100, 160});
        Touchable(go, Kind::Touch);
        auto* handle = go->AddComponent<game::AlienInvasion19_HandleActor>();
        handle->panelActor = panel;
        handle->onMode = Picture(go->transform(), n + "Up", {0, 30}, {40, 100}, false);
        handle->offMode = Hidden(Picture(go->transform(), n + "Down", {0, -30}, {40, 100}, false));
        panel->handles.push_back(handle);
    }

    // Kept outside the loop so that the two can be linked once both have been made.
    game::AlienInvasion19_BatteryActor* batteries[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = Picture(root, "Battery" + std::to_string(i + 1), {-200.0f + 400.0f * i, -720}, {80, 120});
        auto* drag = Touchable(go, Kind::DragAndDrop);
        // Either battery may go into either place; when one is dropped, the place it takes is
        // struck from the other's targets.
        drag->multipleTargetObjects = {place1, place2};
        drag->getBackToStartPoint = true;
        batteries[i] = go->AddComponent<game::AlienInvasion19_BatteryActor>();
        batteries[i]->levelActor = a.level;
        batteries[i]->generatorActor = generator;
        batteries[i]->placementSound = Source(a, "alien19_battery_in");
    }
    // Each battery needs the other to take the filled place off its list; without these links both
    // could be dropped on the same one.
    batteries[0]->otherBatteryActor = batteries[1];
    batteries[1]->otherBatteryActor = batteries[0];

    // Hidden to match the lit lamps. The generator shows it whenever the lamps go out, and once
    // more at the end of the blast.
    generator->darkness = Hidden(Picture(root, "Darkness", {}, {kWidth, kHeight}, false));
}

}  // namespace

void RegisterAlienInvasion19(SceneRegistry& registry) {
    registry.Register("AlienInvasion19", BuildAlienInvasion19);
    // Both batteries go in before the last handle goes down, because the generator reads its
    // battery count only when it comes back, a second after the shutdown. The smoke appears 2.5 s
    // after that restart, so the script waits for it instead of ending on the last tap.
    content::RegisterSolution("AlienInvasion19", "drag Battery1 BatteryPlace1\ndrag Battery2 BatteryPlace2\n"
                                                 "tap Handle1\ntap Handle2\ntap Handle3\nwaitfor GeneratorSmoke\n");
}

}  // namespace stories
