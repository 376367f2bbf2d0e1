// Three candles on a table in the dark and a single match.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level99.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A candle: lit candles light others, so every candle is what a candle meets ("Enemy"); it can
// be carried only once it burns.
game::TriggerEmitter* Candle(Transform* parent, const std::string& name, Vector2 at) {
    GameObject* go = Picture(parent, name, at, {120, 360});
    go->SetTag("Enemy");
    Draggable(go)->SetEnabled(false);
    return Emitter(go);
}

void BuildLevel99() {
    LevelScreen s = BeginLevel("level99_dark_table");
    auto* level = s.level->AddComponent<game::Level99>();
    // The match lies under the candles, so a lit candle can be picked up where the match rests.
    GameObject* match = Picture(s.root, "Match", {0, -650}, {220, 50});
    match->SetTag("Player");
    Draggable(match);
    Emitter(match);
    level->kibrit = match->GetComponent<Image>();
    level->kibirOff = Sprite::Named("MatchBurnt", 220, 50);
    level->mum1 = Candle(s.root, "Candle1", {-300, -50});
    level->mum2 = Candle(s.root, "Candle2", {0, -50});
    level->mum3 = Candle(s.root, "Candle3", {300, -50});
    level->mumYanan = Sprite::Named("CandleBurning", 120, 360);
}

}  // namespace

void RegisterLevel99(SceneRegistry& registry) {
    registry.Register("Level99", BuildLevel99);
    // The match lights one candle; that candle, carried over, lights the second.
    content::RegisterSolution("Level99", "drag Match Candle1\nwait 0.3\ndrag Candle1 Candle2\n");
}

}  // namespace stories
