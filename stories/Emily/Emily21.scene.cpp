// The farm kitchen's yard. The apple tree stands at the top right with three apples up in it,
// the cow waits on the left with the milk bucket by her feet, the hen sits on her egg at the
// right, the spoon lies in the flour sack at the bottom right, and the mixing bowl stands in the
// middle at the bottom. Emily waits at the top left.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily21.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily21() {
    LevelScreen s = BeginLevel("emily21_yard");
    auto* level = s.level->AddComponent<game::Emily21>();
    s.level->AddComponent<game::ShakeDetector>();
    level->emily = game::emily::Face(s.root, {-330, 700}, {220, 260});
    Picture(s.root, "AppleTree", {250, 520}, {520, 620}, false);
    Picture(s.root, "Cow", {-300, 80}, {420, 320}, false);
    Zone(s.root, "cowTrig", {-300, 20}, {200, 160});
    GameObject* bowl = Picture(s.root, "Bowl", {0, -520}, {360, 200}, false);
    Zone(s.root, "bowlTrig", {0, -500}, {320, 200});
    const char* ins[] = {"MilkIn", "EggIn", "FlourIn"};
    GameObject* in[3];
    for (int i = 0; i < 3; ++i) {
        in[i] = Picture(s.root, ins[i], {-80.0f + 80.0f * static_cast<float>(i), -450}, {100, 60}, false);
        in[i]->SetActive(false);
    }
    GameObject* cake = Picture(s.root, "Cake", {0, -470}, {360, 300}, false);
    cake->SetActive(false);
    GameObject* broken = Picture(s.root, "EggBroken", {0, -380}, {100, 110}, false);
    broken->SetActive(false);
    GameObject* pouring = Picture(s.root, "BucketPouring", {-150, -300}, {200, 200}, false);
    GameObject* stream = Picture(pouring->transform(), "MilkStream", {60, -120}, {60, 160}, false);
    stream->transform()->SetLocalScale(Vector3::zero());
    pouring->SetActive(false);
    GameObject* bucket = Picture(s.root, "Bucket", {-380, -200}, {160, 170});
    const Sprite empty = Sprite::Named("emily21_bucket_empty", 160, 170);
    bucket->GetComponent<Image>()->SetSprite(empty);
    Draggable(bucket);
    GameObject* hen = Picture(s.root, "Hen", {330, -220}, {220, 200});
    auto* henDrag = Draggable(hen);
    GameObject* egg = Picture(hen->transform(), "Egg", {0, -110}, {80, 100}, false);
    Picture(s.root, "FlourSack", {340, -640}, {240, 260}, false);
    GameObject* spoon = Picture(s.root, "FlourSpoon", {300, -520}, {90, 220});
    Draggable(spoon);
    const Vector2 up[] = {{130, 620}, {250, 700}, {370, 600}};
    for (int i = 0; i < 3; ++i) {
        GameObject* apple = Picture(s.root, "Apple" + std::to_string(i + 1), up[i], {90, 90});
        auto* drag = Draggable(apple);
        // Out of reach up in the tree until the shake brings it down.
        drag->SetEnabled(false);
        Emitter(apple);
        level->apples.push_back(drag);
    }

    level->bucketFillAudio = Sound("emily21_milking", 1.0f);
    level->appleFallAudio = Sound("emily21_apple_fall", 0.6f);
    level->putAudio = Sound("emily21_put", 0.4f);
    level->eggAudio = Sound("emily21_egg", 0.5f);
    level->pastaAudio = Sound("emily21_cake", 1.5f);
    level->bucket = Emitter(bucket);
    level->bucketEmptySprite = empty;
    level->bucketFullSprite = Sprite::Named("emily21_bucket_full", 160, 170);
    level->bucketActive = pouring;
    level->milkIn = in[0];
    level->eggIn = in[1];
    level->flourIn = in[2];
    level->chicken = henDrag;
    level->egg = Emitter(egg);
    level->eggBroken = broken;
    level->flourSpoon = Emitter(spoon);
    level->bowl = {bowl, in[0], in[1], in[2]};
    level->cake = cake;
}

}  // namespace

void RegisterEmily21(SceneRegistry& registry) {
    registry.Register("Emily21", BuildEmily21);
    // The apples shaken down first; while they fall, the milk, the egg and the flour.
    content::RegisterSolution("Emily21",
                              "shake\n"
                              "drag Bucket cowTrig\n"
                              "drag Bucket bowlTrig\n"
                              "waitfor MilkIn\n"
                              "drag Hen bowlTrig\n"
                              "waitfor EggIn\n"
                              "drag FlourSpoon bowlTrig\n"
                              "drag Apple1 bowlTrig\n"
                              "drag Apple2 bowlTrig\n"
                              "drag Apple3 bowlTrig\n");
}

}  // namespace stories
