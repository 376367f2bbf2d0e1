// The treasure door: a stone lock of three dials, one above the other, each with a gold mark; a
// piece of the lock lies on the floor beside the captain. The piece goes into its hole, then the
// dials are turned until the three marks point the same way.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "stories/CaptainMary/CaptainMary14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A dial: a disc on the canvas that turns about its centre under the finger, with its gold mark
// at its right-hand edge.
Transform* CaptainMary14Dial(Transform* root, int index, float y, float angle) {
    const std::string n = std::to_string(index);
    GameObject* dial = Picture(root, "Dial" + n, {0, y}, {300, 300});
    dial->rectTransform()->SetLocalEulerAngles({0, 0, angle});
    dial->AddComponent<game::ButtonExtended>();
    auto* turn = dial->AddComponent<game::RotateableItem>();
    turn->Init();
    Picture(dial->transform(), "DialMark" + n, {120, 0}, {50, 50}, false);
    // Where the mark stands when the dial points right.
    Group(root, "DialRight" + n, {120, y}, {10, 10});
    return dial->transform();
}

void BuildCaptainMary14() {
    LevelScreen s = BeginLevel("captainmary14_door");
    Transform* root = s.level->transform();
    Transform* ring1 = CaptainMary14Dial(root, 1, 500, 0.0f);
    Transform* ring2 = CaptainMary14Dial(root, 2, 150, 100.0f);
    Transform* ring3 = CaptainMary14Dial(root, 3, -200, -135.0f);
    GameObject* hole = Picture(root, "LockHole", {0, -500}, {140, 140}, false);
    GameObject* placed = Picture(root, "LockPiecePlaced", {0, -500}, {140, 140}, false);
    placed->SetActive(false);
    GameObject* piece = Picture(root, "t", {330, -800}, {120, 120});
    Draggable(piece)->autoResetPosOnRelease = true;
    Hitbox(piece);
    auto faces = Looks(root, {"MaryPuzzled", "MaryGrinning"}, {-360, -760}, {220, 300});

    auto* level = s.level->AddComponent<game::CaptainMary14>();
    level->openAudio = Sound("captainmary14_door_opens", 1.5f);
    level->rotateAudio = Sound("captainmary14_stone_grind", 0.4f);
    level->hole = Emitter(hole);
    level->t2 = placed;
    level->ring1 = ring1;
    level->ring2 = ring2;
    level->ring3 = ring3;
    level->face1 = {faces[0]};
    level->face2 = {faces[1]};
}

}  // namespace

void RegisterCaptainMary14(SceneRegistry& registry) {
    registry.Register("CaptainMary14", BuildCaptainMary14);
    // The piece in, then each turned dial's mark taken round to the right, as the top one points.
    content::RegisterSolution("CaptainMary14",
                              "drag t LockHole\n"
                              "drag DialMark2 DialRight2 0.6\n"
                              "drag DialMark3 DialRight3 0.6\n");
}

}  // namespace stories
