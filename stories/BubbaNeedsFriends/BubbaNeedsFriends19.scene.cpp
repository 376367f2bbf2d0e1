// A farmyard: an apple tree with four apples at the top left, Bubba under it beside his basket,
// the cow on the right with a trough of three places at her head, three bundles of hay and an
// empty bucket on the ground, and a chicken pecking in the middle.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF19AppleActor.h"
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF19BucketActor.h"
#include "stories/BubbaNeedsFriends/NF19CowActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the level's object tree and wires its actors to one another; play itself runs in the
// actors. Construction follows the pointers: the chicken comes first because Bubba's actor keeps
// it, Bubba comes before the apples and bucket that point to him, and the cow before the hay and
// bucket. The draggables share one pattern: a single target object, an accepted distance and a
// return to the start point. The registration below hands this builder out under the scene's name,
// with a script that plays the level by object name.
void BuildBubbaNeedsFriends19() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 19, "nf19_farm", {"BubbaDreams"});
    Transform* root = a.root;
    Picture(root, "AppleTree", {-300, 380}, {460, 480}, false);

    GameObject* chickenObject = Group(root, "Chicken", {60, -560}, {140, 130});
    auto* chicken = chickenObject->AddComponent<game::NF19ChickenACtor>();
    chicken->chicken = Picture(chickenObject->transform(), "ChickenAlive", {}, {140, 130}, false)->GetComponent<Image>();
    chicken->chickenMeat = Hidden(Picture(chickenObject->transform(), "ChickenRoast", {}, {150, 100}, false));

    GameObject* bubbaObject = Picture(root, "Bubba", {-330, -260}, {200, 320}, false);
    // BubbaDreams is also the one code passed to BeginActorLevel, so the two strings have to stay
    // equal.
    Touchable(bubbaObject, Kind::Touch, false, "BubbaDreams");
    auto* bubba = nf::AddActor<game::NF19BubbaActor>(bubbaObject, a);
    bubba->chickenActor = chicken;
    // The three heads sit at the same spot on Bubba's body, so exactly one may start visible; here
    // it is the calm one.
    bubba->head1 = Picture(bubbaObject->transform(), "BubbaHeadCalm", {0, 190}, {150, 130}, false);
    bubba->head2 = Hidden(Picture(bubbaObject->transform(), "BubbaHeadFrightened", {0, 190}, {150, 130}, false));
    bubba->head3 = Hidden(Picture(bubbaObject->transform(), "BubbaHeadDreaming", {0, 190}, {150, 130}, false));

    GameObject* basket = Picture(root, "AppleBasket", {-330, -560}, {260, 110}, false);
    const Vector2 apples[] = {{-420, 470}, {-250, 520}, {-160, 380}, {-360, 330}};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // Slots are children of the basket, 60 apart and centred on it: i = 0 gives x = -90, i = 3
        // gives x = 90.
        GameObject* slot = Point(basket->transform(), "BasketSlot" + n, {-90.0f + 60.0f * static_cast<float>(i), 20})->gameObject();
        GameObject* appleObject = Picture(root, "Apple" + n, apples[i], {80, 80});
        auto* drag = Touchable(appleObject, Kind::DragAndDrop);
        // Each apple accepts only the slot with its own number. The 140 reach spans neighbouring
        // slots, though: BasketSlot3 is 120 from BasketSlot1, so a drop there is still near enough
        // for Apple1, while BasketSlot4 at 180 is not.
        drag->targetObject = slot;
        drag->getBackToStartPoint = true;
        drag->targetPointAcceptableDistance = 140.0f;
        nf::AddActor<game::NF19AppleActor>(appleObject, a)->bubbaActor = bubba;
    }

    // The cow is a group with its pictures as children, so they can be swapped while the group
    // stays the bucket's fixed drop target.
    GameObject* cowObject = Group(root, "Cow", {300, -120}, {360, 240});
    auto* cow = cowObject->AddComponent<game::NF19CowActor>();
    cow->cow1 = Picture(cowObject->transform(), "CowCalm", {}, {360, 240}, false);
    cow->cow2 = Hidden(Picture(cowObject->transform(), "CowKicking", {}, {360, 240}, false));
    cow->cow3 = Hidden(Picture(cowObject->transform(), "CowRelieved", {}, {360, 240}, false));
    Picture(root, "HayTrough", {300, 120}, {330, 80}, false);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Places stand at x = 200, 300 and 400 under the root, not under the trough picture, so
        // moving the trough means moving them too.
        GameObject* place = Point(root, "HayTrough" + n, {200.0f + 100.0f * static_cast<float>(i), 130})->gameObject();
        GameObject* hayObject = Picture(root, "Hay" + n, {180.0f + 130.0f * static_cast<float>(i), -730}, {110, 80});
        auto* drag = Touchable(hayObject, Kind::DragAndDrop);
        drag->targetObject = place;
        drag->getBackToStartPoint = true;
        drag->targetPointAcceptableDistance = 140.0f;
        nf::AddActor<game::NF19HayActor>(hayObject, a)->cowActor = cow;
        // Filled in loop order, so hays[0] is Hay1, whose target is HayTrough1.
        cow->hays.push_back(hayObject->transform());
    }

    GameObject* bucketObject = Picture(root, "Bucket", {-60, -740}, {120, 120});
    auto* drag = Touchable(bucketObject, Kind::DragAndDrop);
    // The distance counts from the cow group at (300, -120). MilkingPos at (280, -250) is about
    // 132 away, inside the 170 reach.
    drag->targetObject = cowObject;
    drag->getBackToStartPoint = true;
    drag->targetPointAcceptableDistance = 170.0f;
    auto* bucket = nf::AddActor<game::NF19BucketActor>(bucketObject, a);
    bucket->bucket1 = Picture(bucketObject->transform(), "BucketEmpty", {}, {120, 120}, false);
    bucket->bucket2 = Hidden(Picture(bucketObject->transform(), "BucketFull", {}, {120, 120}, false));
    bucket->fallRef = Point(root, "BucketKickedRef", {-110, -760}, 110.0f);
    bucket->fallYRef = Point(root, "BucketKickHeight", {0, 150});
    bucket->milkingPos = Point(root, "MilkingPos", {280, -250});
    bucket->hitFlyDuration = 0.8f;
    bucket->cowActor = cow;
    bucket->bubbaActor = bubba;
}

}  // namespace

void RegisterBubbaNeedsFriends19(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends19", BuildBubbaNeedsFriends19);
    // The script finds objects by the names given in the builder, including the numbered ones, so
    // a rename there must be repeated here. It waits for CowRelieved, a picture that starts
    // hidden, before moving the bucket, and it uses three of the four apples.
    content::RegisterSolution("BubbaNeedsFriends19",
                              "drag Hay1 HayTrough1\ndrag Hay2 HayTrough2\ndrag Hay3 HayTrough3\nwaitfor CowRelieved\n"
                              "drag Bucket Cow\ndrag Apple1 BasketSlot1\ndrag Apple2 BasketSlot2\ndrag Apple3 BasketSlot3\n");
}

}  // namespace stories
