// The press room. A press plate hangs over the whole width and comes down; Joe and Smith stand
// on the floor under it. Swiped, Joe spins, faster at each swipe; the third turns him into a
// drill that opens a hole in the floor beside them.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel20() {
    LevelScreen s = BeginLevel("bigzorbel20_press");
    GameObject* hole = Picture(s.root, "Hole", {-150, -820}, {300, 120}, false);
    hole->SetActive(false);
    GameObject* joe = Picture(s.root, "Joe", {-250, -580}, {240, 480});
    auto* swipe = Swipes(joe, -45.0f, 45.0f, 150.0f);
    GameObject* spin = Picture(joe->transform(), "JoeBody", {0, 0}, {240, 480}, false);
    GameObject* drilling = Picture(s.root, "JoeDrill", {-250, -580}, {200, 420}, false);
    drilling->SetActive(false);
    GameObject* drillTo = Group(s.root, "JoePos", {-150, -760});
    GameObject* smith = Picture(s.root, "Smith", {200, -580}, {240, 480}, false);
    GameObject* smithTo = Group(s.root, "SmithPos", {-150, -580});
    GameObject* press = Picture(s.root, "Press", {0, 1300}, {kWidth, 500}, false);
    GameObject* pressTo = Group(s.root, "PressPos", {0, -300});
    auto* whirr = s.level->AddComponent<AudioSource>();
    whirr->clip = Sound("bigzorbel_swish", 0.5f);
    whirr->playOnAwake = false;

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel20>();
    level->swish = whirr;
    level->press = press;
    level->pressPos = pressTo;
    level->joe = swipe;
    level->joeRotate = spin;
    level->joeSpinning = drilling;
    level->joePos = drillTo;
    level->hole = hole;
    level->smith = smith;
    level->smithPos = smithTo;
    level->smithYereInme = Sound("bigzorbel_land", 0.5f);
    level->dogsFight = Sound("bigzorbel_fight", 1.5f);
    level->drill = Sound("bigzorbel_drill", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel20(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel20", BuildSmithJoeBigzorbel20);
    // Three quick swipes before the press is down.
    content::RegisterSolution("SmithJoeBigzorbel20", "swipe Joe right\nswipe Joe right\nswipe Joe right\n");
}

}  // namespace stories
