// A back street seen from a first-floor balcony, where Smith hides beside two loose bricks. A bad
// guy keeps watch below; a second one, in a helmet, comes round the corner once the first is down.
// A brick let go right over a head knocks its owner out; anywhere else it drops to the pavement.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

GameObject* Brick(Transform* root, const char* name, Vector2 at) {
    GameObject* brick = Picture(root, name, at, {110, 60});
    Emitter(brick);
    Draggable(brick);
    return brick;
}

void BuildSmithJoe5() {
    LevelScreen s = BeginLevel("smithjoe5_back_street");
    Transform* root = s.level->transform();
    Picture(root, "Balcony", {250, 480}, {560, 60}, false);
    GameObject* smith = Picture(root, "Smith", {380, 680}, {180, 360}, false);
    GameObject* face1 = Picture(smith->transform(), "SmithFace", {0, 120}, {110, 100}, false);
    GameObject* face2 = Picture(smith->transform(), "SmithFaceHappy", {0, 120}, {110, 100}, false);
    face2->SetActive(false);

    // The first guy's head is at y 0, the second's at -80; the pavement is at -285.
    GameObject* guy1 = Picture(root, "BadGuy1", {-220, -150}, {160, 300}, false);
    GameObject* guy1Face1 = Picture(guy1->transform(), "BadGuy1Face", {0, 90}, {100, 90}, false);
    GameObject* guy1Face2 = Picture(guy1->transform(), "BadGuy1FaceOut", {0, 90}, {100, 90}, false);
    guy1Face2->SetActive(false);
    Zone(root, "brickTrig1", {-220, 250}, {200, 260});

    GameObject* guy2 = Picture(root, "BadGuy2", {700, -190}, {170, 220}, false);
    GameObject* guy2Face1 = Picture(guy2->transform(), "BadGuy2Face", {0, 50}, {100, 90}, false);
    GameObject* guy2Face2 = Picture(guy2->transform(), "BadGuy2FaceOut", {0, 50}, {100, 90}, false);
    guy2Face2->SetActive(false);
    GameObject* helmet = Picture(guy2->transform(), "Helmet", {0, 125}, {150, 70});
    guy2->SetActive(false);
    GameObject* guy2Spot = Group(root, "BadGuyTarget", {150, -190});
    GameObject* trig2 = Zone(root, "brickTrig2", {150, 200}, {200, 300});
    trig2->SetActive(false);

    GameObject* brick1 = Brick(root, "Brick1", {120, 545});
    GameObject* brick2 = Brick(root, "Brick2", {250, 545});
    brick2->GetComponent<game::DraggableItem>()->SetEnabled(false);

    auto* level = s.level->AddComponent<game::SmithJoe5>();
    level->brick1 = brick1->GetComponent<game::TriggerEmitter>();
    level->brick2 = brick2->GetComponent<game::TriggerEmitter>();
    level->badGuy1 = guy1->rectTransform();
    level->badGuy2 = guy2->rectTransform();
    level->badGuy1Face1 = guy1Face1;
    level->badGuy1Face2 = guy1Face2;
    level->badGuy2Face1 = guy2Face1;
    level->badGuy2Face2 = guy2Face2;
    level->badGuyTarget = guy2Spot->rectTransform();
    level->kask = helmet->AddComponent<game::ButtonExtended>();
    level->brickTrig2 = trig2;
    level->face1 = face1;
    level->face2 = face2;
    level->tuglaHitAudio = Sound("smithjoe5_brick_hit", 0.5f);
    level->guyFallAudio = Sound("smithjoe5_guy_fall", 0.8f);
    level->helmetOffAudio = Sound("smithjoe5_helmet_off", 0.6f);
}

}  // namespace

void RegisterSmithJoe5(SceneRegistry& registry) {
    registry.Register("SmithJoe5", BuildSmithJoe5);
    content::RegisterSolution("SmithJoe5",
                              "drag Brick1 brickTrig1\n"
                              "waitfor brickTrig2\n"
                              "tap Helmet\n"
                              "drag Brick2 brickTrig2\n");
}

}  // namespace stories
