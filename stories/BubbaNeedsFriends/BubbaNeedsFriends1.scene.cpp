// An office: Bubba stands at the bottom, Tom at his desk on the left, the secretary on the right.
// His hearts grow on his chest, one at a time.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNF1Actor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF1HeartActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// The people come first, because each heart is given both pictures of Tom, both of the secretary
// and both of Bubba's heads. The two pictures of a pair share place and size, so showing one for
// the other does not shift anything.
void BuildBubbaNeedsFriends1() {
    // These two codes are spelled again in the codes array below, which gives one to each heart;
    // change them together.
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 1, "nf1_office", {"HeartOne", "HeartTwo"});
    Transform* root = a.root;

    GameObject* tomNormal = Picture(root, "TomNormal", {-290, 180}, {300, 460}, false);
    GameObject* tomAngry = Hidden(Picture(root, "TomAngry", {-290, 180}, {300, 460}, false));
    GameObject* secretaryNormal = Picture(root, "SecretaryNormal", {290, 180}, {300, 460}, false);
    GameObject* secretaryAngry = Hidden(Picture(root, "SecretaryAngry", {290, 180}, {300, 460}, false));

    GameObject* bubba = Picture(root, "Bubba", {0, -580}, {320, 420});
    GameObject* head1 = Picture(bubba->transform(), "BubbaHead1", {0, 290}, {220, 200}, false);
    GameObject* head2 = Hidden(Picture(bubba->transform(), "BubbaHead2", {0, 290}, {220, 200}, false));
    Touchable(bubba, Kind::Touch);
    auto* bubbaActor = AddActor<game::BubbaNF1Actor>(bubba, a);

    // Both hearts wait, shrunk to nothing, on his chest.
    game::NF1HeartActor* hearts[2] = {};
    const char* names[2] = {"Heart1", "Heart2"};
    const char* codes[2] = {"HeartOne", "HeartTwo"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* go = Picture(root, names[i], {0, -480}, {80, 70});
        // Only x and y are zero. The pieces and their reference points are children of the heart,
        // so they shrink and grow with it.
        go->transform()->SetLocalScale({0, 0, 1});
        auto* object = Touchable(go, Kind::DragAndDrop, true, codes[i]);
        // Either heart may go to either person; the registered solution gives the first to Tom and
        // the second to the secretary.
        object->multipleTargetObjects = {tomNormal, secretaryNormal};
        object->getBackToStartPoint = true;
        auto* heart = AddActor<game::NF1HeartActor>(go, a);
        heart->tomNormal = tomNormal;
        heart->tomAngry = tomAngry;
        heart->secretaryNormal = secretaryNormal;
        heart->secretaryAngry = secretaryAngry;
        heart->bubbaHead1 = head1;
        heart->bubbaHead2 = head2;
        heart->heartImage = go->GetComponent<Image>();
        // Growing takes 0.4 s, which is why the solution waits 0.5 s before it drags a heart.
        heart->heartScaleTime = 0.4f;
        heart->heartPiece1 = Hidden(Picture(go->transform(), "HeartPiece1_" + n, {-10, 0}, {40, 70}, false))->transform();
        heart->heartPiece2 = Hidden(Picture(go->transform(), "HeartPiece2_" + n, {10, 0}, {40, 70}, false))->transform();
        // The points mirror each other: piece 1 has its own at x -40, 30 left of where it starts,
        // and piece 2 at x 40, both 30 lower and tilted opposite ways.
        heart->heartPiece1Ref = Point(go->transform(), "HeartPiece1Ref_" + n, {-40, -30}, 35);
        heart->heartPiece2Ref = Point(go->transform(), "HeartPiece2Ref_" + n, {40, -30}, -35);
        hearts[i] = heart;
    }
    // Linked after the loop, since the second heart does not exist yet while the first is built.
    // The second gets no nextHeart, which ends the chain.
    hearts[0]->nextHeart = hearts[1];
    bubbaActor->heart = hearts[0];
}

}  // namespace

void RegisterBubbaNeedsFriends1(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends1", BuildBubbaNeedsFriends1);
    // Each heart is there once it has grown.
    content::RegisterSolution("BubbaNeedsFriends1",
                              "tap Bubba\nwait 0.5\ndrag Heart1 TomNormal\nwait 0.5\ndrag Heart2 SecretaryNormal\n");
}

}  // namespace stories
