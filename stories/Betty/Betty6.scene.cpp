// A clearing: an apple tree on the left, Betty standing on the right and a bear coming out of the
// woods on the far left. Betty can be walked along the grass; a shake drops the apple.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty6() {
    LevelScreen s = BeginLevel("betty6_clearing");
    Picture(s.root, "Tree", {-200, 350}, {600, 800}, false);
    GameObject* ground = Group(s.root, "AppleTarget", {-200, -560}, {80, 80});
    GameObject* bear = Picture(s.root, "Bear", {-440, -450}, {260, 240}, false);

    GameObject* betty = Picture(s.root, "Betty", {180, -450}, {160, 300});
    auto standing = Looks(betty->transform(), {"BettyStanding", "BettyKnockedOut"}, {}, {160, 300});
    Zone(betty->transform(), "headTrig", {0, 110}, {110, 80});
    Draggable(betty);

    GameObject* apple = Picture(s.root, "Apple", {-200, 560}, {80, 80}, false);
    auto* appleTE = Emitter(apple);
    apple->GetComponent<Collider2D>()->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Betty6>();
    level->appleHitAudio = Sound("betty6_hit", 0.6f);
    level->appleDropAudio = Sound("betty6_drop", 0.6f);
    level->betty1 = {standing[0]};
    level->betty2 = {standing[1]};
    level->apple = apple->rectTransform();
    level->appleTE = appleTE;
    level->appleTarget = ground->rectTransform();
    level->bear = bear->rectTransform();
    level->betty = betty->rectTransform();
    level->shakeDetector = s.level->AddComponent<game::ShakeDetector>();
    // She sways a little before she drops.
    level->gurva = engine::KeyframeCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.4f, -0.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 3.0f, 0.0f}};
}

}  // namespace

void RegisterBetty6(SceneRegistry& registry) {
    registry.Register("Betty6", BuildBetty6);
    content::RegisterSolution("Betty6",
                              "drag Betty 340,510\n"
                              "shake\n");
}

}  // namespace stories
