// The barn. Two hungry cows stand at the manger; a small tuft of hay lies in front of them, and
// Emily waits beside it. Two fingers spread the hay out.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/PinchableItem.h"
#include "stories/Emily/Emily4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily4() {
    LevelScreen s = BeginLevel("emily4_barn");
    auto* level = s.level->AddComponent<game::Emily4>();
    GameObject* face = Picture(s.root, "EmilyFace", {0, 600}, {260, 300}, false);
    GameObject* cow1 = Picture(s.root, "Cow1", {-260, 150}, {360, 300}, false);
    GameObject* cow2 = Picture(s.root, "Cow2", {260, 150}, {360, 300}, false);
    GameObject* hay = Picture(s.root, "Hay", {0, -350}, {500, 300});
    hay->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* pinch = hay->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.4f;
    pinch->scaleMax = 1.3f;

    level->winAudio = Sound("emily4_win", 1.5f);
    level->hay = hay->transform();
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappy = Sprite::Named("emily_happy", 260, 300);
    level->cows = {cow1->GetComponent<Image>(), cow2->GetComponent<Image>()};
    level->cowSprites = {Sprite::Named("emily4_cow1_fed", 360, 300), Sprite::Named("emily4_cow2_fed", 360, 300)};
}

}  // namespace

void RegisterEmily4(SceneRegistry& registry) {
    registry.Register("Emily4", BuildEmily4);
    content::RegisterSolution("Emily4", "pinch Hay 100 300\n");
}

}  // namespace stories
