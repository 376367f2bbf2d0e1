// A garden with six holes: aliens and cats pop up from them. A hammer hangs at the top.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonTrigger.h"
#include "puzzles/Level144.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel144() {
    LevelScreen s = BeginLevel("level144_garden");
    puzzles::scene::CameraCanvas(s);
    auto* level = s.level->AddComponent<game::Level144>();
    struct Hole {
        const char* name;
        Vector2 at;
        bool alien;
    };
    const Hole holes[] = {{"Alien1", {-300, 250}, true}, {"Cat1", {0, 250}, false},  {"Alien2", {300, 250}, true},
                          {"Cat2", {-300, -350}, false}, {"Alien3", {0, -350}, true}, {"Cat3", {300, -350}, false}};
    for (const Hole& h : holes) {
        // The figure waits below its mound, which takes the taps aimed at a ducked figure.
        game::ButtonTrigger* who = Whackable(s.root, h.name, h.at - Vector2(0, 120), {160, 180});
        (h.alien ? level->aliens : level->cats).push_back(who);
        Hitbox(Picture(s.root, std::string(h.name) + "Mound", h.at - Vector2(0, 150), {250, 140}, false));
    }
    level->weapon = Picture(s.root, "Hammer", {0, 760}, {200, 200}, false)->transform();
    level->alienHitSound = Sound("level144_bonk", 0.4f);
}

}  // namespace

void RegisterLevel144(SceneRegistry& registry) {
    registry.Register("Level144", BuildLevel144);
    // Each alien hit as it shows over its mound; the taps go on until the last is down.
    content::RegisterSolution("Level144", "while Level144\ntap Alien1\ntap Alien2\ntap Alien3\nend\n");
}

}  // namespace stories
