// Andy's cell: the corridor behind the bars across the top, where the guard walks to and fro;
// the poster on the wall at the left hides the hole; the dig button at the bottom. Held, it
// lifts the poster and swings Andy's spoon; the guard sees it only while he stands in front of
// the cell's door.
#include <cmath>
#include <utility>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Prison/Prison6.h"
#include "stories/Prison/PrisonKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison6() {
    LevelScreen s = BeginLevel("prison6_cell");
    GameObject* guard = Picture(s.root, "Guard", {-420, 620}, {220, 460}, false);
    GameObject* sign = Picture(guard->transform(), "Disclamer", {0, 300}, {140, 140}, false);
    sign->transform()->SetLocalScale({0, 0, 0});
    GameObject* guardEnd = Group(s.root, "GuardTarget", {420, 620});
    // He dozes off while he waits at either end of the corridor.
    for (const auto& [name, x] : {std::pair{"GuardRestsLeft", -420.0f}, std::pair{"GuardRestsRight", 420.0f}}) {
        GameObject* zzz = Picture(guard->transform(), name, {90, 260}, {120, 100}, false);
        zzz->SetActive(false);
        auto* cue = s.level->AddComponent<game::prison::Cue>();
        cue->cue = zzz;
        Ref<RectTransform> walker = guard->rectTransform();
        const float end = x;
        cue->when = [walker, end] { return walker && std::abs(walker->anchoredPosition().x - end) < 1.0f; };
    }
    Picture(s.root, "Bars", {0, 620}, {kWidth, 520}, false);
    GameObject* hole = Picture(s.root, "Hole", {-250, 0}, {300, 300}, false);
    hole->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    std::vector<Ref<GameObject>> posters = Looks(s.root, {"Poster1", "Poster2"}, {-250, 60}, {360, 460});
    GameObject* andy = Picture(s.root, "Andy", {150, -250}, {300, 640}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy->transform(), {"AndyFace1", "AndyFace2"}, {0, 220}, {160, 160});
    GameObject* arm = Picture(andy->transform(), "Arm", {-80, 120}, {60, 260}, false);
    arm->rectTransform()->SetPivot({0.5f, 1.0f});
    GameObject* dig = Picture(s.root, "DigButton", {0, -760}, {300, 220});

    auto* level = s.level->AddComponent<game::Prison6>();
    level->hitAudio = Sound("prison6_hit", 0.3f);
    level->paperAudio = Sound("prison6_paper", 0.4f);
    level->guardWaitDur = 3.5f;
    level->guard = guard->rectTransform();
    level->guardTarget = guardEnd->rectTransform();
    level->disclamer = sign->transform();
    // He sees into the cell while he stands before its door.
    level->guardXMin = -200.0f;
    level->guardXMax = 200.0f;
    level->arm = arm->transform();
    level->hole = hole->transform();
    level->btn = dig->AddComponent<game::ButtonExtended>();
    level->poster1 = posters[0];
    level->poster2 = posters[1];
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterPrison6(SceneRegistry& registry) {
    registry.Register("Prison6", BuildPrison6);
    // The digging goes on while he dozes at either end of the corridor (3.5 s each time).
    content::RegisterSolution("Prison6",
                              "waitfor GuardRestsRight\n"
                              "hold DigButton 3\n"
                              "waitfor GuardRestsLeft\n"
                              "hold DigButton 3.2\n");
}

}  // namespace stories
