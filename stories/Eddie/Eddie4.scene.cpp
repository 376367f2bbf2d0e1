// A park. An old man sits on a bench on the right, his walking stick leaning against it; in the
// middle a boy laughs at Eddie, the key in his hand. Eddie stands on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie4() {
    LevelScreen s = BeginLevel("eddie4_park");
    Picture(s.root, "Bench", {300, -120}, {420, 200}, false);
    GameObject* oldman = Picture(s.root, "OldMan", {320, 40}, {220, 360}, false);
    // An empty marker that sets where Eddie's walk ends: he goes from x -380 to -170, short of the
    // boy at 0.
    GameObject* pos1 = Group(s.root, "Pos1", {-170, -260});
    GameObject* boy = Picture(s.root, "Boy", {0, -250}, {180, 320}, false);
    // The index order is the story order: 0 at the start, 1 once the old man tips over, 2 after
    // the blow.
    auto faces = Looks(boy->transform(), {"BoyFace", "BoyFace1", "BoyFace2"}, {0, 110}, {120, 120});
    GameObject* dizy = Picture(boy->transform(), "DizySign", {0, 220}, {140, 80}, false);
    dizy->SetActive(false);
    GameObject* key = Picture(s.root, "Key", {70, -250}, {90, 50}, false);
    GameObject* eddie = Picture(s.root, "Eddie", {-380, -250}, {180, 320}, false);
    // A child of Eddie, so it moves with him: after the walk it lies at x -170 + 70 = -100, where
    // the key flies to.
    GameObject* hand = Group(eddie->transform(), "EddieHand", {70, 0}, {20, 20});
    // The name matters: OnEddie ignores a collider not called exactly "stick", and the solution
    // script uses it too.
    GameObject* stick = Hitbox(Picture(s.root, "stick", {140, -80}, {60, 300}));
    // Start looks this component up on the stick; without it no tap listener is added and the drag
    // below stays disabled.
    stick->AddComponent<game::ButtonExtended>();
    game::DraggableItem* drag = Draggable(stick);
    drag->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Eddie4>();
    level->boyLaugh = Sound("eddie4_boy_laugh", 1.5f);
    level->oldmanLaugh = Sound("eddie4_oldman_laugh", 1.5f);
    level->pickup = Sound("eddie4_pickup", 0.4f);
    level->ekranDisi = Sound("eddie4_tumble", 1.0f);
    level->yerineYerlesme = Sound("eddie4_settle", 0.4f);
    level->sopaylaVurma = Sound("eddie4_strike", 0.5f);
    level->kaybolma = Sound("eddie4_dizzy", 0.8f);
    level->boyOuch = Sound("eddie4_ouch", 0.6f);
    level->eddie = Emitter(eddie);
    level->stick = drag;
    level->faces = faces;
    level->pos1 = pos1;
    level->oldman = oldman;
    level->key = key;
    level->eddieHand = hand;
    level->dizySign = dizy;
}

}  // namespace

void RegisterEddie4(SceneRegistry& registry) {
    registry.Register("Eddie4", BuildEddie4);
    // BoyFace1 appears 0.4 s after the tap, 0.3 s after the drag is enabled, so waiting for it
    // ensures that the stick can be moved.
    content::RegisterSolution("Eddie4",
                              "tap stick\n"
                              "waitfor BoyFace1\n"
                              "drag stick Eddie\n");
}

}  // namespace stories
