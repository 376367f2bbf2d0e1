// A quarry. Smith comes running along the ground from the left at Eddie, who stands at the
// bottom right; behind Smith a hammer sticks in a rock, and a horseshoe magnet hangs on a hook
// at the top right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie17() {
    LevelScreen s = BeginLevel("eddie17_quarry");
    GameObject* rock = Picture(s.root, "Rock", {-420, -600}, {220, 160}, false);
    GameObject* hammer = Hitbox(Picture(s.root, "hammer", {-420, -470}, {70, 180}));
    Draggable(hammer);
    GameObject* smith = Picture(s.root, "Smith", {-150, -500}, {200, 340}, false);
    GameObject* eddie = Hitbox(Picture(s.root, "eddie", {380, -500}, {180, 320}, false));
    Picture(s.root, "Hook", {300, 580}, {60, 120}, false);
    GameObject* magnet = Picture(s.root, "Magnet", {300, 450}, {160, 140});
    auto* button = magnet->AddComponent<game::ButtonExtended>();
    Draggable(magnet)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Eddie17>();
    auto* running = smith->AddComponent<AudioSource>();
    running->clip = Sound("eddie17_running", 1.0f);
    running->loop = true;
    level->smithKosma = running;
    auto* spin = hammer->AddComponent<AudioSource>();
    spin->clip = Sound("eddie17_spin", 0.5f);
    spin->loop = true;
    spin->playOnAwake = false;
    level->hammerDonme = spin;
    level->appear = Sound("eddie17_magnet", 0.6f);
    level->metaleCarpma = Sound("eddie17_clang", 0.5f);
    level->sopaylaVurma = Sound("eddie17_whack", 0.6f);
    level->dogsFight = Sound("eddie17_fight", 1.2f);
    level->magnet = button;
    level->smith = Emitter(smith);
    level->eddie = eddie;
    level->rock = Emitter(rock);
}

}  // namespace

void RegisterEddie17(SceneRegistry& registry) {
    registry.Register("Eddie17", BuildEddie17);
    // The magnet down by Eddie, so that the hammer's way to it runs through Smith; then the hammer
    // out of the rock.
    content::RegisterSolution("Eddie17",
                              "tap Magnet\n"
                              "wait 0.7\n"
                              "drag Magnet 1000,500\n"
                              "drag hammer 120,900\n");
}

}  // namespace stories
