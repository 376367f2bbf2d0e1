// A rooftop chase seen from above: the villain runs along the road across the middle for the
// alley at its right end, the agent runs up the right edge for the helicopter at the top. The
// agent's car waits at the road's left end; its remote, a button under a lid, lies at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent9() {
    LevelScreen s = BeginLevel("agent9_rooftops");
    Picture(s.root, "Road", {0, 0}, {1080, 260}, false);
    Picture(s.root, "Helicopter", {400, 760}, {260, 200}, false);
    GameObject* alley = Group(s.root, "BadguyTarget", {380, 0});
    GameObject* carEnd = Group(s.root, "CarTarget", {520, 0});
    GameObject* agentEnd = Group(s.root, "AgentTarget", {400, 700});

    GameObject* car = Picture(s.root, "car", {-470, 0}, {200, 130}, false);
    Hitbox(car);
    GameObject* villain = Picture(s.root, "Badguy", {-250, 0}, {110, 180}, false);
    Emitter(villain);
    GameObject* agent = Picture(s.root, "Agent", {400, -800}, {110, 180}, false);

    GameObject* remote = Picture(s.root, "Remote", {-250, -650}, {300, 300}, false);
    GameObject* red = Picture(remote->transform(), "Red", {0, 100}, {60, 60}, false);
    GameObject* green = Picture(remote->transform(), "Green", {0, 100}, {60, 60}, false);
    green->SetActive(false);
    GameObject* button = Picture(remote->transform(), "Button", {0, -20}, {160, 160});
    button->AddComponent<game::ButtonExtended>();
    button->SetActive(false);
    GameObject* lid = Picture(remote->transform(), "Lid", {0, -20}, {200, 200});
    lid->AddComponent<game::ButtonExtended>();

    auto* level = s.level->AddComponent<game::Agent9>();
    GameObject* engineSound = Group(s.root, "CarEngine");
    auto* carSound = engineSound->AddComponent<AudioSource>();
    carSound->clip = Sound("agent9_engine", 2.0f);
    carSound->loop = true;
    carSound->playOnAwake = false;
    auto* run = s.level->AddComponent<AudioSource>();
    run->clip = Sound("agent9_run", 1.0f);
    run->loop = true;
    level->hitAudio = Sound("agent9_hit", 0.8f);
    level->carAudio = carSound;
    level->pushAudio = Sound("agent9_push", 0.3f);
    level->kapakOpenAudio = Sound("agent9_lid", 0.4f);
    level->runAudio = run;
    level->agent = agent->rectTransform();
    level->badguy = villain->rectTransform();
    level->car = car->rectTransform();
    level->agentTarget = agentEnd->rectTransform();
    level->badguyTarget = alley->rectTransform();
    level->carTarget = carEnd->rectTransform();
    level->red = red;
    level->green = green;
    level->closed = lid->GetComponent<game::ButtonExtended>();
    level->open = button->GetComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterAgent9(SceneRegistry& registry) {
    registry.Register("Agent9", BuildAgent9);
    content::RegisterSolution("Agent9", "tap Lid\ntap Button\n");
}

}  // namespace stories
