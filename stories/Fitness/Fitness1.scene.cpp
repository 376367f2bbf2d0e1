// A kitchen corner: the girl stands at the left, a tall shelf at the right with the chips and a
// ketchup bottle on its top board, out of her reach. She can be pushed sideways into the shelf.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/Fitness/Fitness1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness1() {
    LevelScreen s = BeginLevel("fitness1_kitchen");
    GameObject* shelf = Picture(s.root, "Shelf", {330, -100}, {240, 1000}, false);
    GameObject* chips = Picture(s.root, "Chips", {300, 500}, {150, 200}, false);
    GameObject* ketchup = Picture(s.root, "Ketchup", {400, 480}, {70, 160}, false);
    GameObject* floor = Group(s.root, "ChipsTarget", {150, -640});

    GameObject* girl = Picture(s.root, "Girl", {-250, -350}, {220, 520});
    game::DraggableItem* drag = Draggable(girl);
    drag->dragType = game::DraggableItem::DragType::Horizontal;
    auto faces = Looks(girl->transform(), {"GirlFace", "GirlFaceHappy"}, {0, 180}, {120, 120});
    GameObject* hand1 = Picture(s.root, "Hand1", {-150, -520}, {120, 120}, false);
    hand1->SetActive(false);
    GameObject* hand2 = Picture(s.root, "Hand2", {-150, -520}, {120, 120}, false);
    hand2->SetActive(false);

    auto* level = s.level->AddComponent<game::Fitness1>();
    level->cipsAudio = Sound("fitness1_chips", 1.0f);
    level->hit1Audio = Sound("fitness1_hit", 0.4f);
    level->raf = shelf->rectTransform();
    level->girl = girl->rectTransform();
    // Out to the tilt and back again.
    level->curve = KeyframeCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    level->ketchup = ketchup->rectTransform();
    // Her right side at the shelf's edge is a push; a step of her own width back arms the next.
    level->pos1 = -100.0f;
    level->pos2 = 100.0f;
    level->chips = chips->rectTransform();
    level->chipsTarget = floor->rectTransform();
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->hand1 = hand1;
    level->hand2 = hand2;
}

}  // namespace

void RegisterFitness1(SceneRegistry& registry) {
    registry.Register("Fitness1", BuildFitness1);
    // Into the shelf, a step back, into the shelf again.
    content::RegisterSolution("Fitness1",
                              "drag Girl 700,610\n"
                              "drag Girl 300,610\n"
                              "drag Girl 700,610\n");
}

}  // namespace stories
