// The bedroom in the morning: dad stands at the right in his shirt and shorts, sad, his tie
// hanging crooked; his crumpled trousers hang over a chair at the bottom left; the ironing board
// stands in the middle with the iron parked at its left end.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily2() {
    LevelScreen s = BeginLevel("family2_bedroom");
    auto* level = s.level->AddComponent<game::Family2>();

    GameObject* man = Picture(s.root, "Dad", {300, 350}, {300, 900}, false);
    Zone(s.root, "manTrig", {300, 250}, {240, 500});
    auto faces = Looks(man->transform(), {"DadSad", "DadHappy"}, {0, 360}, {150, 150});
    GameObject* dressed = Picture(man->transform(), "DadInTrousers", {0, -230}, {220, 440}, false);
    dressed->SetActive(false);
    GameObject* tie = Picture(man->transform(), "Tie", {20, 180}, {110, 220});
    game::SwipeableItem* swipe = Swipes(tie, -135.0f, -45.0f, 80.0f);
    GameObject* tieGood = Picture(man->transform(), "TieStraight", {0, 180}, {80, 220}, false);
    tieGood->SetActive(false);

    Picture(s.root, "Chair", {-330, -650}, {280, 360}, false);
    GameObject* trousers = Picture(s.root, "Trousers", {-330, -560}, {220, 300});
    Draggable(trousers);

    Picture(s.root, "IroningBoard", {-150, -150}, {640, 140}, false);
    Zone(s.root, "tableTrig", {-150, -150}, {600, 120});
    GameObject* crumpled = Picture(s.root, "CrumpledTrousers", {-130, -130}, {440, 160}, false);
    crumpled->SetActive(false);
    GameObject* ironed = Picture(s.root, "IronedTrousers", {-130, -130}, {440, 160});
    Draggable(ironed);
    ironed->SetActive(false);
    // The two ends of the trousers: the stroke runs from the left one to the right one.
    Zone(s.root, "ironTrig1", {-310, -130}, {60, 120});
    Zone(s.root, "ironTrig2", {50, -130}, {60, 120});
    GameObject* iron = Picture(s.root, "Iron", {-380, 60}, {160, 110});
    Draggable(iron);

    level->utuAudio = Sound("family2_iron_hiss", 0.8f);
    level->tieAudio = Sound("family2_tie", 0.4f);
    level->tieBad = swipe;
    level->tieGood = tieGood;
    level->pantBad = Emitter(trousers);
    level->pantTableBad = crumpled;
    level->iron = Emitter(iron);
    level->ironUp = Sprite::Named("family2_iron_up", 160, 110);
    level->ironDown = Sprite::Named("family2_iron_down", 160, 100);
    level->pantTableGood = Emitter(ironed);
    level->pantGood = dressed;
    level->faceSad = faces[0];
    level->faceHappy = faces[1];
}

}  // namespace

void RegisterFamily2(SceneRegistry& registry) {
    registry.Register("Family2", BuildFamily2);
    // The trousers on the board, one stroke of the iron from mark to mark, the trousers on dad,
    // the tie straight.
    content::RegisterSolution("Family2",
                              "drag Trousers IroningBoard\n"
                              "waitfor CrumpledTrousers\n"
                              "drag Iron ironTrig1\n"
                              "drag Iron ironTrig2 1\n"
                              "waitfor IronedTrousers\n"
                              "drag IronedTrousers manTrig\n"
                              "swipe Tie down 200\n");
}

}  // namespace stories
