// Four skydivers in the sky, one parachute pack; the third floats in the middle.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level179.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Hands sit at the sides of a skydiver, a little above the middle.
constexpr float kHandX = 110.0f;
constexpr float kHandY = 60.0f;

void BuildLevel179() {
    LevelScreen s = BeginLevel("level179_sky");
    auto* level = s.level->AddComponent<game::Level179>();
    auto diver = [&](const char* name, Vector2 at) { return Picture(s.root, name, at, {200, 260}); };
    auto hand = [](GameObject* guy, const std::string& name, float side) {
        return Picture(guy->transform(), name, {side * kHandX, kHandY}, {50, 50}, false);
    };
    GameObject* g3 = Picture(s.root, "Guy3", {0, 200}, {200, 260}, false);
    Hitbox(hand(g3, "guy3L", -1.0f));
    Hitbox(hand(g3, "guy3R", 1.0f));
    GameObject* g1 = diver("Guy1", {-300, 650});
    GameObject* g2 = diver("Guy2", {-300, -300});
    GameObject* g4 = diver("Guy4", {300, -500});
    Hitbox(hand(g2, "guy2L", -1.0f));
    level->guy1R = Emitter(hand(g1, "guy1R", 1.0f));
    level->guy2R = Emitter(hand(g2, "guy2R", 1.0f));
    level->guy4L = Emitter(hand(g4, "guy4L", -1.0f));
    level->guy1 = Draggable(g1);
    level->guy2 = Draggable(g2);
    level->guy4 = Draggable(g4);
    level->guy3 = g3;
    GameObject* holding = Picture(g2->transform(), "Guy2Holding", {0, 0}, {200, 260}, false);
    holding->SetActive(false);
    level->guy2Phase2 = holding;
    GameObject* solo = Picture(s.root, "SoloParachute", {0, 400}, {400, 600}, false);
    solo->SetActive(false);
    level->solo = solo;
    GameObject* all = Picture(s.root, "GroupParachute", {0, 300}, {800, 900}, false);
    all->SetActive(false);
    level->all = all;
    level->parashuthè = puzzles::scene::PressButton(s.root, "Parachute", {0, -750}, {300, 200});
    level->winSound = Sound("level179_cheer", 1.5f);
    level->fallSound = Sound("level179_scream", 1.5f);
    level->snapSound = Sound("level179_clap", 0.3f);
}

}  // namespace

void RegisterLevel179(SceneRegistry& registry) {
    registry.Register("Level179", BuildLevel179);
    // The second to the third's left hand, the first to the second's, the fourth to the third's
    // right hand; then the parachute.
    content::RegisterSolution("Level179",
                              "drag Guy2 320,1160\ndrag Guy1 100,1160\ndrag Guy4 760,1160\ntap Parachute\n");
}

}  // namespace stories
