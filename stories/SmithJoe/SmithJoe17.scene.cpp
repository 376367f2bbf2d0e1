// A cellar passage. A vampire stands at the far right with his back half turned, looking round
// every few seconds; Smith waits at the left beside an empty barrel, and a walk button lies at the
// bottom. Under the barrel Smith can creep forward while the vampire looks away; within reach he
// strikes.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe17() {
    LevelScreen s = BeginLevel("smithjoe17_cellar");
    Transform* root = s.level->transform();
    GameObject* vamp = Picture(root, "Vampire", {340, -250}, {170, 340}, false);
    vamp->rectTransform()->SetPivot({0.5f, 0.0f});
    vamp->rectTransform()->SetAnchoredPosition({340, -420});
    GameObject* faceR = Picture(vamp->transform(), "VampFaceRight", {0, 120}, {100, 90}, false);
    GameObject* faceM = Picture(vamp->transform(), "VampFaceMiddle", {0, 120}, {100, 90}, false);
    GameObject* faceL = Picture(vamp->transform(), "VampFaceLeft", {0, 120}, {100, 90}, false);
    GameObject* faceD = Picture(vamp->transform(), "VampFaceOut", {0, 120}, {100, 90}, false);
    for (GameObject* f : {faceM, faceL, faceD}) f->SetActive(false);

    GameObject* smith = Picture(root, "smith", {-345, -250}, {150, 300}, false);
    Hitbox(smith);
    GameObject* snapped = Picture(smith->transform(), "BarrelOnSmith", {0, 20}, {190, 260}, false);
    snapped->SetActive(false);
    GameObject* striking = Picture(root, "SmithStriking", {190, -250}, {170, 300}, false);
    GameObject* arm = Picture(striking->transform(), "SmithArm", {40, 60}, {40, 160}, false);
    arm->rectTransform()->SetPivot({0.5f, 0.0f});
    GameObject* face1 = Picture(striking->transform(), "SmithFace", {0, 100}, {100, 90}, false);
    GameObject* face2 = Picture(striking->transform(), "SmithFaceHappy", {0, 100}, {100, 90}, false);
    face2->SetActive(false);
    striking->SetActive(false);

    GameObject* barrel = Picture(root, "Barrel", {-150, -650}, {190, 260});
    Draggable(barrel);
    GameObject* walk = Picture(root, "WalkButton", {150, -780}, {260, 140});
    walk->GetComponent<Image>()->raycastTarget = false;

    auto* level = s.level->AddComponent<game::SmithJoe17>();
    auto* steps = s.level->AddComponent<AudioSource>();
    steps->clip = Sound("smithjoe17_steps", 1.0f);
    steps->loop = true;
    steps->playOnAwake = false;
    level->smith = smith->rectTransform();
    level->barrel = Emitter(barrel);
    level->barrelSnapped = snapped->rectTransform();
    level->btn = walk->AddComponent<game::ButtonExtended>();
    level->faceR = faceR;
    level->faceM = faceM;
    level->faceL = faceL;
    level->faceD = faceD;
    level->vamp = vamp;
    level->smith2 = striking;
    level->smith2Arm1 = arm->rectTransform();
    level->face1 = face1;
    level->face2 = face2;
    level->walkAS = steps;
    level->headTurnAudio = Sound("smithjoe17_head_turn", 0.3f);
    level->hitAudio = Sound("smithjoe17_hit", 0.4f);
    level->fallAudio = Sound("smithjoe17_fall", 1.0f);
}

}  // namespace

void RegisterSmithJoe17(SceneRegistry& registry) {
    registry.Register("SmithJoe17", BuildSmithJoe17);
    // Walk while he looks away, stand while he looks; two goes bring Smith within reach.
    content::RegisterSolution("SmithJoe17",
                              "drag Barrel smith\nwaitfor BarrelOnSmith\n"
                              "waitfor VampFaceRight\ntap WalkButton\nwaitfor VampFaceMiddle\ntap WalkButton\n"
                              "waitfor VampFaceRight\ntap WalkButton\n");
}

}  // namespace stories
