// The laboratory's bubble machine. Swiped up twice, its bubble grows big enough to carry Joe;
// the zombie by the door cannot see without the glasses on the bench. Joe in the bubble and the
// glasses on the zombie, and the zombie runs off.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel8() {
    LevelScreen s = BeginLevel("bigzorbel8_bubble_machine");
    GameObject* machine = Picture(s.root, "BubbleSmith", {-260, -120}, {360, 420});
    auto* swipe = Swipes(machine, 45.0f, 135.0f, 150.0f);
    GameObject* stages[3];
    const float sizes[] = {120, 260, 420};
    for (int i = 0; i < 3; ++i) {
        stages[i] = Picture(s.root, "Bubble" + std::to_string(i + 1), {-260, 300 + sizes[i] / 2}, {sizes[i], sizes[i]}, false);
        stages[i]->SetActive(i == 0);
    }
    // Only the grown bubble has room for Joe.
    GameObject* seat = Zone(stages[2]->transform(), "BubbleSeat", {0, 0}, {200, 200});

    GameObject* zombie = Picture(s.root, "Zombie", {300, 150}, {300, 520}, false);
    GameObject* wearing = Picture(zombie->transform(), "ZombieGlasses", {0, 190}, {140, 50}, false);
    wearing->SetActive(false);
    Picture(s.root, "Bench", {200, -560}, {520, 200}, false);
    GameObject* glasses = Picture(s.root, "glasses", {300, -470}, {140, 60});
    auto faces = Looks(s.root, {"SmithScared", "SmithProud"}, {-380, -640}, {240, 480});
    GameObject* joe = Picture(s.root, "joe", {-80, -700}, {160, 300});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel8>();
    level->bubbleSmith = swipe;
    level->items = {stages[0], stages[1], stages[2]};
    level->zorbel = seat->AddComponent<game::TriggerEmitter>();
    level->joe = Draggable(joe);
    Emitter(joe);
    level->zombi = Emitter(zombie);
    level->glasses = Draggable(glasses);
    Emitter(glasses);
    level->glassesZombi = wearing;
    level->faces = faces;
    level->birlesme = Sound("bigzorbel_bubble_merge", 0.5f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->kostebekIceri = Sound("bigzorbel_glasses_on", 0.4f);
}

}  // namespace

void RegisterSmithJoeBigzorbel8(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel8", BuildSmithJoeBigzorbel8);
    content::RegisterSolution("SmithJoeBigzorbel8",
                              "swipe BubbleSmith up\nwaitfor Bubble2\nswipe BubbleSmith up\nwaitfor BubbleSeat\n"
                              "drag joe BubbleSeat\ndrag glasses Zombie\n");
}

}  // namespace stories
