// The photo booth board: three painted bodies in red, green and blue with a head on each, the
// wrong ones; a spare head lies aside; the baby's head is shut in the box at the bottom, under its
// lid; the photographer waits at the top.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily8() {
    LevelScreen s = BeginLevel("family8_photo_booth");
    auto* level = s.level->AddComponent<game::Family8>();

    GameObject* photographer = Picture(s.root, "Photographer", {0, 720}, {260, 360}, false);
    auto faces = Looks(photographer->transform(), {"PhotographerWaiting", "PhotographerSmiling"}, {0, 100}, {140, 140});

    // The bodies, with the place for a head on top of each. A place reaches a little more than a
    // pushed-off head's 150 from it, so the head still touches it and is not caught again on its
    // way past.
    Picture(s.root, "RedBody", {-330, -120}, {260, 380}, false);
    Picture(s.root, "GreenBody", {0, -380}, {180, 240}, false);
    Picture(s.root, "BlueBody", {330, -120}, {260, 380}, false);
    GameObject* red = Zone(s.root, "redTrig", {-330, 150}, {170, 170});
    GameObject* green = Zone(s.root, "greenTrig", {0, -200}, {170, 170});
    GameObject* blue = Zone(s.root, "blueTrig", {330, 150}, {170, 170});
    GameObject* fallsTo = Group(s.root, "BabyLands", {0, -200}, {150, 150});

    // heads[0] dad's, heads[1] the baby's (in the box), heads[2] mum's, heads[3] the girl's.
    const char* names[] = {"DadHead", "BabyHead", "MomHead", "GirlHead"};
    const Vector2 at[] = {{330, 150}, {0, -720}, {-330, 150}, {0, -200}};
    for (int k = 0; k < 4; ++k) {
        GameObject* head = Picture(s.root, names[k], at[k], {140, 140});
        Draggable(head);
        level->heads.push_back(Emitter(head));
    }
    GameObject* box = Picture(s.root, "Box", {0, -700}, {300, 260});
    auto* turn = box->AddComponent<game::RotateableItem>();
    turn->Reset();
    turn->SetEnabled(false);
    GameObject* lid = Picture(s.root, "Lid", {0, -540}, {320, 60});

    level->babyHeadDropAudio = Sound("family8_head_drop", 0.8f);
    level->kapakAudio = Sound("family8_lid", 0.5f);
    level->redTrig = red;
    level->greenTrig = green;
    level->blueTrig = blue;
    level->lit = lid->AddComponent<game::ButtonExtended>();
    level->box = turn;
    level->greenTarget = fallsTo->rectTransform();
    level->faces1 = faces[0];
    level->faces2 = faces[1];
}

}  // namespace

void RegisterFamily8(SceneRegistry& registry) {
    registry.Register("Family8", BuildFamily8);
    // Dad's head onto the red body, mum's onto the blue one; the lid off, the box turned upside
    // down (a quarter turn twice), and the baby's head lands on the green body. Mum's head is still
    // sliding off the red body when the finger comes for it and may slip away: the moves repeat
    // until the level is decided.
    content::RegisterSolution("Family8",
                              "drag DadHead redTrig\n"
                              "while Family8\n"
                              "drag MomHead blueTrig\n"
                              "tap Lid\n"
                              "drag 640,260 540,360 0.5\n"
                              "drag 540,360 440,260 0.5\n"
                              "end\n");
}

}  // namespace stories
