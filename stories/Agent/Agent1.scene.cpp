// The agent's dressing room: the agent stands in the middle, his plain glasses lie on the
// dressing table below him, a felt pen beside them and a cupboard against the left wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The pictures are made first because the level component's fields are filled from them at the
// end.
void BuildAgent1() {
    LevelScreen s = BeginLevel("agent1_room");
    GameObject* cupboard = Picture(s.root, "Dolap", {-360, 250}, {300, 700});
    cupboard->AddComponent<game::ButtonExtended>();
    Picture(s.root, "Agent", {120, 250}, {420, 900}, false);
    GameObject* lid = Picture(s.root, "Kapak", {120, 700}, {260, 90}, false);
    // Agent1 compares the names of this zone and the next as text, so renaming one here alone
    // would stop its handler from reacting. This one shares the lid's centre and is slightly
    // smaller, 240 by 80 against 260 by 90.
    Zone(s.root, "hairTrig", {120, 700}, {240, 80});
    Zone(s.root, "kafa", {120, 480}, {200, 120});
    GameObject* snapped = Picture(s.root, "GlassSnapped", {120, 490}, {200, 70}, false);
    snapped->SetActive(false);

    Picture(s.root, "Table", {0, -620}, {900, 260}, false);
    GameObject* glass = Picture(s.root, "Glass", {-150, -560}, {200, 70}, false);
    // The dark glasses have the place and size of the plain ones, so the swap looks like a change
    // of colour on the spot. They start inactive, which is also what the first hint checks.
    GameObject* glassBlack = Picture(s.root, "GlassBlack", {-150, -560}, {200, 70});
    Emitter(glassBlack);
    Draggable(glassBlack);
    glassBlack->SetActive(false);
    // The pen needs both parts: the level keeps its DraggableItem, and Start looks for the
    // TriggerEmitter on the same object.
    GameObject* pen = Picture(s.root, "Pen", {220, -560}, {60, 200});
    Emitter(pen);
    Draggable(pen);

    GameObject* hand1 = Picture(s.root, "Hand1", {260, -700}, {120, 120}, false);
    hand1->SetActive(false);
    GameObject* hand2 = Picture(s.root, "Hand2", {-110, -700}, {120, 120}, false);
    hand2->SetActive(false);

    auto* level = s.level->AddComponent<game::Agent1>();
    level->dolapOpenAudio = Sound("agent1_cupboard_open", 0.5f);
    level->dolapCloseAudio = Sound("agent1_cupboard_close", 0.5f);
    level->glass = glass;
    level->glassBlack = glassBlack->GetComponent<game::TriggerEmitter>();
    level->glassSnapped = snapped;
    level->dolap = cupboard->GetComponent<Image>();
    // Taking the shut sprite from the picture itself makes the comparison in Cupboard match on the
    // first press, which therefore opens it.
    level->dolap1 = cupboard->GetComponent<Image>()->sprite();
    // The open sprite has the cupboard's own size, 300 by 700.
    level->dolap2 = Sprite::Named("DolapOpen", 300, 700);
    level->kalem = pen->GetComponent<game::DraggableItem>();
    level->kapak = lid;
    level->hand1 = hand1;
    level->hand2 = hand2;
}

}  // namespace

void RegisterAgent1(SceneRegistry& registry) {
    // The solution uses the object names given above. GlassBlack is inactive until the pen has
    // done its work, so the script waits for it between the two drags.
    registry.Register("Agent1", BuildAgent1);
    // The pen to the hair darkens the glasses, which then go onto the head.
    content::RegisterSolution("Agent1",
                              "drag Pen hairTrig\n"
                              "waitfor GlassBlack\n"
                              "drag GlassBlack kafa\n");
}

}  // namespace stories
