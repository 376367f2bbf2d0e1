// The cowshed at milking time. The cow stands across the middle, her mood in a bubble over her
// head; her back is where she likes to be rubbed. The udder hangs over the bucket; Emily waits on
// the stool at the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Emily/Emily11.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily11() {
    LevelScreen s = BeginLevel("emily11_cowshed");
    auto* level = s.level->AddComponent<game::Emily11>();
    GameObject* cow = Picture(s.root, "Cow", {-50, 150}, {640, 400}, false);
    GameObject* mood = Picture(s.root, "CowMood", {260, 470}, {150, 120}, false);
    GameObject* back = Picture(s.root, "CowBack", {-80, 300}, {420, 110});
    GameObject* udder = Picture(s.root, "Udder", {0, -40}, {180, 110});
    Swipes(udder, 225.0f, 315.0f, 80.0f);
    for (int i = 0; i < 2; ++i) {
        GameObject* teat = Picture(udder->transform(), "Teat" + std::to_string(i + 1), {i == 0 ? -40.0f : 40.0f, -70.0f}, {34, 70}, false);
        level->breasRT.push_back(teat->rectTransform());
    }
    GameObject* bucket = Picture(s.root, "Bucket", {0, -330}, {220, 200}, false);
    GameObject* full = Picture(s.root, "BucketFull", {0, -330}, {220, 200}, false);
    full->SetActive(false);
    GameObject* emily = Picture(s.root, "Emily", {340, -250}, {220, 420}, false);
    GameObject* face = Picture(emily->transform(), "EmilyFace", {0, 130}, {140, 140}, false);
    GameObject* fallen = Picture(s.root, "EmilyFallen", {340, -430}, {420, 200}, false);
    fallen->SetActive(false);

    level->breastAudio = Sound("emily11_udder", 0.5f);
    level->hitAudio = Sound("emily11_kick", 0.6f);
    level->milkAudio = Sound("emily11_milk", 1.0f);
    level->image = mood->GetComponent<Image>();
    level->catStages = {Sprite::Named("emily11_cow_restless", 150, 120), Sprite::Named("emily11_cow_calm", 150, 120)};
    level->button = back->AddComponent<game::ButtonExtended>();
    level->cow = cow->GetComponent<Image>();
    level->cowAngrySprite = Sprite::Named("emily11_cow_angry", 640, 400);
    level->emily = emily;
    level->emilyFallen = fallen;
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappySprite = Sprite::Named("emily_happy", 140, 140);
    level->bucket = bucket;
    level->bucketFull = full;
    level->breasts = udder->GetComponent<game::SwipeableItem>();
    game::emily::LoopingSound(s.level, "emily11_rubbing", 1.0f);
}

}  // namespace

void RegisterEmily11(SceneRegistry& registry) {
    registry.Register("Emily11", BuildEmily11);
    // A long stroke along her back until she is calm, then a pull down on the udder.
    content::RegisterSolution("Emily11",
                              "drag CowBack 1040,1700 2.5\n"
                              "swipe Udder down 200\n"
                              "waitfor BucketFull\n");
}

}  // namespace stories
