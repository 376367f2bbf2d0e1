// The man sits in his armchair with the fish on the table beside him; Tom crouches under the
// window. The TV remote on the armrest switches the channel, and the man stares at the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Lays out the lounge first and then hands the objects to a Tom3 component on the level object,
// which reaches them through these fields alone.
void BuildTom3() {
    LevelScreen s = BeginLevel("tom3_lounge");
    GameObject* tv = Picture(s.root, "TV", {-280, 560}, {420, 320}, false);
    GameObject* channel = Picture(tv->transform(), "Channel", {}, {380, 280}, false);
    // Hidden until OnPress shows it; the two-second callback hides it again.
    channel->SetActive(false);
    Picture(s.root, "Man", {230, 150}, {380, 560}, false);
    GameObject* happy = Picture(s.root, "GuyHeadHappy", {230, 520}, {200, 200}, false);
    GameObject* distracted = Picture(s.root, "GuyHeadDistracted", {230, 520}, {200, 200}, false);
    GameObject* angry = Picture(s.root, "GuyHeadAngry", {230, 520}, {200, 200}, false);
    // The three heads share one position and size, so activating one at a time looks like a single
    // head changing its expression. Only the happy one starts active, matching isGuyDistracted
    // being false.
    distracted->SetActive(false);
    angry->SetActive(false);
    GameObject* remote = Picture(s.root, "Remote", {430, -120}, {120, 200});
    Picture(s.root, "Table", {-60, -200}, {300, 160}, false);
    GameObject* fish = Picture(s.root, "Fish", {-60, -80}, {200, 100});
    Draggable(fish);
    // OnFish ignores which collider it is given, so anything else the fish could touch would count
    // as the cat.
    GameObject* cat = Target(s.root, "Cat", {-300, -640}, {320, 360});
    GameObject* catHead = Picture(cat->transform(), "CatHead", {0, 110}, {200, 170}, false);

    auto* level = s.level->AddComponent<game::Tom3>();
    level->blinkAudio = Sound("tom3_channel_blink", 0.4f);
    level->button = remote->AddComponent<game::ButtonExtended>();
    level->channel = channel;
    level->guyHeadHappy = happy;
    level->guyHeadDistracted = distracted;
    level->guyHeadAngry = angry;
    level->catHead = catHead->GetComponent<Image>();
    level->catSpriteHappy = Sprite::Named("tom3_cat_happy", 200, 170);
    level->fish = Emitter(fish);
}

}  // namespace

void RegisterTom3(SceneRegistry& registry) {
    registry.Register("Tom3", BuildTom3);
    // There is no wait between the steps because the fish has to reach the cat within two seconds
    // of the tap.
    content::RegisterSolution("Tom3", "tap Remote\ndrag Fish Cat\n");
}

}  // namespace stories
