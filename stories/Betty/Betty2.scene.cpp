// Betty in her rowing boat by a pier, the sea below. Water sloshes in the boat and drips in
// through a hole in its side; the bucket and the plug wait on the pier, the fishing rod lies
// across the bow.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Betty2 tells the zones apart by the names sea, water and plugTrig, so a zone renamed here must
// be renamed in its handlers too.
void BuildBetty2() {
    LevelScreen s = BeginLevel("betty2_sea");
    Zone(s.root, "sea", {0, -700}, {1080, 480});
    Picture(s.root, "Pier", {320, 520}, {440, 120}, false);

    // Everything parented to the boat rides with it. Its y starts at -120 and Betty2 tweens it to
    // boatYChange, -40 by default, so it rises 80 units and sinks back.
    GameObject* boat = Group(s.root, "Boat", {0, -120}, {820, 380});
    Picture(boat->transform(), "BoatHull", {0, 0}, {820, 380}, false);
    auto betty = Looks(boat->transform(), {"Betty", "BettyHappy"}, {200, 180}, {220, 320});
    // The order matters: the first scoop replaces index 0, assigned to water1, with index 1,
    // assigned to water2.
    auto water = Looks(boat->transform(), {"WaterFull", "WaterHalf"}, {-60, 20}, {520, 140});
    Zone(boat->transform(), "water", {-60, 20}, {480, 110});
    Zone(boat->transform(), "plugTrig", {-300, -90}, {90, 90});
    GameObject* drop = Picture(boat->transform(), "WaterDrop", {-300, -40}, {40, 60}, false);
    // Shares the centre of plugTrig, so the fitted plug appears where the trigger lies.
    GameObject* plugged = Picture(boat->transform(), "PlugPlugged", {-300, -90}, {70, 70}, false);
    plugged->SetActive(false);
    GameObject* rod = Picture(boat->transform(), "FishingRod", {60, 230}, {420, 60});
    auto* rodDrag = Draggable(rod);

    // The group is what gets dragged and carries the emitter. The two pictures inside take turns,
    // so swapping them does not deactivate the dragged object.
    GameObject* bucket = Group(s.root, "Bucket", {420, 640}, {170, 170});
    GameObject* normal = Picture(bucket->transform(), "BucketNormal", {}, {170, 170});
    GameObject* emptying = Picture(bucket->transform(), "BucketEmptying", {}, {170, 170}, false);
    emptying->SetActive(false);
    Draggable(bucket);
    GameObject* plug = Picture(s.root, "Plug", {200, 620}, {80, 80});
    // Locked until the second scoop, when OnBucket enables it.
    Draggable(plug)->SetEnabled(false);

    auto* level = s.level->AddComponent<game::Betty2>();
    level->kovaFillAudio = Sound("betty2_fill", 0.8f);
    level->kovaEmptyAudio = Sound("betty2_empty", 0.8f);
    level->smileAudio = Sound("betty2_smile", 0.8f);
    level->boat = boat->rectTransform();
    level->betty = betty[0];
    level->betty2 = betty[1];
    level->kova = Emitter(bucket);
    level->kovaNormal = normal->GetComponent<Image>();
    level->kovaNormalEmpty = Sprite::Named("BucketEmpty", 170, 170);
    level->kovaNormalFull = Sprite::Named("BucketFull", 170, 170);
    // OnBucket compares the sprite with kovaNormalEmpty, so the bucket has to start with that very
    // sprite for the first scoop to match.
    level->kovaNormal->SetSprite(level->kovaNormalEmpty);
    level->kovaEmptying = emptying;
    level->water1 = water[0];
    level->water2 = water[1];
    level->plug = Emitter(plug);
    level->plugPlugged = plugged;
    level->waterDrop = drop;
    level->olta = rodDrag;
}

}  // namespace

void RegisterBetty2(SceneRegistry& registry) {
    registry.Register("Betty2", BuildBetty2);
    // Waiting for BucketNormal sits out the second of pouring, in which OnBucket ignores the
    // water.
    content::RegisterSolution("Betty2",
                              "drag Bucket water\n"
                              "waitfor WaterHalf\n"
                              "drag Bucket sea\n"
                              "waitfor BucketNormal\n"
                              "drag Bucket water\n"
                              "while Betty2\n"
                              "drag Plug plugTrig\n"
                              "end\n");
}

}  // namespace stories
