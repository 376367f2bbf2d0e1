// A beach with a tall palm at the right, a coconut high in its crown; the monkey sits on the
// sand at the left, and a banana lies on a rock at the top left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary9() {
    LevelScreen s = BeginLevel("mary9_beach");
    Picture(s.root, "Palm", {420, 350}, {260, 900}, false);
    GameObject* coconut = Picture(s.root, "Coconut", {420, 720}, {120, 120}, false);
    auto* fall = coconut->AddComponent<Animator>();
    fall->SetEnabled(false);
    coconut->AddComponent<game::AnimationEventEmitter>();
    Zone(s.root, "monkeyTrig", {420, 20}, {120, 120});

    GameObject* monkey = Picture(s.root, "Monkey", {0, -160}, {200, 200}, false);
    GameObject* neck = Picture(monkey->transform(), "Neck", {0, 60}, {70, 0}, false);
    neck->rectTransform()->SetPivot({0.5f, 0.0f});
    auto faces = Looks(monkey->transform(), {"MonkeyFace", "MonkeyFacePulled", "MonkeyFaceHappy"}, {0, 40}, {110, 110});
    GameObject* tailGo = Picture(monkey->transform(), "Tail", {-130, -50}, {140, 60});
    auto* tail = tailGo->AddComponent<game::ButtonExtended>();
    tail->interactable = false;
    GameObject* banana = Picture(s.root, "Banana", {-350, 500}, {140, 90});

    auto* level = s.level->AddComponent<game::CaptainMary9>();
    level->breakAudio = Sound("mary9_break", 0.6f);
    level->cocoAudio = Sound("mary9_coconut", 1.0f);
    level->tailAudio = Sound("mary9_tail", 0.5f);
    level->moveAudio = Sound("mary9_move", 1.0f);
    level->tail = tail;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->face3 = faces[2];
    level->neck = neck->rectTransform();
    level->coco = fall;
    level->banana = Draggable(banana);
    Emitter(monkey);
    level->monkey = monkey->rectTransform();
}

}  // namespace

void RegisterCaptainMary9(SceneRegistry& registry) {
    registry.Register("CaptainMary9", BuildCaptainMary9);
    // The banana at the palm's foot; the tail pulled whenever it can be, until the coconut falls.
    content::RegisterSolution("CaptainMary9",
                              "drag Banana monkeyTrig\n"
                              "while CaptainMary9\n"
                              "tap Tail\n"
                              "end\n");
}

}  // namespace stories
