// The aerobics class. The coach stands at the top left and shows "up" or "down" with her hand;
// the girl stands in the middle of the floor, and the two move buttons sit at the bottom: arms
// up, or a jump with the legs apart.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Fitness/Fitness14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A limb turning about the joint at its top.
Transform* Fitness14Limb(Transform* body, const char* name, Vector2 joint, Vector2 size) {
    GameObject* limb = Picture(body, name, joint, size, false);
    limb->rectTransform()->SetPivot({0.5f, 1.0f});
    return limb->transform();
}

void BuildFitness14() {
    LevelScreen s = BeginLevel("fitness14_aerobics");
    Picture(s.root, "Coach", {-250, 520}, {300, 600}, false);
    GameObject* hand = Picture(s.root, "CoachHand", {-40, 640}, {160, 160}, false);
    GameObject* body = Picture(s.root, "Body", {0, -150}, {220, 420}, false);
    auto* level = s.level->AddComponent<game::Fitness14>();
    level->armL = Fitness14Limb(body->transform(), "ArmL", {-120, 170}, {60, 260});
    level->armR = Fitness14Limb(body->transform(), "ArmR", {120, 170}, {60, 260});
    level->legL = Fitness14Limb(body->transform(), "LegL", {-50, -190}, {70, 320});
    level->legR = Fitness14Limb(body->transform(), "LegR", {50, -190}, {70, 320});
    for (const char* name : {"GirlFit", "Sparkles"}) {
        GameObject* e = Picture(s.root, name, {0, -150}, {520, 720}, false);
        e->SetActive(false);
        level->exp.emplace_back(e);
    }
    level->fingerAudio = Sound("fitness14_snap", 0.2f);
    level->swishAudio = Sound("fitness14_swish", 0.4f);
    level->btnUp = Picture(s.root, "UpButton", {-250, -660}, {240, 200})->AddComponent<game::ButtonExtended>();
    level->btnDown = Picture(s.root, "DownButton", {250, -660}, {240, 200})->AddComponent<game::ButtonExtended>();
    level->body = body->rectTransform();
    level->hand = hand->GetComponent<Image>();
    level->handIdle = Sprite::Named("fitness14_hand_idle", 160, 160);
    level->handUp = Sprite::Named("fitness14_hand_up", 160, 160);
    level->handDown = Sprite::Named("fitness14_hand_down", 160, 160);
    level->hand->SetSprite(level->handIdle);
    level->correctMoves = {0, 1, 1, 0};
}

}  // namespace

void RegisterFitness14(SceneRegistry& registry) {
    registry.Register("Fitness14", BuildFitness14);
    // The coach's beat is the level's own clock: she shows a move 1 s after the start and then
    // every 1.5 s, and each move is made just after she shows it.
    content::RegisterSolution("Fitness14",
                              "wait 1.3\n"
                              "tap UpButton\n"
                              "wait 1.4\n"
                              "tap DownButton\n"
                              "wait 1.4\n"
                              "tap DownButton\n"
                              "wait 1.4\n"
                              "tap UpButton\n"
                              "waitfor GirlFit\n");
}

}  // namespace stories
