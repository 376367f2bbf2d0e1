// A back street at night. Four zombies shuffle in from the right towards Joe, who cowers by the
// wall on the left; the first of them carries an empty bucket. The open manhole in the street
// holds sewer water: a bucketful over Joe makes him smell like one of them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/SmithJoe2/SmithJoe33.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// OnBucketEnter compares object names, so "headTrig" and "sewerTrig" must match its strings
// exactly. The pouring bucket, the water and the hearts start inactive, and the level shows them
// in the course of the pour.
void BuildSmithJoe33() {
    LevelScreen s = BeginLevel("smithjoe33_back_street");
    Transform* root = s.level->transform();
    GameObject* joe = Picture(root, "Joe", {-380, -250}, {170, 320}, false);
    Zone(root, "headTrig", {-380, -120}, {150, 100});
    GameObject* pouring = Picture(root, "BucketPouring", {-380, -20}, {140, 140}, false);
    pouring->SetActive(false);
    GameObject* drop = Picture(root, "SewerWaterOnJoe", {-380, -150}, {180, 200}, false);
    drop->SetActive(false);
    Zone(root, "sewerTrig", {120, -720}, {200, 90});
    Picture(root, "Manhole", {120, -720}, {240, 110}, false);
    Group(root, "ZombiesStop", {-150, -250});

    auto* level = s.level->AddComponent<game::SmithJoe33>();
    // Start moves every zombie by the same -650, so these places, 140 apart, end at -570, -430,
    // -290 and -150.
    const float xs[] = {80, 220, 360, 500};
    for (int i = 0; i < 4; ++i) {
        GameObject* z = Picture(root, "Zombie" + std::to_string(i + 1), {xs[i], -250}, {150, 320}, false);
        // The order matters: index 0 leads the bucket and index 3 sets the length of the walk.
        level->zombies.emplace_back(z->GetComponent<Image>());
        // The heart hangs on root, not on its zombie, so it stays 150 left of the start, where the
        // zombie is after 1.5 seconds at speed 100.
        GameObject* heart = Picture(root, "Heart" + std::to_string(i + 1), {xs[i] - 150, -30}, {70, 60}, false);
        heart->SetActive(false);
        level->hearts.emplace_back(heart);
    }
    GameObject* bucket = Picture(root, "Bucket", {30, -300}, {110, 120});
    // As a child of the bucket the rim moves with it, until the filling hides it.
    GameObject* rim = Picture(bucket->transform(), "BucketRim", {0, 50}, {110, 20}, false);
    Emitter(bucket);
    Draggable(bucket);
    auto* follow = bucket->AddComponent<game::FollowRectTransform>();
    follow->target = bucket->rectTransform();
    // The bucket goes with the first zombie until the first drag, when the level disables this
    // component.
    follow->followTarget = level->zombies[0]->rectTransform();
    follow->offset = {50, 50};

    level->zombie3Target = root->Find("ZombiesStop")->asRect();
    level->zombies2 = Sprite::Named("ZombieInLove", 150, 320);
    level->joe = joe->GetComponent<Image>();
    level->joe2 = Sprite::Named("JoeSoaked", 170, 320);
    level->bucket = bucket->GetComponent<game::TriggerEmitter>();
    level->bucket2 = Sprite::Named("BucketFull", 120, 130);
    level->bucketB = rim;
    level->bucketDropping = pouring;
    level->drop = drop;
    level->bounceAudio = Sound("smithjoe33_fill", 0.5f);
    level->dropWaterAudio = Sound("smithjoe33_pour", 1.0f);
    level->kalpAudio = Sound("smithjoe33_hearts", 1.0f);
}

}  // namespace

void RegisterSmithJoe33(SceneRegistry& registry) {
    registry.Register("SmithJoe213", BuildSmithJoe33);
    // The id is the one the scene is registered under, and the moves name scene objects. Filling
    // comes first, because headTrig has no effect on a bucket that is not full.
    content::RegisterSolution("SmithJoe213", "drag Bucket sewerTrig\ndrag Bucket headTrig\n");
}

}  // namespace stories
