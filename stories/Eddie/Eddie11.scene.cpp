// A blue sky over the town. Betty floats up from the bottom of the screen under her umbrella; a
// small white cloud hangs right above her, a second one drifts at the top right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie11() {
    LevelScreen s = BeginLevel("eddie11_sky");
    GameObject* betty = Group(s.root, "BettyFloating", {0, -650}, {300, 500});
    Picture(betty->transform(), "BettyHanging", {0, -100}, {200, 300}, false);
    GameObject* umbrella = Picture(betty->transform(), "umbrella", {0, 150}, {320, 200}, false);
    Zone(betty->transform(), "betty", {0, 0}, {260, 460});

    GameObject* white = Picture(s.root, "cloud", {0, 250}, {340, 200}, false);
    GameObject* black = Picture(s.root, "cloudBlack", {0, 250}, {380, 240}, false);
    black->SetActive(false);
    GameObject* other = Hitbox(Picture(s.root, "cloud2", {280, 700}, {300, 180}));
    Draggable(other);

    auto* level = s.level->AddComponent<game::Eddie11>();
    level->appearUzun = Sound("eddie11_float", 2.5f);
    level->yildirim = Sound("eddie11_lightning", 1.2f);
    level->yereInme = Sound("eddie11_down", 1.0f);
    level->sadBetty = Sound("eddie11_sad_betty", 1.0f);
    level->cloud = Emitter(white);
    level->cloudBlack = Emitter(black);
    level->umbrella = umbrella;
}

}  // namespace

void RegisterEddie11(SceneRegistry& registry) {
    registry.Register("Eddie11", BuildEddie11);
    // The black cloud takes the white one's place, in her way.
    content::RegisterSolution("Eddie11", "drag cloud2 cloud\n");
}

}  // namespace stories
