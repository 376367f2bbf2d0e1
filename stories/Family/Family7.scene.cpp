// The dining room: the table in the middle with a purple cloth hanging over its front, a red vase
// standing on the cloth; a shelf on the right wall; the boy waits at the top left for his cape.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/Family/Family7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily7() {
    LevelScreen s = BeginLevel("family7_dining_room");
    auto* level = s.level->AddComponent<game::Family7>();

    GameObject* boy = Picture(s.root, "Boy", {-300, 520}, {240, 480}, false);
    auto faces = Looks(boy->transform(), {"BoyWaiting", "BoyCaped"}, {0, 0}, {240, 480});
    // The boy's fright when the vase goes over.
    auto states = std::make_shared<AnimatorController>("Family7Fright");
    states->AddState("fright", {"family7_boy_fright", 1.0f, false});
    auto* fright = boy->AddComponent<Animator>();
    fright->SetController(states);
    fright->SetEnabled(false);

    Picture(s.root, "Shelf", {330, 420}, {300, 40}, false);
    Picture(s.root, "Table", {0, -160}, {820, 420}, false);
    GameObject* cloth = Picture(s.root, "Tablecloth", {0, -120}, {840, 240});
    Draggable(cloth)->dragType = game::DraggableItem::DragType::Horizontal;
    GameObject* vase = Picture(s.root, "Vase", {150, 110}, {120, 220});
    Draggable(vase);
    GameObject* fallen = Group(s.root, "VaseFallen", {420, -700}, {120, 220});
    fallen->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});

    level->boyAudio = Sound("family7_boy_cry", 1.2f);
    level->nanchAudio = Sound("family7_cape", 1.0f);
    level->purple = cloth->rectTransform();
    level->red = vase->rectTransform();
    level->redTarget = fallen->rectTransform();
    level->anim = fright;
    level->faces1 = faces[0];
    level->faces2 = faces[1];
}

}  // namespace

void RegisterFamily7(SceneRegistry& registry) {
    registry.Register("Family7", BuildFamily7);
    // The vase onto the shelf first, then the cloth pulled off to the left.
    content::RegisterSolution("Family7",
                              "drag Vase Shelf\n"
                              "drag Tablecloth 80,840\n");
}

}  // namespace stories
