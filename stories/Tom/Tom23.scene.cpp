// A bison sleeps on the pile of bananas that the gorilla wants. A crab scuttles on the beach
// and the donkey grazes far off; brought next to the bison, the donkey's scream at the crab's
// bite wakes it, and it lumbers off the bananas.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/Tom23.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom23() {
    LevelScreen s = BeginLevel("tom23_beach");
    GameObject* gorilla = Target(s.root, "gorilla", {300, 620}, {340, 400});
    GameObject* tom = Picture(s.root, "Tom", {-380, 700}, {200, 280}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {140, 120}, false);
    GameObject* banana = Picture(s.root, "Banana", {-250, 280}, {150, 90});
    Draggable(banana);
    GameObject* bison = Picture(s.root, "Bison", {-250, 300}, {420, 300});
    GameObject* awake = Picture(s.root, "BisonAwake", {-300, -200}, {420, 320}, false);
    awake->SetActive(false);
    GameObject* donkey = Picture(s.root, "donkey", {300, -400}, {260, 260});
    Hitbox(donkey);
    Draggable(donkey);
    GameObject* crab = Picture(s.root, "Crab", {-350, -780}, {150, 100});
    Draggable(crab)->autoResetDur = 0.5f;

    auto* level = s.level->AddComponent<game::Tom23>();
    level->crabBiteAudio = Sound("tom23_crab_bite", 0.4f);
    level->eatAudio = Sound("tom23_gorilla_eats", 0.8f);
    level->crab = Emitter(crab);
    level->donkey = donkey->GetComponent<Image>();
    level->donkeyNormalSprite = Sprite::Named("tom23_donkey", 260, 260);
    level->donkeyScreamSprite = Sprite::Named("tom23_donkey_scream", 260, 260);
    level->donkey->SetSprite(level->donkeyNormalSprite);
    level->bison = bison->rectTransform();
    level->bisonAwake = awake;
    level->banana = Emitter(banana);
    level->gorilla = gorilla->GetComponent<Image>();
    level->gorillaHappySprite = Sprite::Named("tom23_gorilla_happy", 340, 400);
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom23_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom23(SceneRegistry& registry) {
    registry.Register("Tom23", BuildTom23);
    content::RegisterSolution("Tom23", "drag donkey 290,1020\ndrag Crab donkey\nwaitfor BisonAwake\ndrag Banana gorilla\n");
}

}  // namespace stories
