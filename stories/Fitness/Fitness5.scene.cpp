// After the run: the girl sits on a chair at the left rubbing her feet; the fridge stands at the
// right, and inside it wait a basin and a jug of cold water.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Nesting gates the steps: basin and jug sit under the open fridge, while the water, trig2 and the
// pouring jug sit under girl2, and both parents start inactive. Moving one of these to the root
// would make it reachable or visible too early.
void BuildFitness5() {
    LevelScreen s = BeginLevel("fitness5_kitchen");
    auto* level = s.level->AddComponent<game::Fitness5>();
    GameObject* girl1 = Picture(s.root, "GirlSore", {-250, -250}, {300, 700}, false);
    GameObject* girl2 = Picture(s.root, "GirlInBasin", {-250, -250}, {300, 700}, false);
    girl2->SetActive(false);
    // The basin's water, empty until poured; the jug pours where the basin stands.
    for (int i = 0; i < 2; ++i) {
        // The second fill is narrower than the first: 260 wide for i = 0, 200 for i = 1, both
        // centred on the same point.
        GameObject* fill = Picture(girl2->transform(), "BasinWater" + std::to_string(i + 1), {0, -330}, {260 - 60.0f * i, 60}, false);
        // White at zero alpha, because OnWater fades to {1, 1, 1, 1} and then only the alpha has
        // to change.
        fill->GetComponent<Image>()->SetColor({1, 1, 1, 0});
        // Push order matters, as OnWater hangs the win on index 1.
        level->waterInLegen.push_back(fill->GetComponent<Image>());
    }
    Zone(girl2->transform(), "trig2", {0, -300}, {280, 160});
    // The name must match the one OnBasin compares. Unlike trig2 this zone hangs on the root, so
    // it is there from the start.
    Zone(s.root, "trig1", {-250, -600}, {300, 140});
    auto faces = Looks(s.root, {"GirlFace", "GirlFaceHappy"}, {-250, 40}, {140, 140});

    GameObject* shut = Picture(s.root, "FridgeShut", {300, 150}, {400, 900});
    auto* open = Picture(s.root, "FridgeOpen", {300, 150}, {400, 900}, false);
    GameObject* basin = Picture(open->transform(), "Basin", {0, -250}, {260, 120});
    Draggable(basin);
    GameObject* jug = Picture(open->transform(), "Jug", {0, 150}, {130, 200});
    Draggable(jug);
    GameObject* pouring = Picture(girl2->transform(), "JugPouring", {120, -150}, {200, 180}, false);
    pouring->SetActive(false);
    open->SetActive(false);

    level->waterAudio = Sound("fitness5_water", 1.5f);
    level->openFridgeAudio = Sound("fitness5_fridge", 0.6f);
    level->fridge1 = shut->AddComponent<game::ButtonExtended>();
    level->fridge2 = open;
    level->legen = Emitter(basin);
    level->girl1 = girl1;
    level->girl2 = girl2;
    level->water = Emitter(jug);
    level->water2 = pouring;
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterFitness5(SceneRegistry& registry) {
    registry.Register("Fitness5", BuildFitness5);
    // The tap comes first because basin and jug are inactive while the fridge is shut.
    content::RegisterSolution("Fitness5",
                              "tap FridgeShut\n"
                              "drag Basin trig1\n"
                              "drag Jug trig2\n");
}

}  // namespace stories
