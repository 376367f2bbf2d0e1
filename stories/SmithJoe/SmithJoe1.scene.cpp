// A beach below the cliffs. A bush lies over a hole in the sand in which a guy hides; a crab
// scuttles by the water. The bush pulled off, the crab dragged into the hole drives the guy out.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe1() {
    LevelScreen s = BeginLevel("smithjoe1_beach");
    Transform* root = s.level->transform();
    Picture(root, "Smith", {-280, 250}, {180, 420}, false);
    Picture(root, "Joe", {-40, 250}, {170, 400}, false);
    GameObject* hole = Picture(root, "Hole", {80, -260}, {240, 120}, false);
    // Waiting in the hole where he will land, too small to be seen.
    GameObject* guy = Picture(root, "Guy", {330, 150}, {170, 300}, false);
    guy->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    GameObject* crab = Picture(root, "crab", {-300, -700}, {190, 120});
    Hitbox(crab);
    Draggable(crab);
    GameObject* bush = Picture(root, "bush", {80, -250}, {340, 230});
    Hitbox(bush);
    Draggable(bush);

    auto* level = s.level->AddComponent<game::SmithJoe1>();
    level->kovuk = Emitter(hole);
    level->guy = guy->rectTransform();
    level->crabInAudio = Sound("smithjoe1_crab_in", 1.0f);
    level->inAudio = Sound("smithjoe1_in_hole", 0.6f);
    level->outAudio = Sound("smithjoe1_guy_out", 0.8f);
}

}  // namespace

void RegisterSmithJoe1(SceneRegistry& registry) {
    registry.Register("SmithJoe1", BuildSmithJoe1);
    content::RegisterSolution("SmithJoe1", "drag bush 900,1400\ndrag crab Hole\n");
}

}  // namespace stories
