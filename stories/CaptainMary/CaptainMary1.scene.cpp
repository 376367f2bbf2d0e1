// The captain's cabin at night: a bare table in the middle with a marked place for the sea map,
// the rolled map lying on the floor and an unlit candle on a shelf; the holder stands on the table.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary1() {
    LevelScreen s = BeginLevel("mary1_cabin");
    // The cabin dark, with the map spread out, then lit.
    auto stages = Looks(s.root, {"Stage1", "Stage2", "Stage3"}, {0, 150}, {1000, 900});
    Zone(s.root, "trig1", {-200, 50}, {200, 140});
    GameObject* holder = Picture(s.root, "CandleHolder", {300, 300}, {140, 200}, false);
    holder->GetComponent<Image>()->SetEnabled(false);

    GameObject* map = Picture(s.root, "Map", {300, -700}, {280, 160});
    Draggable(map);
    GameObject* candle = Hitbox(Picture(s.root, "candle", {-380, -400}, {90, 200}));
    Draggable(candle)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::CaptainMary1>();
    level->appearAudio = Sound("mary1_candle", 1.0f);
    level->hmm = Sound("mary1_hmm", 0.8f);
    level->mapDraggable = Emitter(map);
    level->stage1 = stages[0];
    level->stage2 = stages[1];
    level->stage3 = stages[2];
    level->candle = candle->GetComponent<game::DraggableItem>();
    level->candle2 = Emitter(holder);
}

}  // namespace

void RegisterCaptainMary1(SceneRegistry& registry) {
    registry.Register("CaptainMary1", BuildCaptainMary1);
    content::RegisterSolution("CaptainMary1",
                              "drag Map trig1\n"
                              "drag candle CandleHolder\n");
}

}  // namespace stories
