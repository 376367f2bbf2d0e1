// The orchard pasture. The bull snorts in his pen at the top left behind the fence door; the
// cow grazes below him; a stack of hay bales stands in the middle right under the apple tree,
// whose apples Emily cannot reach. The cow can be led anywhere before the door is opened.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily10() {
    LevelScreen s = BeginLevel("emily10_pasture");
    auto* level = s.level->AddComponent<game::Emily10>();
    GameObject* face = Picture(s.root, "EmilyFace", {380, -750}, {200, 240}, false);
    Picture(s.root, "AppleTree", {250, 450}, {500, 600}, false);
    for (int i = 0; i < 3; ++i) {
        GameObject* apple = Picture(s.root, "Apple" + std::to_string(i + 1), {150.0f + 100.0f * static_cast<float>(i), 500}, {60, 60}, false);
        level->apples.push_back(apple->rectTransform());
    }
    Target(s.root, "HayBales", {250, -200}, {250, 250});
    GameObject* target = Group(s.root, "BullTargetPos", {-300, 200});
    GameObject* bull = Picture(s.root, "Bull", {-300, 650}, {240, 180}, false);
    GameObject* door = Picture(s.root, "FenceDoor", {-300, 450}, {300, 120});
    GameObject* cow = Picture(s.root, "Cow", {-250, -500}, {220, 160});

    level->doorAudio = Sound("emily10_door", 0.5f);
    level->hitAudio = Sound("emily10_hit", 0.5f);
    level->appleAudio = Sound("emily10_apples", 0.8f);
    level->fenceDoor = door->AddComponent<game::ButtonExtended>();
    level->bullTE = Emitter(bull);
    level->bullSpeed = 500.0f;
    level->bullRunningSprite = Sprite::Named("emily10_bull_running", 240, 180);
    level->bullHitSprite = Sprite::Named("emily10_bull_hit", 240, 180);
    level->bullTargetPos = target->transform();
    level->cow = Draggable(cow);
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappySprite = Sprite::Named("emily_happy", 200, 240);
}

}  // namespace

void RegisterEmily10(SceneRegistry& registry) {
    registry.Register("Emily10", BuildEmily10);
    // The cow behind the bales, then the door open: the bull runs into them.
    content::RegisterSolution("Emily10",
                              "drag Cow 940,410\n"
                              "tap FenceDoor\n");
}

}  // namespace stories
