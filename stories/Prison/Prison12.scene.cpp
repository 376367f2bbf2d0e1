// The cell's back corner. Through the barred window at the top the guard paces the corridor; he
// sees into the cell while he passes the bars. The toilet stands in the lower right corner over
// the vent, a screwdriver lies under the bed at the left. Taking a screw out shows the vent lid
// close up, over the middle of the screen.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison12.h"
#include "stories/Prison/PrisonKit.h"
#include "stories/Prison/PrisonLamps.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison12() {
    LevelScreen s = BeginLevel("prison12_cell");
    auto* level = s.level->AddComponent<game::Prison12>();
    Picture(s.root, "Bars", {0, 620}, {300, 360}, false);
    GameObject* guard = Picture(s.root, "Guard", {-420, 600}, {180, 340}, false);
    GameObject* sign = Picture(guard->transform(), "CaughtSign", {0, 240}, {220, 120}, false);
    sign->transform()->SetLocalScale({0, 0, 0});
    GameObject* far = Group(s.root, "GuardTurn", {420, 600}, {20, 20});
    auto faces = Looks(s.root, {"PrisonerTense", "PrisonerFree"}, {-250, -200}, {260, 520});
    Picture(s.root, "Bed", {-300, -700}, {460, 200}, false);

    auto walls = Looks(s.root, {"WallWhole", "WallOpen"}, {150, -560}, {260, 220});
    Zone(s.root, "airLid", {150, -560}, {160, 120});
    GameObject* toilet = Picture(s.root, "Toilet", {150, -500}, {240, 320});
    // Its first swipe pushes it aside to the right, its second back to the left.
    game::prison::SwipesBothWays(toilet, 45.0f, 100.0f);
    GameObject* aside = Group(s.root, "ToiletAside", {420, -500}, {20, 20});
    GameObject* driver = Picture(s.root, "ScrewDriver", {-380, -820}, {220, 60});
    Draggable(driver);

    GameObject* closeUp = Picture(s.root, "VentCloseUp", {0, 150}, {760, 760}, false);
    std::vector<Ref<RectTransform>> screws;
    int n = 0;
    for (Vector2 at : {Vector2(-260, 260), Vector2(260, 260), Vector2(-260, -260), Vector2(260, -260)})
        screws.emplace_back(Picture(closeUp->transform(), "VentScrew" + std::to_string(++n), at, {70, 70}, false)
                                ->rectTransform());
    GameObject* bigDriver = Picture(closeUp->transform(), "BigScrewDriver", {0, 0}, {360, 90}, false);
    closeUp->SetActive(false);

    level->fallAudio = Sound("prison12_wall_falls", 1.5f);
    level->vidaSokAudio = Sound("prison12_unscrew", 1.0f);
    level->popAppearAudio = Sound("prison12_pop", 0.3f);
    level->wcSlideAudio = Sound("prison12_toilet_slide", 0.5f);
    level->guard = guard->rectTransform();
    level->guardTarget = far->rectTransform();
    level->disclamer = sign->transform();
    // He sees into the cell while he passes the bars.
    level->guardXMin = -150.0f;
    level->guardXMax = 150.0f;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->toilet = toilet->GetComponent<game::SwipeableItem>();
    level->toiletTarget = aside->rectTransform();
    level->screwDriver = Emitter(driver);
    level->bg2 = closeUp;
    level->vidas = screws;
    level->screwDriverBig = bigDriver->rectTransform();
    level->duvar1 = walls[0];
    level->duvar2 = walls[1];

    // The guard's lamp in the corridor lights while he stands still at the end of a walk and has
    // just turned his back on the bars, with the screwdriver at hand and the toilet in place.
    Ref<game::Prison12> l = level;
    const Vector2 near = guard->rectTransform()->anchoredPosition();
    prison::Lamp(s.level, s.root, "GuardResting", {0, 860}, {60, 60}, [l, near] {
        if (!l || l->over || l->isToiletMoved || l->bg2->activeSelf()) return false;
        const Vector2 at = l->guard->anchoredPosition();
        const float facing = l->guard->localScale().x;
        const auto stands = [at](Vector2 end) { return (at - end).magnitude() < 0.5f; };
        return (stands(l->guardTarget->anchoredPosition()) && facing > 0.0f) || (stands(near) && facing < 0.0f);
    });
}

}  // namespace

void RegisterPrison12(SceneRegistry& registry) {
    registry.Register("Prison12", BuildPrison12);
    // One screw each time the guard rests: toilet aside, screwdriver on the lid, toilet back
    // before he turns.
    std::string moves;
    for (int i = 0; i < 4; ++i)
        moves += "waitfor GuardResting\n"
                 "swipe Toilet right\n"
                 "drag ScrewDriver airLid\n"
                 "swipe Toilet left\n";
    content::RegisterSolution("Prison12", moves);
}

}  // namespace stories
