// An open pit in the graveyard with a zombie at its bottom. The ladder up the wall has three
// rungs missing; two bones lie at the edge and a skeleton hand holds out a third. With every rung
// in place the zombie climbs out.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel9() {
    LevelScreen s = BeginLevel("bigzorbel9_pit");
    Picture(s.root, "LadderRails", {-200, -60}, {260, 1100}, false);
    // Rung heights from the bottom up, 200 apart. Rung i is named with i + 1, so the missing ones
    // at 1, 3 and 4 become RungSlot2, RungSlot4 and RungSlot5, the names the solution drags to.
    const float rungY[] = {-560, -360, -160, 40, 240};
    const bool missing[] = {false, true, false, true, true};
    std::vector<Ref<game::TriggerEmitter>> slots;
    std::vector<GameObject*> climb;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        if (missing[i]) {
            GameObject* slot = Hitbox(Picture(s.root, "RungSlot" + n, {-200, rungY[i]}, {220, 60}, false));
            // Faint grey marks an empty rung; OnRung turns the same image opaque white when a bone
            // fills it.
            slot->GetComponent<Image>()->SetColor({0.4f, 0.4f, 0.4f, 0.3f});
            slots.emplace_back(slot->AddComponent<game::TriggerEmitter>());
        } else {
            Picture(s.root, "Rung" + n, {-200, rungY[i]}, {220, 60}, false);
        }
        // Filled or missing, a rung gets a climb mark 200 above it, so climb ends up with the five
        // entries read below; the first lies at -560 + 200 = -360.
        climb.push_back(Group(s.root, "ZombiPos2_" + n, {-200, rungY[i] + 200}));
    }
    GameObject* zombie = Picture(s.root, "Zombie", {150, -700}, {240, 400}, false);
    // At the zombie's own height, so its first walk is level: x goes from 150 to the ladder's
    // -200.
    GameObject* foot = Group(s.root, "ZombiPos1", {-200, -700});
    GameObject* hand = Picture(s.root, "SkeletonHand", {380, 320}, {160, 220}, false);
    // The hand sinks from 320 to -120 once bone3's drag starts.
    GameObject* handDown = Group(s.root, "HandPos", {380, -120});
    // OnRung looks for "bone" in the collider's name, so renaming these would stop the rungs from
    // filling.
    GameObject* bone1 = Picture(s.root, "bone1", {240, 700}, {200, 60});
    GameObject* bone2 = Picture(s.root, "bone2", {-360, 760}, {200, 60});
    GameObject* bone3 = Picture(s.root, "bone3", {380, 420}, {200, 60});
    auto* steps = s.level->AddComponent<AudioSource>();
    steps->clip = Sound("bigzorbel_zombie_steps", 1.2f);
    // CheckLadder both starts and stops this loop, hence no play on awake.
    steps->loop = true;
    steps->playOnAwake = false;

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel9>();
    level->ladderBones = slots;
    level->bone1 = Draggable(bone1);
    level->bone2 = Draggable(bone2);
    level->bone3 = Draggable(bone3);
    for (GameObject* bone : {bone1, bone2, bone3}) Emitter(bone);
    level->hand = hand->transform();
    level->handPos = handDown->transform();
    level->zombi = zombie->transform();
    level->zombiPos1 = foot->transform();
    level->zombiPos2_1 = climb[0]->transform();
    level->zombiPos2_2 = climb[1]->transform();
    level->zombiPos2_3 = climb[2]->transform();
    level->zombiPos2_4 = climb[3]->transform();
    level->zombiPos2_5 = climb[4]->transform();
    level->zombiSteps = steps;
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->yereDusme = Sound("bigzorbel_hand_drop", 0.6f);
}

}  // namespace

void RegisterSmithJoeBigzorbel9(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel9", BuildSmithJoeBigzorbel9);
    // Another order of bones would do as well, since CheckLadder asks whether a rung emitter is
    // still enabled, not which bone went where.
    content::RegisterSolution("SmithJoeBigzorbel9",
                              "drag bone1 RungSlot5\ndrag bone2 RungSlot4\ndrag bone3 RungSlot2\n");
}

}  // namespace stories
