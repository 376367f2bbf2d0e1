// The guard dozes in his chair with his feet on the desk, a shoe on the near foot; the agent
// waits at the left, a feather brush lies on the desk.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent11() {
    LevelScreen s = BeginLevel("agent11_guardroom");
    Picture(s.root, "Guard", {-50, 300}, {600, 800}, false);
    GameObject* face = Picture(s.root, "GuyFace", {-150, 620}, {200, 200}, false);
    auto agents = Looks(s.root, {"AgentSad", "AgentHappy"}, {-400, -300}, {220, 500});
    Picture(s.root, "Desk", {150, -250}, {800, 220}, false);
    Picture(s.root, "Foot", {300, 80}, {260, 140}, false);
    Zone(s.root, "shoeTrig", {300, 80}, {200, 100});
    GameObject* tickle = Zone(s.root, "tickleTrig", {300, 80}, {300, 160});
    tickle->SetActive(false);
    GameObject* shoe = Picture(s.root, "Shoe", {300, 80}, {240, 140});
    Emitter(shoe);
    Draggable(shoe);
    GameObject* brush = Picture(s.root, "Brush", {150, -250}, {200, 60});
    Emitter(brush);
    Draggable(brush);

    auto* level = s.level->AddComponent<game::Agent11>();
    auto* giggle = s.level->AddComponent<AudioSource>();
    giggle->clip = Sound("agent11_giggle", 1.0f);
    giggle->loop = true;
    giggle->playOnAwake = false;
    level->laughAudio = Sound("agent11_laugh", 1.2f);
    level->shoe = shoe->GetComponent<game::TriggerEmitter>();
    level->tickleTrig = tickle;
    level->canvas = s.canvas->rectTransform();
    level->guyFace = face->GetComponent<Image>();
    level->guyNormal = face->GetComponent<Image>()->sprite();
    level->guyRed = Sprite::Named("GuyFaceRed", 200, 200);
    level->guyLaough = Sprite::Named("GuyFaceLaugh", 200, 200);
    level->agentSad = agents[0];
    level->agentHappy = agents[1];
    level->brush = brush->GetComponent<game::DraggableItem>();
}

}  // namespace

void RegisterAgent11(SceneRegistry& registry) {
    registry.Register("Agent11", BuildAgent11);
    // The shoe off, then the brush to and fro across the sole until he laughs.
    content::RegisterSolution("Agent11",
                              "drag Shoe 840,300\n"
                              "drag Brush tickleTrig\n"
                              "while Agent11\n"
                              "drag Brush 770,1040 0.3\n"
                              "drag Brush 910,1040 0.3\n"
                              "end\n");
}

}  // namespace stories
