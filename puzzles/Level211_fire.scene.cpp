// Four campers shivering around a cold clearing at night, and a campfire at the edge.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level211_fire.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds four campers and the fire, then hands the campers' transforms to the fire's component,
// which has no other link to them.
void BuildLevel211_fire() {
    LevelScreen s = BeginLevel("level211_clearing");
    Group(s.root, "Clearing", {0, -100});
    // One controller serves all four campers; each gets an Animator of its own, so one can be idle
    // while another shakes.
    auto states = std::make_shared<AnimatorController>("Level211Camper");
    states->AddState("idle", {"level211_idle", 1.0f, true});
    states->AddState("shake", {"level211_shiver", 0.3f, true});
    const Vector2 spots[] = {{-250, 150}, {250, 150}, {-250, -350}, {250, -350}};
    std::vector<Ref<RectTransform>> guys;
    for (int i = 0; i < 4; ++i) {
        GameObject* guy = Picture(s.root, "Camper" + std::to_string(i + 1), spots[i], {200, 320}, false);
        guy->AddComponent<Animator>()->SetController(states);
        guys.push_back(guy->rectTransform());
    }
    GameObject* fire = Picture(s.root, "Campfire", {350, -800}, {200, 200});
    Draggable(fire);
    auto* level = fire->AddComponent<game::Level211_fire>();
    level->guys = guys;
    // Replaces the default of 3. The 26 or so pixels to spare let the fire be dropped a little off
    // centre. At its start it is about 461 from the nearest camper, so nobody is warm yet.
    level->radius = 380.0f;  // the clearing's middle is 354 from each camper
}

}  // namespace

void RegisterLevel211_fire(SceneRegistry& registry) {
    registry.Register("Level211_fire", BuildLevel211_fire);
    // The Clearing group sits at the midpoint of the four spots, which makes it the drop point.
    // The win needs the fire to stay there for a while, hence the wait after the drag.
    content::RegisterSolution("Level211_fire", "drag Campfire Clearing\nwaitfor Correct(Clone)\n");
}

}  // namespace stories
