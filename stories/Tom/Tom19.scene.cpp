// Tom and Mick hide from two lions in the tall grass at the bottom of the savanna. The bush at
// the edge of the screen only shakes loose into the open when the phone is shaken; the two then
// dash to it while the lions look away. Closed-eye marks over the lions show when that is.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ShakeDetector.h"
#include "stories/Tom/Tom19.h"
#include "stories/Tom/TomKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom19() {
    LevelScreen s = BeginLevel("tom19_savanna");
    auto* level = s.level->AddComponent<game::Tom19>();
    s.level->AddComponent<game::ShakeDetector>();
    level->lionHeadLeftSprite = Sprite::Named("tom19_lion_head_left", 220, 200);
    level->lionHeadMidSprite = Sprite::Named("tom19_lion_head_mid", 220, 200);
    for (int i = 0; i < 2; ++i) {
        GameObject* head = Picture(s.root, "LionHead" + std::to_string(i + 1), {-200.0f + 400.0f * static_cast<float>(i), 700},
                                   {220, 200}, false);
        auto* image = head->GetComponent<Image>();
        image->SetSprite(level->lionHeadLeftSprite);
        level->lionHeads.emplace_back(image);
    }
    GameObject* away = Picture(s.root, "LionsAway", {0, 860}, {200, 80}, false);
    GameObject* watching = Picture(s.root, "LionsWatching", {0, 860}, {200, 80}, false);
    watching->SetActive(false);
    for (auto [cue, sprite] : {std::pair{away, level->lionHeadLeftSprite}, std::pair{watching, level->lionHeadMidSprite}}) {
        auto* mark = s.level->AddComponent<game::tom::SpriteCue>();
        mark->image = level->lionHeads[0];
        mark->sprite = sprite;
        mark->cue = cue;
    }
    Picture(s.root, "TallGrass", {0, -620}, {1080, 520}, false);
    Zone(s.root, "safeArea", {0, -620}, {1080, 520});
    GameObject* bush = Picture(s.root, "leaves", {640, 120}, {300, 260}, false);
    Hitbox(bush)->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* target = Group(s.root, "LeavesTargetPos", {280, 120});
    GameObject* tom = Picture(s.root, "Tom", {-250, -620}, {180, 260});
    Draggable(tom);
    GameObject* mick = Picture(s.root, "Mick", {150, -640}, {160, 220});
    Draggable(mick);

    level->leafAudio = Sound("tom19_leaves", 0.8f);
    level->disappearAudio = Sound("tom19_disappear", 0.6f);
    level->tom = Emitter(tom);
    level->mick = Emitter(mick);
    level->leaves = bush->GetComponent<BoxCollider2D>();
    level->leavesTargetPos = target->transform();
}

}  // namespace

void RegisterTom19(SceneRegistry& registry) {
    registry.Register("Tom19", BuildTom19);
    // Both into the bush at the start of a spell of the lions looking away.
    content::RegisterSolution("Tom19",
                              "shake\nwaitfor LionsWatching\nwaitfor LionsAway\ndrag Tom leaves\ndrag Mick leaves\n");
}

}  // namespace stories
