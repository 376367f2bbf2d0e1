// A sweating man on a hot day between two desk fans; a pile of books blocks one fan, a potted
// plant and a box the other.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level272.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Each prop starts inside one of the two air regions, and Level272 watches those regions through
// fan1 and fan2.
void BuildLevel272() {
    LevelScreen s = BeginLevel("level272_office");
    auto* level = s.level->AddComponent<game::Level272>();
    // The sound starts with the scene; the clock in Level273, built by the same call, leaves this
    // flag alone and is started by a press.
    puzzles::scene::QuietSource(s.level, "level272_pant", 2.0f, true)->playOnAwake = true;
    // The names set the indices: face[0] is the sad look, face[1] the happy one.
    auto face = Looks(s.root, {"FaceSad", "FaceHappy"}, {0, 350}, {360, 420});
    level->faceSad = face[0];
    level->faceHappy = face[1];
    Picture(s.root, "Fan1", {-380, -100}, {240, 320}, false);
    level->fan1Turning = Picture(s.root, "Fan1Blades", {-380, -40}, {200, 200}, false)->transform();
    Picture(s.root, "Fan2", {380, -100}, {240, 320}, false);
    level->fan2Turning = Picture(s.root, "Fan2Blades", {380, -40}, {200, 200}, false)->transform();
    level->fan1 = Emitter(Group(s.root, "Fan1Air", {-200, -40}, {160, 260}));
    level->fan2 = Emitter(Group(s.root, "Fan2Air", {200, -40}, {160, 260}));
    // Books spans x -275 to -125 and Fan1Air -280 to -120, so the pile lies in the first region
    // until it is dragged off.
    Draggable(Hitbox(Picture(s.root, "Books", {-200, -60}, {150, 200})));
    // Plant (x 120 to 260) and Box (x 155 to 305) both overlap Fan2Air (120 to 280), so moving one
    // still leaves the other in the way.
    Draggable(Hitbox(Picture(s.root, "Plant", {190, -20}, {140, 220})));
    Draggable(Hitbox(Picture(s.root, "Box", {230, -120}, {150, 130})));
    level->ses = Sound("level272_ahh", 1.0f);
}

}  // namespace

void RegisterLevel272(SceneRegistry& registry) {
    registry.Register("Level272", BuildLevel272);
    // The script finds the props by the names given above, so a renamed picture needs its line
    // here changed too.
    content::RegisterSolution("Level272", "drag Books 200,300\ndrag Box 900,250\ndrag Plant 700,400\n");
}

}  // namespace stories
