// The pull-up machine. The girl hangs from its handle bar, which rides up and down the two rails
// with her; her chin has to come over the crossbar at the top. Her progress bar runs along the
// top of the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/view/ViewHelpers.h"
#include "stories/Fitness/Fitness19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness19() {
    LevelScreen s = BeginLevel("fitness19_pullups");
    Picture(s.root, "RailL", {-330, 0}, {40, 1300}, false);
    Picture(s.root, "RailR", {330, 0}, {40, 1300}, false);
    Picture(s.root, "Crossbar", {0, 330}, {700, 40}, false);
    Picture(s.root, "ProgressFrame", {0, 820}, {800, 70}, false);
    GameObject* progress = Picture(s.root, "Progress", {0, 820}, {780, 50}, false);
    auto* fill = progress->GetComponent<Image>();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);

    GameObject* girl = Picture(s.root, "girl1", {0, -200}, {260, 620});
    Draggable(girl)->dragType = game::DraggableItem::DragType::Vertical;
    auto faces = Looks(girl->transform(), {"FaceCalm", "FaceStrained"}, {0, 220}, {140, 140});
    GameObject* strong = Picture(s.root, "GirlStrong", {0, -200}, {320, 640}, false);
    strong->SetActive(false);
    GameObject* sparkles = Picture(s.root, "Sparkles", {0, -100}, {700, 800}, false);
    sparkles->SetActive(false);
    GameObject* handle = Picture(s.root, "HandleBar", {0, 130}, {620, 36}, false);
    auto* follow = handle->AddComponent<game::FollowRectTransform>();
    follow->target = handle->rectTransform();
    follow->followTarget = girl->rectTransform();
    follow->offset = girl->rectTransform()->anchoredPosition() - handle->rectTransform()->anchoredPosition();

    auto* level = s.level->AddComponent<game::Fitness19>();
    for (float x : {-90.0f, 90.0f})
        level->hands.emplace_back(Picture(handle->transform(), x < 0 ? "HandL" : "HandR", {x, 0}, {80, 80}, false));
    level->swishAudio = Sound("fitness19_swish", 0.3f);
    level->convertAudio = Sound("fitness19_strong", 1.5f);
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->girl1 = girl;
    level->girl2 = strong;
    level->exp = sparkles;
    level->horBar = follow;
    level->bar = fill;
    level->girl = girl->rectTransform();
}

}  // namespace

void RegisterFitness19(SceneRegistry& registry) {
    registry.Register("Fitness19", BuildFitness19);
    // Up until the strain shows on her face, down again; three of those, and the fourth pull
    // makes her strong before it strains her.
    content::RegisterSolution("Fitness19",
                              "drag girl1 540,1200 0.2\n"
                              "waitfor FaceStrained\n"
                              "drag girl1 540,700 0.2\n"
                              "drag girl1 540,1200 0.2\n"
                              "waitfor FaceStrained\n"
                              "drag girl1 540,700 0.2\n"
                              "drag girl1 540,1200 0.2\n"
                              "waitfor FaceStrained\n"
                              "drag girl1 540,700 0.2\n"
                              "drag girl1 540,1200 0.2\n"
                              "waitfor GirlStrong\n");
}

}  // namespace stories
