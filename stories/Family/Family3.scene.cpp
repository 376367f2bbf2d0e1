// The nursery floor: the baby crawls in from the bottom left, three toy blocks lie about the floor,
// the toy box stands at the top right and the mother watches from the top left. A block dropped
// over the box goes in.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily3() {
    LevelScreen s = BeginLevel("family3_nursery");
    GameObject* momBody = Picture(s.root, "MomBody", {-320, 430}, {260, 520}, false);
    GameObject* momHead = Picture(s.root, "MomHead", {-320, 780}, {180, 180}, false);
    Picture(s.root, "Box", {300, 620}, {320, 260}, false);
    Zone(s.root, "boxTrig", {300, 620}, {320, 260});

    auto* level = s.level->AddComponent<game::Family3>();
    const char* names[] = {"block1", "block2", "block3"};
    const Vector2 at[] = {{100, -250}, {-280, 60}, {380, -60}};
    for (int k = 0; k < 3; ++k) {
        GameObject* block = Picture(s.root, names[k], at[k], {120, 120});
        Draggable(block);
        Emitter(block);
        level->blocks.push_back(block->rectTransform());
    }
    GameObject* baby = Picture(s.root, "Baby", {-380, -760}, {200, 160}, false);
    Emitter(baby);
    GameObject* mouth = Group(baby->transform(), "BabyMouth", {70, 30}, {10, 10});

    level->yutAudio = Sound("family3_gulp", 1.0f);
    level->boxAudio = Sound("family3_box", 0.4f);
    level->momHead = momHead->GetComponent<Image>();
    level->momBody = momBody->GetComponent<Image>();
    level->momHeadHappy = Sprite::Named("family3_mom_head_happy", 180, 180);
    level->momBodyHappy = Sprite::Named("family3_mom_body_happy", 260, 520);
    level->babyMouth = mouth->transform();
    level->baby = baby->rectTransform();
}

}  // namespace

void RegisterFamily3(SceneRegistry& registry) {
    registry.Register("Family3", BuildFamily3);
    // Nearest to the baby first.
    content::RegisterSolution("Family3",
                              "drag block1 Box\n"
                              "drag block2 Box\n"
                              "drag block3 Box\n");
}

}  // namespace stories
