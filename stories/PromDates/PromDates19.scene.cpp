// The crowning on the prom stage: Jack, Derek and Lee in the back row, the table with the
// king's crown and the queen's crown in the middle, Tiffany, Regina and Megan in
// front, and a knife on the wall at the top.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates19.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

struct Head19 {
    game::TriggerEmitter* emitter;
    GameObject* sadder;
    GameObject* sad;
    GameObject* happy;
};

// A figure whose head takes crowns: sadder, sad (shown) and happy looks.
Head19 Crownable(Transform* root, const std::string& name, Vector2 at) {
    Picture(root, name, at, {240, 420}, false);
    auto looks = Looks(root, {name + "Sad", name + "Sadder", name + "Happy"}, at + Vector2{0, 120}, {150, 150});
    GameObject* spot = Zone(root, name + "Head", at + Vector2{0, 200}, {160, 110});
    return {Emitter(spot), looks[1], looks[0], looks[2]};
}

// A big crown that the knife cuts into three small ones of its kind, 110 apart.
GameObject* BigCrown(Transform* root, const std::string& big, const std::string& small, Vector2 at, GameObject*& pieces) {
    GameObject* crown = Picture(root, big, at, {220, 140});
    Emitter(crown);
    Draggable(crown);
    pieces = Hidden(Group(root, big + "Pieces", at, {340, 100}));
    for (int i = 0; i < 3; ++i) Piece(pieces->transform(), small, {-110.0f + 110.0f * static_cast<float>(i), 0}, {90, 70});
    return crown;
}

void BuildPromDates19() {
    LevelScreen s = BeginLevel("promdates19_stage");
    auto* level = s.level->AddComponent<game::PromDates19>();
    const Head19 jack = Crownable(s.root, "Jack", {-330, 350});
    const Head19 derek = Crownable(s.root, "Derek", {0, 350});
    const Head19 lee = Crownable(s.root, "Lee", {330, 350});
    const Head19 tiffany = Crownable(s.root, "Tiffany", {-330, -620});
    const Head19 regina = Crownable(s.root, "Regina", {0, -620});
    const Head19 megan = Crownable(s.root, "Megan", {330, -620});
    level->crownEmitterJack = jack.emitter, level->jackSadder = jack.sadder, level->jackSad = jack.sad, level->jackHappy = jack.happy;
    level->crownEmitterDerek = derek.emitter, level->derekSadder = derek.sadder, level->derekSad = derek.sad, level->derekHappy = derek.happy;
    level->crownEmitterLee = lee.emitter, level->leeSadder = lee.sadder, level->leeSad = lee.sad, level->leeHappy = lee.happy;
    level->crownEmitterTiffany = tiffany.emitter, level->tiffanySadder = tiffany.sadder, level->tiffanySad = tiffany.sad;
    level->tiffanyHappy = tiffany.happy;
    level->crownEmitterRegina = regina.emitter, level->reginaSadder = regina.sadder, level->reginaSad = regina.sad;
    level->reginaHappy = regina.happy;
    level->crownEmitterMegan = megan.emitter, level->meganSadder = megan.sadder, level->meganSad = megan.sad, level->meganHappy = megan.happy;

    Picture(s.root, "Table", {0, -40}, {1000, 260}, false);
    GameObject* kingPieces = nullptr;
    GameObject* queenPieces = nullptr;
    GameObject* king = BigCrown(s.root, "crownMaleBig", "crownMale", {-260, 0}, kingPieces);
    GameObject* queen = BigCrown(s.root, "crownFemaleBig", "crownFemale", {260, 0}, queenPieces);
    level->crown1 = king->GetComponent<game::TriggerEmitter>(), level->crown2 = queen->GetComponent<game::TriggerEmitter>();
    level->crown1Draggable = king->GetComponent<game::DraggableItem>();
    level->crown2Draggable = queen->GetComponent<game::DraggableItem>();
    level->crown1Image = ImageOf(king), level->crown2Image = ImageOf(queen);
    level->crown1Pieces = kingPieces, level->crown2Pieces = queenPieces;
    // Above the back row, out of the crowns' ways.
    Piece(s.root, "DraggableKnife", {0, 820}, {200, 60});
}

}  // namespace

void RegisterPromDates19(SceneRegistry& registry) {
    registry.Register("PromDates19", BuildPromDates19);
    // The small crowns lie where their big crown was: 110 apart about x 280 (king) and 800
    // (queen), at the screen's middle height; the knife goes back to the top so that it covers none.
    content::RegisterSolution("PromDates19",
                              "drag DraggableKnife crownMaleBig\n"
                              "drag DraggableKnife crownFemaleBig\n"
                              "waitfor crownFemaleBigPieces\n"
                              "drag DraggableKnife 540,1780\n"
                              "drag 170,960 JackHead\n"
                              "drag 280,960 DerekHead\n"
                              "drag 390,960 LeeHead\n"
                              "drag 690,960 TiffanyHead\n"
                              "drag 800,960 ReginaHead\n"
                              "drag 910,960 MeganHead\n");
}

}  // namespace stories
