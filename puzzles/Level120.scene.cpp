// A lawn with three mouse holes, each with a mouse peeping out and a valve that slides a lid
// over it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level120.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel120() {
    LevelScreen s = BeginLevel("level120_lawn");
    auto* level = s.level->AddComponent<game::Level120>();
    Ref<game::ButtonExtended>* mice[] = {&level->fare1, &level->fare2, &level->fare3};
    Ref<game::ButtonExtended>* valves[] = {&level->vana1, &level->vana2, &level->vana3};
    Ref<GameObject>* lids[] = {&level->kapak1, &level->kapak2, &level->kapak3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = -330.0f + 330.0f * i;
        Picture(s.root, "Hole" + n, {x, 0}, {220, 120}, false);
        *mice[i] = puzzles::scene::PressButton(s.root, "Mouse" + n, {x, 90}, {160, 160});
        *lids[i] = Picture(s.root, "Lid" + n, {x, 0}, {240, 140}, false);
        (*lids[i])->SetActive(false);
        *valves[i] = puzzles::scene::PressButton(s.root, "Valve" + n, {x, -400}, {160, 160});
    }
    level->valveAudio = Sound("level120_valve", 0.3f);
    level->fareIn = Sound("level120_squeak_in", 0.3f);
    level->fareOut = Sound("level120_squeak_out", 0.3f);
}

}  // namespace

void RegisterLevel120(SceneRegistry& registry) {
    registry.Register("Level120", BuildLevel120);
    // Each hole shut while its mouse is down it; the last before the mouse comes up elsewhere.
    content::RegisterSolution("Level120",
                              "tap Mouse1\ntap Valve1\nwait 0.6\ntap Mouse2\ntap Valve2\nwait 0.6\n"
                              "tap Mouse3\ntap Valve3\n");
}

}  // namespace stories
