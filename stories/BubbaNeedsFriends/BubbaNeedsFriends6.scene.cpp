// A camp at night: four zombies dance round a fire in the middle, a water tap stands at the
// bottom left, an empty bucket at the bottom right, and Bubba hides behind a bush at the top.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF6BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF6BucketActor.h"
#include "stories/BubbaNeedsFriends/NF6FireActor.h"
#include "stories/BubbaNeedsFriends/NF6LighterActor.h"
#include "stories/BubbaNeedsFriends/NF6ZombieActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// Builds the camp and links its actors in a chain that follows the course of play. The bucket
// knows the fire and the first zombie, that zombie carries the hidden lighter, and the lighter has
// all four zombies as targets and knows Bubba's actor. The zombies must therefore exist before the
// lighter and the bucket are wired. The registered solution walks the same chain: fill the bucket,
// pour it on the fire, wait for the lighter, then burn the zombies one by one.
void BuildBubbaNeedsFriends6() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 6, "nf6_camp", {"ZombiesBurned"});
    Transform* root = a.root;

    Picture(root, "Bush", {330, 420}, {360, 240}, false);
    GameObject* bubba = Picture(root, "Bubba", {300, 420}, {220, 320}, false);
    auto* bubbaActor = bubba->AddComponent<game::NF6BubbaActor>();
    // A separate picture under the root, at (0, 300) where Bubba stands at (300, 420), so moving
    // or hiding Bubba leaves it alone.
    bubbaActor->bubbaRef = Hidden(Picture(root, "BubbaHappy", {0, 300}, {220, 320}, false));

    GameObject* fire = Picture(root, "Fire", {0, -150}, {220, 260}, false);
    fire->AddComponent<game::NF6FireActor>()->frequency = 0.25f;

    // The zombies round the fire; the first fetches the lighter.
    const Vector2 zombieAt[] = {{-360, -40}, {360, -40}, {-340, -420}, {340, -420}};
    std::vector<Ref<GameObject>> zombieObjects;
    std::vector<game::NF6ZombieActor*> zombies;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* go = Group(root, "Zombie" + n, zombieAt[i], {200, 320});
        // The scale applies to the children as well: a 200 by 320 body shows as 240 by 384, and
        // the first zombie's sign and lighter grow alike.
        go->transform()->SetLocalScale({1.2f, 1.2f, 1});
        auto* zombie = go->AddComponent<game::NF6ZombieActor>();
        zombie->zombie1 = Picture(go->transform(), "Zombie" + n + "Body", {}, {200, 320}, false);
        zombie->zombie2 = Hidden(Picture(go->transform(), "Zombie" + n + "Dance", {}, {200, 320}, false));
        zombie->bones = Hidden(Picture(go->transform(), "Zombie" + n + "Bones", {0, -110}, {200, 90}, false));
        GameObject* flame = Picture(go->transform(), "Zombie" + n + "Flame", {}, {200, 320}, false);
        // The flame is shrunk to nothing where the other pictures are hidden, so it needs scaling
        // up, not showing, to be seen.
        flame->transform()->SetLocalScale({0, 0, 1});
        zombie->getBurnedFire = flame->transform();
        zombieObjects.emplace_back(go);
        zombies.push_back(zombie);
    }
    // Only the first zombie gets a warning sign, a lighter and the two path points; the builder
    // leaves these fields unset in the other three.
    game::NF6ZombieActor* fetcher = zombies[0];
    fetcher->warningSign = Hidden(Picture(fetcher->transform(), "WarningSign", {0, 230}, {140, 120}, false));
    fetcher->zombieRef1 = Point(root, "ZombieRef1", {-300, 240});
    fetcher->zombieRef2 = Point(root, "ZombieRef2", {-620, 240});

    // The lighter comes back with the fetching zombie; dropped, it stays where it burned.
    GameObject* lighter = stories::nf::HitArea(fetcher->transform(), "Lighter", {70, 10}, {110, 110});
    // Just the picture is hidden here, not the hit area around it. The area is the part that is
    // dragged, and at 110 by 110 it is larger than the 60 by 100 picture, which makes it easier to
    // grab.
    fetcher->lighter = Hidden(Picture(lighter->transform(), "LighterPicture", {}, {60, 100}, false));
    // One code stands for all four zombies, where the sewer level has one for each zorbel. It must
    // match the code given to BeginActorLevel.
    auto* lighterObject = Touchable(lighter, Kind::DragAndDrop, false, "ZombiesBurned");
    lighterObject->multipleTargetObjects = zombieObjects;
    AddActor<game::NF6LighterActor>(lighter, a)->bubbaActor = bubbaActor;

    // The bucket, its tap and the fire's splashes.
    Picture(root, "WaterTap", {-420, -770}, {140, 150}, false);
    GameObject* bucket = Picture(root, "Bucket", {380, -760}, {170, 170});
    auto* bucketObject = Touchable(bucket, Kind::DragAndDrop);
    // The filling place has the same coordinates as the tap, so the two must be moved together.
    bucketObject->targetObject = Point(root, "FillingPlace", {-420, -770})->gameObject();
    bucketObject->getBackToStartPoint = true;
    auto* bucketActor = AddActor<game::NF6BucketActor>(bucket, a);
    bucketActor->bucketUnFilled = Picture(bucket->transform(), "BucketEmpty", {}, {170, 170}, false);
    bucketActor->bucketFilled = Hidden(Picture(bucket->transform(), "BucketFull", {}, {170, 170}, false));
    const Vector2 fireSpots[] = {{-90, -150}, {90, -150}, {0, -40}, {0, -260}};
    // Pointers to the four separate fields let one loop fill them: i = 0 sets fireTargetPos1 to
    // the point named FireTargetPos1 at (-90, -150). The spots lie 90 to either side of the fire's
    // centre and 110 above and below it.
    Ref<Transform>* targets[] = {&bucketActor->fireTargetPos1, &bucketActor->fireTargetPos2,
                                 &bucketActor->fireTargetPos3, &bucketActor->fireTargetPos4};
    for (int i = 0; i < 4; ++i) *targets[i] = Point(root, "FireTargetPos" + std::to_string(i + 1), fireSpots[i]);
    bucketActor->bucketPourRef = Point(root, "BucketPourRef", {150, 20}, 110);
    // The splashes step down and to the left, at (40, -60), (0, -100) and (-40, -140), ending near
    // the fire's centre at (0, -150).
    for (int i = 0; i < 3; ++i)
        bucketActor->waterSplashes.emplace_back(Hidden(
            Picture(root, "WaterSplash" + std::to_string(i + 1), {40.0f - 40 * i, -60.0f - 40 * i}, {90, 90}, false)));
    // The last splashes are hidden one by one while their group is not, so showing the group alone
    // would reveal nothing; each child has to be shown.
    GameObject* last = Group(root, "WaterSplashLast", {0, -150});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(last->transform(), "WaterSplashLast" + std::to_string(i + 1), {-80.0f + 80 * i, 0}, {120, 120},
                       false));
    bucketActor->waterSplashLastContainer = last->transform();
    bucketActor->fire = fire;
    bucketActor->zombieActor = fetcher;
}

}  // namespace

// The second bucket drag names Bucket(Clone), so by then a copy of the bucket must be in the
// scene. The wait of 2.1 leaves a tenth of a second over the 2 s, and Zombie1, whose child the
// lighter is, gets burned last.
void RegisterBubbaNeedsFriends6(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends6", BuildBubbaNeedsFriends6);
    // The lighter is the zombie's to bring: it can be taken 2 s after it shows.
    content::RegisterSolution("BubbaNeedsFriends6",
                              "drag Bucket FillingPlace\nwaitfor BucketFull\ndrag Bucket(Clone) FireTargetPos1\n"
                              "waitfor LighterPicture\nwait 2.1\ndrag Lighter Zombie2\ndrag Lighter Zombie3\n"
                              "drag Lighter Zombie4\ndrag Lighter Zombie1\n");
}

}  // namespace stories
