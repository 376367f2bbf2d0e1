// The kitchen garden. The tap sticks out of the wall at the top left, the bucket stands on the
// ground below it; the pot waits at the bottom right under the lemon tree, whose lemons hang too
// high to reach. Emily sits at the left, thirsty.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily13.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily13() {
    LevelScreen s = BeginLevel("emily13_garden");
    auto* level = s.level->AddComponent<game::Emily13>();
    GameObject* tap = Picture(s.root, "Tap", {-300, 420}, {160, 120});
    GameObject* water = Picture(s.root, "TapWater", {-300, 250}, {40, 220}, false);
    water->SetActive(false);
    Zone(s.root, "bucketTrig", {-300, 60}, {160, 120});
    Picture(s.root, "LemonTree", {220, 450}, {600, 700}, false);
    GameObject* emily = Picture(s.root, "Emily", {-380, -200}, {220, 420}, false);
    level->emily = game::emily::Face(emily->transform(), {0, 130}, {140, 140});

    GameObject* pot = Picture(s.root, "pot", {250, -500}, {260, 220}, false);
    Hitbox(pot);
    level->pot1 = Sprite::Named("emily13_pot_empty", 260, 220);
    level->pot2 = Sprite::Named("emily13_pot_water", 260, 220);
    level->pot3 = Sprite::Named("emily13_pot_lemonade", 260, 220);
    pot->GetComponent<Image>()->SetSprite(level->pot1);

    const Vector2 hanging[] = {{80, 620}, {200, 720}, {330, 600}, {420, 700}};
    // Where they land; none falls through the pot on the way.
    const Vector2 fallen[] = {{-330, -800}, {-180, -800}, {-60, -820}, {480, -800}};
    for (int i = 0; i < 4; ++i) {
        GameObject* lemon = Picture(s.root, "lemon" + std::to_string(i + 1), hanging[i], {80, 70});
        Draggable(lemon)->SetEnabled(false);
        level->lemons.push_back(Emitter(lemon));
        level->lemonPoses.push_back(Group(s.root, "LemonPos" + std::to_string(i + 1), fallen[i])->transform());
    }

    GameObject* bucket = Picture(s.root, "Bucket", {-80, -520}, {180, 170});
    Draggable(bucket);
    GameObject* front = Picture(s.root, "BucketFront", {-80, -520}, {180, 170}, false);
    level->bucketEmptySprite = Sprite::Named("emily13_bucket_empty", 180, 170);
    level->bucketFullSprite = Sprite::Named("emily13_bucket_full", 180, 170);
    bucket->GetComponent<Image>()->SetSprite(level->bucketEmptySprite);

    level->limonataAppearAudio = Sound("emily13_lemonade", 1.0f);
    level->limonFallAudio = Sound("emily13_lemons_fall", 1.0f);
    level->bucketFillAudio = Sound("emily13_fill", 1.0f);
    level->bucketEmptyAudio = Sound("emily13_pour", 0.8f);
    level->limonPutAudio = Sound("emily13_splash", 0.5f);
    level->muslukButton = tap->AddComponent<game::ButtonExtended>();
    level->bucket = Emitter(bucket);
    level->bucketFront = front->rectTransform();
    level->tapWater = water;
    level->pot = pot->GetComponent<Image>();
    s.level->AddComponent<game::ShakeDetector>();
}

}  // namespace

void RegisterEmily13(SceneRegistry& registry) {
    registry.Register("Emily13", BuildEmily13);
    // The bucket under the tap and filled, poured into the pot; a shake, and three lemons in.
    content::RegisterSolution("Emily13",
                              "drag Bucket bucketTrig\n"
                              "tap Tap\n"
                              "wait 1.2\n"
                              "drag Bucket pot\n"
                              "shake\n"
                              "wait 1.2\n"
                              "drag lemon1 pot\n"
                              "drag lemon2 pot\n"
                              "drag lemon3 pot\n");
}

}  // namespace stories
