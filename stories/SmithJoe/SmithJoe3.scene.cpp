// A jungle clearing. Smith and Joe are tied to a tree, watched by a guard; a snake suns itself
// on a stone at their feet and a vine hangs from a branch. The vine wound round the guard and the
// snake taken off the stone, in either order, set them free.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe3() {
    LevelScreen s = BeginLevel("smithjoe3_jungle");
    Transform* root = s.level->transform();
    Picture(root, "Tree", {-250, 150}, {420, 900}, false);
    GameObject* smith = Picture(root, "Smith", {-330, -50}, {180, 420}, false);
    GameObject* joe = Picture(root, "Joe", {-150, -50}, {170, 400}, false);
    GameObject* smithFace = Picture(smith->transform(), "SmithFace", {0, 150}, {110, 100}, false);
    GameObject* joeFace = Picture(joe->transform(), "JoeFace", {0, 140}, {110, 100}, false);
    GameObject* smithHappy = Picture(smith->transform(), "SmithFaceHappy", {0, 150}, {110, 100}, false);
    GameObject* joeHappy = Picture(joe->transform(), "JoeFaceHappy", {0, 140}, {110, 100}, false);
    smithHappy->SetActive(false);
    joeHappy->SetActive(false);
    GameObject* guard = Picture(root, "Guard", {280, -150}, {220, 480}, false);
    GameObject* wrapped = Picture(root, "GuardWrapped", {280, -150}, {240, 480}, false);
    wrapped->SetActive(false);
    GameObject* stone = Picture(root, "Stone", {-200, -560}, {320, 160}, false);
    GameObject* snake = Picture(root, "snake", {-200, -500}, {260, 110});
    Hitbox(snake);
    Draggable(snake);
    GameObject* vine = Picture(root, "sarm1", {300, 650}, {120, 320});
    Hitbox(vine);
    Draggable(vine);

    auto* level = s.level->AddComponent<game::SmithJoe3>();
    level->enemy1 = Emitter(guard);
    level->stone = Emitter(stone);
    level->sarm2 = wrapped;
    level->face1 = {smithFace, joeFace};
    level->face2 = {smithHappy, joeHappy};
    level->snakeAudio = Sound("smithjoe3_hiss", 1.2f);
}

}  // namespace

void RegisterSmithJoe3(SceneRegistry& registry) {
    registry.Register("SmithJoe3", BuildSmithJoe3);
    content::RegisterSolution("SmithJoe3", "drag sarm1 Guard\nwaitfor GuardWrapped\ndrag snake 850,300\n");
}

}  // namespace stories
