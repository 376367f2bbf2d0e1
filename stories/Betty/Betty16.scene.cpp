// Inside an igloo: the Eskimo sleeps sitting up on the left, snoring under his sleep sign; a
// plate waits on the ice floor in front of the door and a fish lies by the fishing hole on the
// right. The fish can be dragged; the turned Eskimo takes what is brought to him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty16() {
    LevelScreen s = BeginLevel("betty16_igloo");
    auto* level = s.level->AddComponent<game::Betty16>();
    GameObject* upright = Picture(s.root, "Eskimo", {-250, 0}, {360, 560}, false);
    GameObject* turned = Target(s.root, "eskimo2", {-250, 0}, {560, 360});
    turned->SetActive(false);
    auto faces = Looks(turned->transform(), {"EskimoAsleep", "EskimoAwake"}, {120, 60}, {160, 140});
    GameObject* zz = Picture(s.root, "Zz", {-120, 380}, {140, 140}, false);
    Picture(s.root, "FishingHole", {300, -620}, {260, 120}, false);
    Zone(s.root, "fishTrig", {60, -300}, {200, 110});
    GameObject* onPlate = Picture(s.root, "FishOnPlate", {60, -300}, {200, 110}, false);
    onPlate->SetActive(false);
    GameObject* fish = Picture(s.root, "Fish", {300, -560}, {180, 90});
    Draggable(fish);
    GameObject* fresh = Picture(s.root, "FreshFish", {60, -300}, {180, 90});
    Draggable(fresh);
    fresh->SetActive(false);

    level->wakeAudio = Sound("betty16_wake", 1.0f);
    level->rotateAudio = Sound("betty16_turn", 0.6f);
    level->fish1 = Emitter(fish);
    level->fish2 = onPlate;
    level->fish3 = Emitter(fresh);
    level->eskimo1 = upright;
    level->eskimo2 = turned;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->zz = zz;
}

}  // namespace

void RegisterBetty16(SceneRegistry& registry) {
    registry.Register("Betty16", BuildBetty16);
    // The phone goes back upright once he is awake, as a player holds it for the next level.
    content::RegisterSolution("Betty16",
                              "orientation LandscapeLeft\n"
                              "waitfor eskimo2\n"
                              "drag Fish fishTrig\n"
                              "waitfor FreshFish\n"
                              "drag FreshFish eskimo2\n"
                              "waitfor EskimoAwake\n"
                              "orientation Portrait\n");
}

}  // namespace stories
