// The vampire asleep in his coffin, a bear trap on the floor. The trap goes on the glowing spot
// by the coffin; the blood that springs from it goes to the vampire's mouth.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe2() {
    LevelScreen s = BeginLevel("joe2_crypt");
    Picture(s.root, "Coffin", {80, 150}, {520, 760}, false);
    Zone(s.root, "trapTrig", {-300, -420}, {200, 140});
    Zone(s.root, "bloodTrig", {120, 420}, {160, 120});
    GameObject* mouth = Picture(s.root, "Mouth", {120, 420}, {140, 90}, false);
    mouth->SetActive(false);
    GameObject* trap = Picture(s.root, "Trap", {260, -700}, {220, 150});
    Draggable(trap);
    GameObject* blood = Picture(s.root, "Blood", {-300, -330}, {110, 110});
    Draggable(blood);
    blood->SetActive(false);
    auto* level = s.level->AddComponent<game::Joe2>();
    level->trap = Emitter(trap);
    level->blood = Emitter(blood);
    level->mouth = mouth;
    level->igneAudio = Sound("joe2_trap_snap", 0.6f);
    level->vampireAudio = Sound("joe2_vampire_gulp", 1.2f);
}

}  // namespace

void RegisterJoe2(SceneRegistry& registry) {
    registry.Register("Joe2", BuildJoe2);
    // The blood grows out of nothing: the drag takes it once it is big enough to hold.
    content::RegisterSolution("Joe2", "drag Trap trapTrig\nwaitfor Blood\nwhile Joe2\ndrag Blood bloodTrig\nend\n");
}

}  // namespace stories
