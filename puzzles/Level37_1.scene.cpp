// A bathroom mirror fogged over; a warm finger held on it clears the fog.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level37_1.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel37_1() {
    LevelScreen s = BeginLevel("level37_1_bathroom");
    // The win effect is placed at this parent, which stays active when the mirror is switched off
    // at the end of the fade.
    GameObject* frame = Group(s.root, "MirrorFrame", {0, 250}, {700, 900});
    GameObject* mirror = Picture(frame->transform(), "Mirror", {0, 0}, {640, 840});
    // This must remain the mirror's first child, since Level37_1 fades the picture of child 0.
    Picture(mirror->transform(), "Fog", {0, 0}, {640, 840}, false);
    puzzles::scene::QuietSource(mirror, "level37_1_squeak", 2.0f, true);
    mirror->AddComponent<game::Level37_1>();
}

}  // namespace

void RegisterLevel37_1(SceneRegistry& registry) {
    registry.Register("Level37_1", BuildLevel37_1);
    // A little longer than the 2 s fade, so the fade ends while the finger is still down.
    content::RegisterSolution("Level37_1", "hold Mirror 2.3\n");
}

}  // namespace stories
