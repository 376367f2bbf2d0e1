// The count's hall. Smith sits on a bench with his shoes on, Joe beside him, Eddie at the door;
// the vampire looms over them. Shoes off, the smell drives Eddie out; the socks peeled off and
// held under the vampire's nose knock him flat.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe9() {
    LevelScreen s = BeginLevel("smithjoe9_hall");
    Transform* root = s.level->transform();
    GameObject* eddie = Picture(root, "Eddie", {-430, 150}, {150, 380}, false);
    GameObject* dracula = Picture(root, "dracula", {260, 120}, {230, 540}, false);
    Hitbox(dracula);
    dracula->rectTransform()->SetPivot({0.5f, 0.0f});
    dracula->rectTransform()->SetAnchoredPosition({260, -150});
    GameObject* dFace1 = Picture(dracula->transform(), "DraculaFace", {0, 200}, {120, 110}, false);
    GameObject* dFace2 = Picture(dracula->transform(), "DraculaFaceOut", {0, 200}, {120, 110}, false);
    dFace2->SetActive(false);

    Picture(root, "Bench", {-200, -460}, {460, 80}, false);
    GameObject* smith = Picture(root, "Smith", {-300, -270}, {170, 300}, false);
    GameObject* joe = Picture(root, "Joe", {-110, -270}, {160, 290}, false);
    GameObject* smithFace = Picture(smith->transform(), "SmithFace", {0, 100}, {100, 90}, false);
    GameObject* joeFace = Picture(joe->transform(), "JoeFace", {0, 100}, {100, 90}, false);
    GameObject* smithHappy = Picture(smith->transform(), "SmithFaceHappy", {0, 100}, {100, 90}, false);
    GameObject* joeHappy = Picture(joe->transform(), "JoeFaceHappy", {0, 100}, {100, 90}, false);
    smithHappy->SetActive(false);
    joeHappy->SetActive(false);

    // The socks on his feet, the shoes over them.
    GameObject* socks = Picture(root, "Socks", {-300, -590}, {170, 80});
    GameObject* inner = Picture(socks->transform(), "SocksOff", {}, {170, 110});
    inner->SetActive(false);
    Emitter(socks);
    Draggable(socks);
    GameObject* shoes = Picture(root, "Shoes", {-300, -600}, {200, 100});

    auto* level = s.level->AddComponent<game::SmithJoe9>();
    level->shoes = Draggable(shoes);
    level->socks = socks->GetComponent<game::TriggerEmitter>();
    level->socksInner = {inner};
    level->eddie = eddie->rectTransform();
    level->draculaFace1 = dFace1;
    level->draculaFace2 = dFace2;
    level->face1 = {smithFace, joeFace};
    level->face2 = {smithHappy, joeHappy};
    level->shoesOffAudio = Sound("smithjoe9_shoes_off", 0.6f);
    level->socksOffAudio = Sound("smithjoe9_socks_off", 0.6f);
    level->fallAudio = Sound("smithjoe9_vampire_falls", 1.5f);
    level->hitFloorAudio = Sound("smithjoe9_thud", 0.5f);
}

}  // namespace

void RegisterSmithJoe9(SceneRegistry& registry) {
    registry.Register("SmithJoe9", BuildSmithJoe9);
    content::RegisterSolution("SmithJoe9", "drag Shoes 900,400\ndrag Socks DraculaFace\n");
}

}  // namespace stories
