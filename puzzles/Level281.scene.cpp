// A farm: a hungry cow, a bale of hay, a pond, a bucket, and a woman sad over her wilted flower.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level281.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel281() {
    LevelScreen s = BeginLevel("level281_farm");
    auto* level = s.level->AddComponent<game::Level281>();
    // The colliders the things are dropped on go by their names.
    GameObject* cow = Hitbox(Picture(s.root, "cow", {-250, 320}, {380, 300}, false));
    // This object is named "cow", which HayTouched looks for; the eating picture has another name
    // and so never counts as a cow to feed.
    level->cowNormal = cow;
    level->cowEating = Picture(s.root, "CowEating", {-250, 320}, {380, 300}, false);
    level->cowEating->SetActive(false);
    Hitbox(Picture(s.root, "lake", {250, 60}, {420, 200}, false));
    auto flower = Looks(s.root, {"FlowerSad", "FlowerHappy"}, {30, -430}, {200, 260});
    level->flowerSad = flower[0];
    level->flowerHappy = flower[1];
    // The drop target is separate from the two flower pictures, because the handlers compare with
    // "flower" and neither picture bears that name.
    Zone(s.root, "flower", {30, -430}, {180, 240});
    auto woman = Looks(s.root, {"WomanSad", "WomanHappy"}, {-320, -430}, {280, 560});
    level->womanSad = woman[0];
    level->womanHappy = woman[1];
    GameObject* hay = Hitbox(Picture(s.root, "Hay", {330, 650}, {200, 150}));
    Draggable(hay);
    level->hay = Emitter(hay);
    GameObject* bucket = Hitbox(Picture(s.root, "Bucket", {350, -760}, {150, 150}));
    Draggable(bucket);
    level->bucket = Emitter(bucket);
    // BucketTouched compares the shown sprite with this one to tell a full bucket, so the full and
    // empty sprites must differ.
    level->bucketFullSprite = Sprite::Named("BucketFull", 150, 150);
    level->bucketEmptySprite = Sprite::Named("Bucket", 150, 150);
    GameObject* dung = Hitbox(Picture(s.root, "Poop", {-250, 60}, {120, 90}));
    Draggable(dung);
    level->poop = Emitter(dung);
    // Hidden only after it has been made draggable and given its emitter; HayTouched later just
    // activates it.
    dung->SetActive(false);
    level->suSes = Sound("level281_fill", 0.6f);
    level->kovaSes = Sound("level281_pour", 0.6f);
    level->inekSes = Sound("level281_moo", 1.0f);
    level->gubreSes = Sound("level281_plop", 0.4f);
    level->winSes = Sound("level281_win", 1.0f);
}

}  // namespace

void RegisterLevel281(SceneRegistry& registry) {
    registry.Register("Level281", BuildLevel281);
    // The bucket must visit the lake before the flower. The wait is needed because the dung
    // appears one second after the hay reaches the cow, and it can't be dragged until then.
    content::RegisterSolution("Level281",
                              "drag Hay cow\ndrag Bucket lake\ndrag Bucket flower\nwaitfor Poop\ndrag Poop flower\n");
}

}  // namespace stories
