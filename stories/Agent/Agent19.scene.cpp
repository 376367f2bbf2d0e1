// The top of a tower block: the agent stands on the flat roof with a folded umbrella at his
// feet; past the roof's edge on the right lies the deep street, and far below the awning of the
// café where he can land.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent19() {
    LevelScreen s = BeginLevel("agent19_rooftop");
    auto* level = s.level->AddComponent<game::Agent19>();
    Picture(s.root, "Roof", {-250, 0}, {580, 400}, false);
    Zone(s.root, "agentTrig", {200, 420}, {160, 440});
    level->agentTarget = Picture(s.root, "Awning", {330, -720}, {300, 120}, false)->rectTransform();
    GameObject* closed = Picture(s.root, "UmbrellaClosed", {-440, 240}, {160, 60});
    level->umbClosed = closed->AddComponent<game::ButtonExtended>();
    GameObject* open = Target(s.root, "umbOpen", {-420, 290}, {200, 140});
    open->SetActive(false);
    level->umbOpen = open;
    GameObject* agent = Picture(s.root, "Agent", {-120, 350}, {140, 300});
    agent->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    Draggable(agent);
    level->agent = Emitter(agent);
    level->agentWithUmbrella = Sprite::Named("agent19_agent_umbrella", 220, 400);
    level->umbOpenAudio = Sound("agent19_umbrella", 0.5f);
    level->flyAudio = Sound("agent19_glide", 2.5f);
    level->fallAudio = Sound("agent19_fall", 1.0f);
}

}  // namespace

void RegisterAgent19(SceneRegistry& registry) {
    registry.Register("Agent19", BuildAgent19);
    content::RegisterSolution("Agent19",
                              "tap UmbrellaClosed\n"
                              "drag Agent umbOpen\n"
                              "drag Agent agentTrig\n");
}

}  // namespace stories
