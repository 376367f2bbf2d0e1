// The canteen: the big cook behind the counter at the top, Andy at the bottom with his tray,
// a box of donuts at the left and the chisel he must smuggle at the right. The donuts buy a loaf
// from the cook; the chisel goes into the loaf, and the loaf onto Andy's tray.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison5() {
    LevelScreen s = BeginLevel("prison5_canteen");
    std::vector<Ref<GameObject>> cook = Looks(s.root, {"Kas", "Kas2"}, {0, 560}, {520, 620});
    Zone(s.root, "donutTrig", {0, 420}, {300, 200});
    Picture(s.root, "Counter", {0, 220}, {1000, 160}, false);
    GameObject* andy = Picture(s.root, "Andy", {0, -560}, {340, 620}, false);
    std::vector<Ref<GameObject>> faces = Looks(andy->transform(), {"AndyFace1", "AndyFace2"}, {0, 200}, {170, 170});
    Zone(andy->transform(), "breadTrig", {0, 0}, {320, 200});
    // Named so: the chisel knows the loaf by its name.
    GameObject* bread = Picture(s.root, "bread", {0, 250}, {220, 120});
    bread->SetActive(false);
    Draggable(bread);
    GameObject* donuts = Picture(s.root, "Donuts", {-360, -200}, {200, 140});
    Draggable(donuts);
    GameObject* chisel = Picture(s.root, "Chisel", {360, -200}, {70, 220});
    Draggable(chisel);

    auto* level = s.level->AddComponent<game::Prison5>();
    level->hideAudio = Sound("prison5_hide", 0.6f);
    level->kas = cook[0];
    level->kas2 = cook[1];
    level->donuts = Emitter(donuts);
    Emitter(bread);
    level->bread = bread->rectTransform();
    level->chisel = Emitter(chisel);
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterPrison5(SceneRegistry& registry) {
    registry.Register("Prison5", BuildPrison5);
    // The donuts to the cook; the chisel into the loaf as it slides out (slowly, so the loaf
    // has come to rest), then the loaf to Andy.
    content::RegisterSolution("Prison5",
                              "drag Donuts donutTrig\n"
                              "waitfor bread\n"
                              "drag Chisel bread 0.9\n"
                              "drag bread breadTrig\n");
}

}  // namespace stories
