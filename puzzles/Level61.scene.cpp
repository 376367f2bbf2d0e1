// Two children glare at each other over one cookie lying between them, broken in two halves.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level61.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel61() {
    LevelScreen s = BeginLevel("level61_table");
    auto* level = s.level->AddComponent<game::Level61>();
    // Slid plays this through GetComponent on the level's own object.
    puzzles::scene::QuietSource(s.level, "level61_crunch", 1.0f);
    level->cocuklaraGitmeSound = Sound("level61_slide", 0.5f);
    level->kids = Picture(s.root, "Kids", {0, 550}, {1000, 600}, false)->GetComponent<Image>();
    level->kidsHappy = Sprite::Named("KidsHappy", 1000, 600);
    level->angerFX = Picture(s.root, "Anger", {0, 900}, {300, 120}, false);
    // The tags are what Slid tests: the left half must meet "Player" and the right half "Enemy".
    // With centred boxes this zone ends at x -290 and the left half starts at -200, which leaves
    // 90 units to slide.
    Zone(s.root, "LeftKidHand", {-390, 0}, {200, 400})->SetTag("Player");
    Zone(s.root, "RightKidHand", {390, 0}, {200, 400})->SetTag("Enemy");
    GameObject* cookie = Group(s.root, "Cookie", {0, 0}, {400, 300});
    auto states = std::make_shared<AnimatorController>("Level61Cookie");
    states->AddState("idle", {"level61_idle", 1.0f, true});
    // The state name has to match the one Slid passes to Play.
    states->AddState("Level61_cookie", {"level61_cookie_eaten", 1.0f});
    level->cookie = cookie->AddComponent<Animator>();
    level->cookie->SetController(states);
    // Both halves get the same parts, and the positions set here are also the ones Release
    // restores, since Start records them.
    for (bool isLeft : {true, false}) {
        // At x -100 and 100 and 200 wide, the halves meet in the middle of the Cookie group.
        GameObject* half = Picture(cookie->transform(), isLeft ? "CookieLeft" : "CookieRight", {isLeft ? -100.0f : 100.0f, 0},
                                   {200, 300});
        game::DraggableItem* drag = Draggable(half);
        // The two halves are dragged at the same time, each by its own finger.
        drag->supportMultiTouch = true;
        // Off until Press sees both halves held; otherwise one finger could pull a half away
        // alone.
        drag->SetEnabled(false);
        (isLeft ? level->leftDr : level->rightDr) = drag;
        (isLeft ? level->leftBtn : level->rightBtn) = half->AddComponent<game::ButtonExtended>();
        (isLeft ? level->left : level->right) = Emitter(half);
    }
}

}  // namespace

void RegisterLevel61(SceneRegistry& registry) {
    registry.Register("Level61", BuildLevel61);
    // A finger on each half, both pulled apart at once.
    content::RegisterSolution("Level61", "pinch Cookie 200 800 0.6\n");
}

}  // namespace stories
