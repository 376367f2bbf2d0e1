// The gym's climbing wall: six platforms of different heights stand along the floor, each with a
// slider handle above it; the girl waits on the first and the top of the sixth is her goal.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "stories/Fitness/Fitness4.h"
#include "stories/Fitness/FitnessStairs.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness4() {
    LevelScreen s = BeginLevel("fitness4_gym");
    fitness::Stairs stairs = fitness::BuildStairs(s.root, {200, 440, 320, 600, 380, 700}, 170.0f);
    auto* level = s.level->AddComponent<game::Fitness4>();
    level->stairMoveAudio = Sound("fitness4_stair", 0.4f);
    level->girlMoveAudio = Sound("fitness4_step", 0.6f);
    fitness::SetStairs(*level, stairs);
}

}  // namespace

void RegisterFitness4(SceneRegistry& registry) {
    registry.Register("Fitness4", BuildFitness4);
    // Each platform in turn brought level with the next one; she steps across on her own.
    content::RegisterSolution("Fitness4",
                              "drag Handle1 115,1050\n"
                              "waitfor Handle2Lit\n"
                              "drag Handle2 285,690\n"
                              "waitfor Handle3Lit\n"
                              "drag Handle3 455,1090\n"
                              "waitfor Handle4Lit\n"
                              "drag Handle4 625,590\n"
                              "waitfor Handle5Lit\n"
                              "drag Handle5 795,1130\n");
}

}  // namespace stories
