// The back garden, wider than the screen: the boy stands in the middle with his head stuck
// between the fence boards; far to the right, past the shed, the father sits on the roof of the
// house fixing the aerial. The view pans sideways with a finger.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily17() {
    LevelScreen s = BeginLevel("family17_sky");
    auto* level = s.level->AddComponent<game::Family17>();
    s.level->AddComponent<game::ShakeDetector>();
    GameObject* content = Picture(s.root, "Garden", {0, 0}, {2600, 1920});
    Draggable(content)->dragType = game::DraggableItem::DragType::Horizontal;
    Transform* garden = content->transform();
    Picture(garden, "Fence", {0, -330}, {700, 300}, false);
    Picture(garden, "Boy", {0, -520}, {220, 360}, false);
    Zone(garden, "headTrig", {0, -300}, {120, 120});
    GameObject* head = Picture(garden, "Head", {0, -300}, {110, 110});
    Draggable(head);
    Picture(garden, "Shed", {-800, -400}, {400, 420}, false);
    Picture(garden, "House", {850, -200}, {700, 900}, false);
    GameObject* roof = Picture(garden, "DadOnRoof", {850, 330}, {260, 300}, false);
    GameObject* fallen = Picture(garden, "DadFallen", {850, -560}, {320, 200}, false);
    fallen->SetActive(false);

    level->boyAudio = Sound("family17_boy", 0.8f);
    level->fallAudio = Sound("family17_fall", 1.0f);
    level->roofAudio = Sound("family17_roof", 0.8f);
    level->content = content->rectTransform();
    // The house fills the screen.
    level->contentPosNeededToFall = {-1000.0f, -700.0f};
    level->panel1 = roof;
    level->panel2 = fallen;
    level->head = Emitter(head);
}

}  // namespace

void RegisterFamily17(SceneRegistry& registry) {
    registry.Register("Family17", BuildFamily17);
    // The head pulled out of the fence, the view panned to the house, a shake.
    content::RegisterSolution("Family17",
                              "drag Head 540,960 0.5\n"
                              "drag 980,400 130,400 0.8\n"
                              "shake\n");
}

}  // namespace stories
