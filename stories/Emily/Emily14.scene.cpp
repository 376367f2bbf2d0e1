// Early morning at the farmhouse. Emily sleeps behind her window at the left; the window's pane
// slides up in its frame. The rooster stands in the yard at the right, and the sun still lies
// behind the hill at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily14() {
    LevelScreen s = BeginLevel("emily14_morning");
    auto* level = s.level->AddComponent<game::Emily14>();
    Picture(s.root, "House", {-150, 100}, {700, 1000}, false);
    GameObject* frame = Group(s.root, "WindowFrame", {-150, 150}, {300, 400});
    Picture(frame->transform(), "EmilyAsleep", {0, 20}, {200, 160}, false);
    GameObject* awake = Picture(frame->transform(), "Emily", {0, 40}, {200, 220}, false);
    awake->SetActive(false);
    // The pane slides from shut (0) to wide open (220).
    GameObject* slot = Group(frame->transform(), "WindowSlot", {0, 110}, {10, 220});
    GameObject* pane = Picture(frame->transform(), "Window", {0, 0}, {280, 180});
    game::DraggableItem* slide = Draggable(pane);
    slide->dragType = game::DraggableItem::DragType::Vertical;
    slide->constrainPosition = true;
    slide->constaintsRect = slot->rectTransform();

    Zone(s.root, "sunTrig", {350, 700}, {260, 260});
    Picture(s.root, "Hill", {300, -700}, {700, 400}, false);
    GameObject* sun = Picture(s.root, "Sun", {380, -520}, {200, 200});
    Draggable(sun);
    GameObject* rooster = Picture(s.root, "Horoz", {300, -200}, {220, 260}, false);
    GameObject* note = Picture(s.root, "Nota", {360, -60}, {60, 80}, false);
    note->SetActive(false);
    GameObject* target1 = Group(s.root, "NotaTarget1", {250, 150});
    GameObject* target2 = Group(s.root, "NotaTarget2", {-100, 300});

    level->nota = note->rectTransform();
    level->notaTarget1 = target1->rectTransform();
    level->notaTarget2 = target2->rectTransform();
    level->emilyAudio = Sound("emily14_yawn", 1.0f);
    level->horozAudio = Sound("emily14_crow", 2.0f);
    level->windowOpenAudio = Sound("emily14_window_open", 0.5f);
    level->windowCloseAudio = Sound("emily14_window_shut", 0.5f);
    level->window = pane->rectTransform();
    level->sun = Emitter(sun);
    level->horoz = rooster->GetComponent<Image>();
    level->hozor1 = Sprite::Named("emily14_rooster_quiet", 220, 260);
    level->hozor2 = Sprite::Named("emily14_rooster_crowing", 220, 260);
    level->horoz->SetSprite(level->hozor1);
    level->emily = awake;
}

}  // namespace

void RegisterEmily14(SceneRegistry& registry) {
    registry.Register("Emily14", BuildEmily14);
    // The sun up into the sky; when the crow is over, the window pushed open.
    content::RegisterSolution("Emily14",
                              "drag Sun sunTrig 1\n"
                              "wait 2.2\n"
                              "drag Window 390,1350\n");
}

}  // namespace stories
