// Rooftops at night. Smith slides along the first roof, jumps to the second, slides on and jumps
// to the third, then slips away; a press starts each slide and, near a roof's edge, jumps. A bad
// guy on the street below would see the second jump, unless a brick from the first roof has
// knocked him out. The edges light up while Smith is close enough to jump.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe6.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe6() {
    LevelScreen s = BeginLevel("smithjoe6_rooftops");
    Transform* root = s.level->transform();
    Picture(root, "Roof1", {-355, 350}, {370, 120}, false);
    Picture(root, "Roof2", {110, 200}, {260, 120}, false);
    Picture(root, "Roof3", {470, 0}, {220, 120}, false);
    Picture(root, "Street", {0, -420}, {kWidth, 90}, false);

    GameObject* guy = Picture(root, "BadGuy", {150, -150}, {160, 300}, false);
    GameObject* awake = Picture(guy->transform(), "BadGuyFace", {0, 90}, {100, 90}, false);
    GameObject* out = Picture(guy->transform(), "BadGuyFaceOut", {0, 90}, {100, 90}, false);
    out->SetActive(false);
    GameObject* alarm = Picture(guy->transform(), "AlarmMark", {0, 220}, {70, 110}, false);
    alarm->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    Zone(root, "brickTrig1", {150, 150}, {220, 200});
    GameObject* brick = Picture(root, "Brick", {-300, 435}, {100, 56});
    Emitter(brick);
    Draggable(brick);

    auto* level = s.level->AddComponent<game::SmithJoe6>();
    auto* marks = s.level->AddComponent<game::smithjoe::ArrivalMarks>();
    marks->radius = level->distReq;
    const Vector2 points[] = {{-200, 520}, {20, 370}, {200, 370}, {400, 170}, {760, 170}};
    for (int i = 0; i < 5; ++i) {
        GameObject* p = Group(root, "WayPoint" + std::to_string(i), points[i]);
        level->poses.push_back(p->rectTransform());
    }
    for (int i : {0, 2}) {
        std::string name = "Edge" + std::to_string(i / 2 + 1) + "Lit";
        GameObject* lit = Picture(root, name, points[i] + Vector2(30, -100), {60, 30}, false);
        lit->SetActive(false);
        marks->marks.push_back({level->poses[i], lit});
    }

    GameObject* smith = Picture(root, "Smith", {-430, 520}, {120, 220});
    level->smith = smith->AddComponent<game::ButtonExtended>();
    level->brick1 = brick->GetComponent<game::TriggerEmitter>();
    level->badGuy1 = guy->rectTransform();
    level->badGuy1Face1 = awake;
    level->badGuy1Face2 = out;
    level->disclaimMark = alarm;
    level->slideAudio = Sound("smithjoe6_slide", 1.0f);
    level->jumpAudio = Sound("smithjoe6_jump", 0.6f);
    level->fallAudio = Sound("smithjoe6_fall", 1.0f);
    level->tuglaHitAudio = Sound("smithjoe6_brick_hit", 0.5f);
    level->guyFallAudio = Sound("smithjoe6_guy_fall", 0.8f);
    marks->mover = smith->rectTransform();
}

}  // namespace

void RegisterSmithJoe6(SceneRegistry& registry) {
    registry.Register("SmithJoe6", BuildSmithJoe6);
    content::RegisterSolution("SmithJoe6",
                              "drag Brick brickTrig1\n"
                              "waitfor BadGuyFaceOut\n"
                              "tap Smith\n"
                              "waitfor Edge1Lit\n"
                              "tap Smith\n"
                              "waitfor Edge2Lit\n"
                              "tap Smith\n");
}

}  // namespace stories
