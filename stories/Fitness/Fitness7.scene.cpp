// The hallway before the gym: the girl with her sports bag stands at the right by the door; her
// phone lies on the sofa at the left and her membership card on the shelf above it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness7() {
    LevelScreen s = BeginLevel("fitness7_hallway");
    GameObject* girl = Picture(s.root, "Girl", {250, -200}, {320, 800}, false);
    Zone(girl->transform(), "girlTrig", {0, 0}, {260, 500});
    auto faces = Looks(girl->transform(), {"GirlFace", "GirlFaceHappy"}, {0, 300}, {130, 130});
    GameObject* phoneInHand = Picture(girl->transform(), "PhoneInHand", {-120, 0}, {70, 120}, false);
    phoneInHand->SetActive(false);
    GameObject* cardInHand = Picture(girl->transform(), "CardInHand", {120, 0}, {100, 70}, false);
    cardInHand->SetActive(false);

    Picture(s.root, "Sofa", {-300, -600}, {460, 260}, false);
    Picture(s.root, "Shelf", {-300, 400}, {400, 40}, false);
    GameObject* phone = Picture(s.root, "Phone", {-350, -520}, {80, 140});
    Draggable(phone);
    GameObject* card = Picture(s.root, "Card", {-280, 460}, {120, 80});
    Draggable(card);

    auto* level = s.level->AddComponent<game::Fitness7>();
    level->phone = Emitter(phone);
    level->card = Emitter(card);
    level->cardInHand = cardInHand;
    level->phoneInHand = phoneInHand;
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterFitness7(SceneRegistry& registry) {
    registry.Register("Fitness7", BuildFitness7);
    content::RegisterSolution("Fitness7",
                              "drag Phone Girl\n"
                              "drag Card Girl\n");
}

}  // namespace stories
