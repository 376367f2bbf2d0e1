// In the park the girl cat sits on the bench with two tough cats around her, beside the dog's
// cage. Tom has a mouse, a key and a chocolate bar. The mouse on the bench breaks it, the key in
// the cage's lock lets the dog out to scare the tough cats away, and then the girl cat takes the
// chocolate.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/Tom/Tom10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom10() {
    LevelScreen s = BeginLevel("tom10_park");
    GameObject* bench = Picture(s.root, "Bench", {-150, 250}, {560, 220}, false);
    GameObject* broken = Picture(s.root, "BenchBroken", {-150, 200}, {560, 180}, false);
    broken->SetActive(false);
    Zone(s.root, "benchTrig", {-150, 250}, {400, 120});
    GameObject* mouse2 = Picture(s.root, "MouseOnBench", {-150, 330}, {110, 80}, false);
    mouse2->SetActive(false);
    GameObject* girl = Picture(s.root, "GirlCat", {-150, 420}, {220, 300}, false);
    GameObject* catFace = Picture(girl->transform(), "CatFace", {0, 90}, {150, 130}, false);
    Zone(girl->transform(), "catTrig", {0, 0}, {200, 260});
    GameObject* cats = Picture(s.root, "ToughCats", {-150, 380}, {700, 300}, false);
    GameObject* cat2 = Picture(s.root, "ToughCatsScared", {-150, 760}, {700, 240}, false);
    cat2->SetActive(false);
    GameObject* cageClosed = Picture(s.root, "CageClosed", {330, -160}, {300, 300}, false);
    GameObject* cageOpen = Picture(s.root, "CageOpen", {330, -160}, {300, 300}, false);
    cageOpen->SetActive(false);
    Zone(s.root, "keyTrig", {430, -160}, {80, 100});
    GameObject* tom = Picture(s.root, "Tom", {-300, -560}, {260, 360}, false);
    GameObject* tomFace = Picture(tom->transform(), "TomFace", {0, 110}, {160, 140}, false);
    GameObject* mouse = Picture(s.root, "Mouse", {-100, -820}, {110, 80});
    Draggable(mouse);
    GameObject* key = Picture(s.root, "Key", {80, -820}, {120, 60});
    Draggable(key);
    GameObject* chocolate = Picture(s.root, "Chocolate", {260, -820}, {160, 80});
    Draggable(chocolate);

    auto* level = s.level->AddComponent<game::Tom10>();
    level->breakAudio = Sound("tom10_bench_break", 0.8f);
    level->keyAudio = Sound("tom10_key", 0.4f);
    level->barkAudio = Sound("tom10_bark", 0.6f);
    level->girlCatMeowAudio = Sound("tom10_girl_meow", 0.7f);
    level->chocolate = Emitter(chocolate);
    level->mouse = Emitter(mouse);
    level->key = Emitter(key);
    level->mouse2 = mouse2;
    level->bench = bench;
    level->benchBroken = broken;
    level->cats = cats;
    level->cat2 = cat2;
    level->cageClosed = cageClosed;
    level->cageOpen = cageOpen;
    level->catFace = catFace->GetComponent<Image>();
    level->catHappySprite = Sprite::Named("tom10_cat_happy", 150, 130);
    level->tomFace = tomFace->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom10_tom_happy", 160, 140);
}

}  // namespace

void RegisterTom10(SceneRegistry& registry) {
    registry.Register("Tom10", BuildTom10);
    content::RegisterSolution("Tom10", "drag Mouse benchTrig\ndrag Key keyTrig\nwaitfor CageOpen\ndrag Chocolate catTrig\n");
}

}  // namespace stories
