// A car broken down by the road, smoke pouring from its bonnet and its engine sputtering; a
// spanner lies in the grass.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level282_fix.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel282_fix() {
    LevelScreen s = BeginLevel("level282_road");
    auto* level = s.level->AddComponent<game::Level282_fix>();
    // The looping sound and the text below sit on the level's own object because Level282_fix
    // finds them there with GetComponent when the car is fixed.
    puzzles::scene::QuietSource(s.level, "level282_sputter", 1.5f, true)->playOnAwake = true;
    auto* sigh = s.level->AddComponent<Text>();
    sigh->SetText("...");
    sigh->SetFontSize(120);
    sigh->SetAlignment(TextAnchor::UpperCenter);
    auto car = Looks(s.root, {"CarSad", "CarHappy"}, {0, 0}, {800, 440});
    level->carSad = car[0];
    level->carHappy = car[1];
    level->smoke = Picture(s.root, "Smoke", {-220, 320}, {300, 360}, false);
    // The trigger is an object of its own, apart from both car pictures, so swapping the looks
    // doesn't touch it. It takes any collider, but the spanner is the only thing here made
    // draggable.
    level->car = Emitter(Group(s.root, "Bonnet", {-220, 60}, {300, 200}));
    Draggable(Hitbox(Picture(s.root, "Spanner", {300, -700}, {220, 90})));
}

}  // namespace

void RegisterLevel282_fix(SceneRegistry& registry) {
    registry.Register("Level282_fix", BuildLevel282_fix);
    content::RegisterSolution("Level282_fix", "drag Spanner Bonnet\n");
}

}  // namespace stories
