// The gym's weights corner. At the top a girl swings her arms at the bottom of a ramp, while a
// medicine ball rests at the ramp's top on a wooden chock; below, a second girl lies on the bench
// pressing an empty barbell, and four plates stand in the rack at the bottom. The heroine watches
// from the bottom right.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// One end of the barbell: its trigger and the two plates it shows, inner first.
game::TriggerEmitter* Fitness13BarEnd(Transform* bar, float side, std::vector<Ref<GameObject>>& snapped) {
    GameObject* end = Picture(bar, side < 0 ? "BarEndL" : "BarEndR", {side * 330, 0}, {120, 160}, false);
    for (int i = 0; i < 2; ++i) {
        GameObject* plate = Picture(bar, side < 0 ? "PlateL" + std::to_string(i + 1) : "PlateR" + std::to_string(i + 1),
                                    {side * (290.0f + 40.0f * i), 0}, {40, 170}, false);
        plate->SetActive(false);
        snapped.emplace_back(plate);
    }
    return Emitter(end);
}

void BuildFitness13() {
    LevelScreen s = BeginLevel("fitness13_weights");
    Picture(s.root, "Ramp", {150, 300}, {700, 200}, false);
    GameObject* swinger = Group(s.root, "armGirl", {-330, 460}, {200, 420});
    Hitbox(swinger);
    auto swinging = Looks(swinger->transform(), {"ArmGirlSwinging", "ArmGirlFallen"}, {0, 0}, {200, 420});
    // Her warm-up: she rocks from side to side until something stops her.
    Tweens::LocalRotate(swinging[0]->transform(), {0, 0, 8}, 0.6f, RotateMode::FastBeyond360)
        .From(Vector3(0, 0, -8))
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId("armGirl");
    GameObject* ball = Picture(s.root, "Ball", {360, 470}, {130, 130}, false);
    Zone(s.root, "takozTrig", {250, 420}, {70, 60});
    GameObject* chock = Picture(s.root, "Chock", {250, 420}, {70, 60});
    Draggable(chock);

    Picture(s.root, "Bench", {0, -430}, {600, 120}, false);
    GameObject* presser = Group(s.root, "Presser", {0, -330}, {520, 160});
    auto lying = Looks(presser->transform(), {"PresserLying", "PresserFalling"}, {0, 0}, {520, 160});
    GameObject* bar = Picture(presser->transform(), "Barbell", {0, 150}, {700, 30}, false);
    std::vector<Ref<GameObject>> snappedL, snappedR;
    game::TriggerEmitter* endL = Fitness13BarEnd(bar->transform(), -1.0f, snappedL);
    game::TriggerEmitter* endR = Fitness13BarEnd(bar->transform(), 1.0f, snappedR);
    Picture(s.root, "Rack", {-120, -720}, {620, 200}, false);
    for (int i = 0; i < 4; ++i) {
        const Vector2 at(-330.0f + 140.0f * i, -700.0f);
        GameObject* plate = Hitbox(Picture(s.root, "weight" + std::to_string(i + 1), at, {60, 190}));
        Draggable(plate)->autoResetPosOnRelease = true;
    }
    auto faces = Looks(s.root, {"HeroineSmirk", "HeroineLaughing"}, {390, -700}, {220, 260});

    auto* level = s.level->AddComponent<game::Fitness13>();
    auto* rolling = s.level->AddComponent<AudioSource>();
    rolling->clip = Sound("fitness13_ball_rolling", 3.5f);
    rolling->loop = true;
    rolling->playOnAwake = false;
    level->dumbellSnapAudio = Sound("fitness13_plate", 0.4f);
    level->yuvarAS = rolling;
    level->girlFallAudio = Sound("fitness13_fall", 1.0f);
    level->takoz = Emitter(chock);
    Emitter(ball);
    level->ball = ball->rectTransform();
    level->armGirl = swinger->rectTransform();
    level->armGirlF1 = swinging[0];
    level->armGirlF2 = swinging[1];
    level->weightTrigL = endL;
    level->weightTrigR = endR;
    level->weightSnappedL = snappedL;
    level->weightSnappedR = snappedR;
    level->girl2 = presser->rectTransform();
    level->girl2F1 = lying[0];
    level->girl2F2 = lying[1];
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterFitness13(SceneRegistry& registry) {
    registry.Register("Fitness13", BuildFitness13);
    // The chock out from under the ball, then the plates to alternate ends.
    content::RegisterSolution("Fitness13",
                              "drag Chock 900,1700\n"
                              "drag weight1 BarEndL\n"
                              "drag weight2 BarEndR\n"
                              "drag weight3 BarEndL\n"
                              "drag weight4 BarEndR\n");
}

}  // namespace stories
