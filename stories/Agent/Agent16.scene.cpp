// The car park behind the villains' hideout, seen from above the road that runs across the
// screen. The villains' white car waits in the upper lane, the agent's car in the lower one; the
// agent and the two villains come running from the bottom and the top. The lower lane ends at a
// closed gate with its button at the roadside; the finish flag stands past it. A nail lies on the
// pavement.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent16() {
    auto loop = [](GameObject* on, const char* clip, bool fromStart) {
        auto* source = on->AddComponent<AudioSource>();
        source->clip = Sound(clip, 2.0f);
        source->loop = true;
        source->playOnAwake = fromStart;
        return source;
    };
    LevelScreen s = BeginLevel("agent16_carpark");
    auto* level = s.level->AddComponent<game::Agent16>();
    Picture(s.root, "Road", {0, 50}, {kWidth, 700}, false);
    GameObject* carBad = Picture(s.root, "CarWhite", {-380, 250}, {260, 140}, false);
    Zone(carBad->transform(), "tyre_nailTrig", {-70, -60}, {70, 50});
    level->carBad = carBad->rectTransform();
    level->carWhite = carBad->GetComponent<Image>();
    level->carWhite2 = Sprite::Named("agent16_car_white_flat", 260, 140);
    level->badguytarget = Group(carBad->transform(), "VillainsDoor", {0, 80}, {20, 20})->rectTransform();
    GameObject* carAgent = Picture(s.root, "CarAgent", {-380, -150}, {260, 140}, false);
    level->carAgent = Emitter(carAgent);
    level->agentTarget = Group(carAgent->transform(), "AgentDoor", {0, -80}, {20, 20})->rectTransform();

    GameObject* closed = Target(s.root, "gateClosed", {220, -150}, {40, 240});
    level->doorClosed = closed;
    level->doorOpen1 = Picture(s.root, "GateOpenTop", {220, -10}, {40, 60}, false);
    level->doorOpen2 = Picture(s.root, "GateOpenBottom", {220, -290}, {40, 60}, false);
    level->doorOpen1->SetActive(false);
    level->doorOpen2->SetActive(false);
    Zone(s.root, "finish", {470, -150}, {60, 240});
    Picture(s.root, "FinishFlag", {470, -20}, {80, 120}, false);
    GameObject* exp = Picture(s.root, "Explosion", {180, -150}, {300, 300}, false);
    exp->SetActive(false);
    level->exp = exp;
    level->button = Picture(s.root, "GateButton", {380, -480}, {150, 150})->AddComponent<game::ButtonExtended>();
    GameObject* nail = Picture(s.root, "Nail", {-100, -700}, {60, 120});
    Draggable(nail);
    level->nail = Emitter(nail);

    level->agent = Picture(s.root, "Agent", {-420, -640}, {110, 220}, false)->rectTransform();
    level->badguy1 = Picture(s.root, "Villain1", {-460, 700}, {110, 220}, false)->rectTransform();
    level->badguy2 = Picture(s.root, "Villain2", {-300, 760}, {110, 220}, false)->rectTransform();
    level->runAudio = loop(s.level, "agent16_run", true);
    level->carAudio = loop(carAgent, "agent16_engines", false);
    level->tekerAudio = Sound("agent16_tyre", 0.6f);
    level->doorOpenAudio = Sound("agent16_gate", 0.8f);
    level->crashAudio = Sound("agent16_crash", 1.2f);
}

}  // namespace

void RegisterAgent16(SceneRegistry& registry) {
    registry.Register("Agent16", BuildAgent16);
    content::RegisterSolution("Agent16",
                              "drag Nail tyre_nailTrig\n"
                              "tap GateButton\n");
}

}  // namespace stories
