// The earlier climbing wall of level 4, kept as a scene of its own: seven platforms, the handles
// working in see-saw pairs (first with fifth, second with fourth, third with sixth); the seventh,
// a landing past the top step, has a handle that pairs with none.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/Fitness4_old.h"
#include "stories/Fitness/FitnessStairs.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness4_old() {
    LevelScreen s = BeginLevel("fitness4_gym");
    fitness::Stairs stairs = fitness::BuildStairs(s.root, {200, 440, 320, 600, 380, 700, 500}, 150.0f);
    stairs.handles.back()->gameObject()->GetComponent<game::DraggableItem>()->SetEnabled(true);
    auto* level = s.level->AddComponent<game::Fitness4_old>();
    fitness::SetStairs(*level, stairs);
}

}  // namespace

void RegisterFitness4_old(SceneRegistry& registry) {
    registry.Register("Fitness4_old", BuildFitness4_old);
    // The girl's platform each time from its partner's handle, toward the height of the next
    // one (she steps 30 short of it, where the handle drops).
    content::RegisterSolution("Fitness4_old",
                              "drag Handle5 690,570\n"
                              "waitfor Handle4Lit\n"
                              "drag Handle4 540,930\n"
                              "waitfor Handle6Lit\n"
                              "drag Handle6 840,410\n"
                              "waitfor Handle2Lit\n"
                              "drag Handle2 240,1270\n"
                              "waitfor Handle1Lit\n"
                              "drag Handle1 90,830\n");
}

}  // namespace stories
