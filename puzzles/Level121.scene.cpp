// A paper-cutter's blade stands in the middle of the desk; a star-shaped card is dropped on it
// and falls apart in two.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level121.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

RectTransform* Half(Transform* shape, const char* name) {
    GameObject* half = Picture(shape, name, {}, {0, 0}, false);
    RectTransform* rt = half->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    half->SetActive(false);
    return rt;
}

void BuildLevel121() {
    LevelScreen s = BeginLevel("level121_desk");
    auto* level = s.level->AddComponent<game::Level121>();
    level->canvas = s.canvas->rectTransform();
    Picture(s.root, "CutterBase", {100, 150}, {120, 500}, false);
    level->kesgiColl = Zone(s.root, "Cutter", {100, 150}, {20, 460})->rectTransform();
    // The card is measured from its left edge, so the cut falls at the blade's share of it.
    GameObject* shape = Picture(s.root, "StarCard", {-450, -600}, {360, 360});
    shape->rectTransform()->SetPivot({0, 0.5f});
    Draggable(shape);
    level->shape = Emitter(shape);
    level->shapeLeft = Half(shape->transform(), "StarCardLeft");
    level->shapeRight = Half(shape->transform(), "StarCardRight");
}

}  // namespace

void RegisterLevel121(SceneRegistry& registry) {
    registry.Register("Level121", BuildLevel121);
    content::RegisterSolution("Level121", "drag StarCard Cutter\n");
}

}  // namespace stories
