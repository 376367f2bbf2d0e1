// The guards' path in the yard, seen from the side. Three guards wait at the top to walk down
// to the gate; across the middle the ground is soft in three places. A tool closet stands at the
// left with the shovel inside, and three boards lie at the bottom. A crow hops on the wall.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison19() {
    LevelScreen s = BeginLevel("prison19_path");
    auto* level = s.level->AddComponent<game::Prison19>();
    GameObject* crow = Picture(s.root, "Crow", {420, 820}, {90, 70}, false);
    Tweens::AnchorPosY(crow->rectTransform(), 15.0f, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId("black");
    const float xs[] = {-250, 50, 350};
    const Sprite soft = Sprite::Named("prison19_soft_ground", 190, 110);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        GameObject* hole = Picture(s.root, "Hole" + n, {xs[i], -300}, {190, 110}, false);
        hole->GetComponent<Image>()->SetSprite(soft);
        level->holes.emplace_back(Emitter(hole));
        level->cops.emplace_back(Picture(s.root, "Guard" + n, {xs[i], 560}, {150, 300}, false)->rectTransform());
        level->copPoses.emplace_back(Group(s.root, "Step" + n, {xs[i], -120}, {20, 20})->rectTransform());
        GameObject* board = Hitbox(Picture(s.root, "kapak" + std::to_string(i + 1), {xs[i], -760}, {200, 70}));
        auto* lid = Draggable(board);
        lid->supportMultiTouch = true;  // two boards can be held at once
        level->kapaks.emplace_back(lid);
    }
    for (int i = 0; i < 3; ++i) {
        level->faces1.emplace_back(Picture(s.root, "PrisonerHiding" + std::to_string(i), {-440 + 60.0f * i, -560}, {60, 60}, false));
        GameObject* glad = Picture(s.root, "PrisonerLaughing" + std::to_string(i), {-440 + 60.0f * i, -560}, {60, 60}, false);
        glad->SetActive(false);
        level->faces2.emplace_back(glad);
    }
    GameObject* closet = Picture(s.root, "Closet", {-420, 150}, {200, 320});
    GameObject* open = Picture(s.root, "ClosetOpen", {-420, 150}, {200, 320}, false);
    Draggable(Hitbox(Picture(open->transform(), "shovel", {0, 0}, {70, 260})));
    open->SetActive(false);

    level->fallAudio = Sound("prison19_fall", 1.0f);
    level->moveAudio = Sound("prison19_march", 1.5f);
    level->kapakOpenAudio = Sound("prison19_board", 0.3f);
    level->digAudio = Sound("prison19_dig", 0.6f);
    level->closetOpenAudio = Sound("prison19_closet", 0.5f);
    level->closet1 = closet->AddComponent<game::ButtonExtended>();
    level->closet2 = open;
    level->dirtCleanedSprite = Sprite::Named("prison19_pit", 190, 110);
}

}  // namespace

void RegisterPrison19(SceneRegistry& registry) {
    registry.Register("Prison19", BuildPrison19);
    // The shovel from the closet digs the three pits; one board on each hides them.
    content::RegisterSolution("Prison19",
                              "tap Closet\n"
                              "waitfor shovel\n"
                              "drag shovel Hole0\n"
                              "drag shovel Hole1\n"
                              "drag shovel Hole2\n"
                              "drag kapak1 Hole0\n"
                              "drag kapak2 Hole1\n"
                              "drag kapak3 Hole2\n");
}

}  // namespace stories
