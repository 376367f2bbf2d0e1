// The secret control console of a submarine pen: a row of step lights over a locked hatch, a
// steering wheel and a lever below. Opened, the hatch shows a torpedo and hands out a paper.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba5_ConsoleActor.h"
#include "stories/AgentBubba/AgentBubba5_LeverActor.h"
#include "stories/AgentBubba/AgentBubba5_WheelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

constexpr Vector2 kAb5Wheel{-250, -420};
constexpr Vector2 kAb5Lever{300, -420};
const char* const kAb5Combination[] = {"WL", "LR", "WR", "LL"};

game::InteractibleObjectActor* Ab5Control(GameObject* go, float limit) {
    auto* object = Touchable(go, Kind::Rotate);
    object->useRotationLimits = true;
    object->minRotationAngle = -limit;
    object->maxRotationAngle = limit;
    object->useRotationSnap = true;
    object->snapTolerance = 3.0f;
    return object;
}

void BuildAgentBubba5() {
    ActorScreen a = BeginActorLevel(5, "agentbubba5_console_room", {"correctCombination"});
    Transform* root = a.root;

    GameObject* console = Picture(root, "Console", {0, 250}, {900, 700}, false);
    auto* c = console->AddComponent<game::AgentBubba5_ConsoleActor>();
    c->levelActor = a.level;
    c->torpedo = Hidden(Picture(console->transform(), "Torpedo", {0, -20}, {640, 200}, false));
    GameObject* paper = Picture(console->transform(), "Paper", {0, -60}, {200, 140}, false);
    c->paper = paper->transform();
    c->paperLastRef = Point(root, "PaperLastRef", {0, -120});
    Transform* lights = Group(console->transform(), "StepLights", {0, 250}, {800, 120})->transform();
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        Transform* pair = Group(lights, "Step" + n, {-300.0f + 200.0f * i, 0}, {160, 100})->transform();
        Hidden(Picture(pair, "Step" + n + "Green", {-40, 0}, {60, 60}, false));
        Hidden(Picture(pair, "Step" + n + "Red", {40, 0}, {60, 60}, false));
    }
    c->lightsContainer = lights;
    c->correctSteps.assign(std::begin(kAb5Combination), std::end(kAb5Combination));
    c->openSound = Source(a, "agentbubba5_open");
    c->paperSound = Source(a, "agentbubba5_paper");

    GameObject* wheel = Picture(root, "SteeringWheel", kAb5Wheel, {400, 400});
    Ab5Control(wheel, 90.0f);
    auto* w = wheel->AddComponent<game::AgentBubba5_WheelActor>();
    w->consoleActor = c;
    w->steeringSound = Source(a, "agentbubba5_steering");

    GameObject* lever = Picture(root, "Lever", kAb5Lever, {320, 320});
    Picture(lever->transform(), "LeverStick", {0, 80}, {70, 260}, false);
    Ab5Control(lever, 45.0f);
    auto* l = lever->AddComponent<game::AgentBubba5_LeverActor>();
    l->consoleActor = c;
    l->leverSound = Source(a, "agentbubba5_lever");
    c->wheel = wheel;
    c->lever = lever;
}

// A slow sweep past the control's side, left (counter-clockwise) or right: long enough that a
// turn the console is still holding picks up on the way and still reaches the limit.
std::string Ab5Turn(Vector2 control, bool left) {
    float y = left ? 40.0f : -40.0f;
    return "drag " + ScreenPoint({control.x + 150.0f, control.y + y}) + " " +
           ScreenPoint({control.x - 600.0f, control.y + y}) + " 3\n";
}

}  // namespace

void RegisterAgentBubba5(SceneRegistry& registry) {
    registry.Register("AgentBubba5", BuildAgentBubba5);
    std::string solution;
    for (int i = 0; i < 4; ++i) {
        std::string code = kAb5Combination[i];
        solution += Ab5Turn(code[0] == 'W' ? kAb5Wheel : kAb5Lever, code[1] == 'L');
        // The open console hides its lights: the last step is not waited for.
        if (i < 3) solution += "waitfor Step" + std::to_string(i) + "Green\n";
    }
    content::RegisterSolution("AgentBubba5", solution);
}

}  // namespace stories
