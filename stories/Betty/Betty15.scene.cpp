// A snowy slope: Betty is buried up to her neck in a drift in the middle of the screen, shivering,
// and a shovel stands in the snow at the right. Three layers of snow lie over her; brisk strokes
// of the shovel over the drift dig them away.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty15.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty15() {
    LevelScreen s = BeginLevel("betty15_slope");
    auto* level = s.level->AddComponent<game::Betty15>();
    GameObject* body = Picture(s.root, "BettyBody", {0, -300}, {220, 360}, false);
    GameObject* head = Picture(s.root, "BettyHead", {0, -40}, {180, 180}, false);
    auto faces = Looks(head->transform(), {"FaceCold", "FaceHappy"}, {0, 0}, {150, 120});
    GameObject* low = Picture(s.root, "SnowLow", {0, -380}, {900, 320}, false);
    GameObject* middle = Picture(s.root, "SnowMiddle", {0, -300}, {900, 420}, false);
    GameObject* high = Picture(s.root, "SnowHigh", {0, -240}, {900, 520}, false);
    Zone(s.root, "snow", {0, -300}, {900, 520});
    GameObject* shovel = Picture(s.root, "Shovel", {420, 300}, {120, 320});
    auto* drag = Draggable(shovel);
    Emitter(shovel);
    auto* dig = s.level->AddComponent<AudioSource>();
    dig->clip = Sound("betty15_dig", 0.5f);
    dig->loop = true;
    dig->playOnAwake = false;

    level->smileAudio = Sound("betty15_smile", 0.8f);
    level->betty = {body->rectTransform(), head->rectTransform()};
    level->bgStages = {low, middle, high};
    level->canvas = s.canvas->rectTransform();
    level->shovel = drag;
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterBetty15(SceneRegistry& registry) {
    registry.Register("Betty15", BuildBetty15);
    // Strokes to and fro across the drift until the snow is gone.
    content::RegisterSolution("Betty15",
                              "while Betty15\n"
                              "drag Shovel 240,700 0.4\n"
                              "drag Shovel 840,700 0.4\n"
                              "end\n");
}

}  // namespace stories
