// A beach cave: Bubba the pirate stands on the left, Mary with her gun by a chest on the right,
// the outline of a skeleton lies in the middle and its bones are scattered around; the skull
// sits on a rock above.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF10BoneActor.h"
#include "stories/BubbaNeedsFriends/NF10BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF10MaryActor.h"
#include "stories/BubbaNeedsFriends/NF10SkeletonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

// The skeleton's actor is made first because each bone keeps a reference to it. Bubba and Mary
// come later and are linked to it at the very end.
void BuildBubbaNeedsFriends10() {
    struct BoneSpec {
        const char* name;
        Vector2 loose;  // where it lies
        float looseAngle;
        Vector2 place;  // its place in the skeleton
        Vector2 size;
        bool small;
    };
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 10, "nf10_cave", {"SkeletonRan"});
    Transform* root = a.root;

    // The skeleton lies in the middle, only its outline drawn until it comes alive.
    GameObject* skeletonObject = Picture(root, "Skeleton", {0, -120}, {300, 560}, false);
    // The same code as in the list given to BeginActorLevel above; the two strings have to match.
    Touchable(skeletonObject, Kind::Touch, false, "SkeletonRan");
    auto* skeleton = AddActor<game::NF10SkeletonActor>(skeletonObject, a);
    skeleton->skeletonImage = skeletonObject->GetComponent<Image>();
    // Only the image is switched off, not the object, so the actor and the bone places parented to
    // it stay active while the outline shows.
    skeleton->skeletonImage->SetEnabled(false);
    Picture(root, "SkeletonOutline", {0, -120}, {300, 560}, false);
    GameObject* skull = Picture(root, "Skull", {0, 520}, {130, 130}, false);
    skeleton->skull = skull->transform();
    // Measured from the skeleton: 250 above its centre at y -120 is 130 on the screen, 390 below
    // where the skull starts.
    skeleton->skullLandingRef = Point(skeletonObject->transform(), "SkullLandingRef", {0, 250});
    // Hangs from the root, because a point under the skeleton would move along with it and never
    // be reached.
    skeleton->chaseTargetPoint = Point(root, "ChaseTargetPoint", {760, -120});

    // loose is measured from the screen's root, place from the skeleton. LegBones starts at y -640
    // and belongs at -220 within the skeleton, which is -340 on the screen.
    const BoneSpec bones[] = {
        {"Spine", {-400, -620}, 70, {0, 60}, {60, 260}, false},
        {"Pelvis", {400, -680}, -20, {0, -90}, {160, 80}, false},
        {"LeftArmBone", {-210, -720}, 40, {-100, 60}, {30, 200}, true},
        {"RightArmBone", {210, -720}, -40, {100, 60}, {30, 200}, true},
        {"LegBones", {0, -640}, 90, {0, -220}, {120, 200}, true},
    };
    for (const BoneSpec& spec : bones) {
        // The solution builds its drop targets the same way, bone name plus "Place", so renaming a
        // bone here means renaming it there.
        Transform* place = Point(skeletonObject->transform(), std::string(spec.name) + "Place", spec.place);
        GameObject* go = Picture(root, spec.name, spec.loose, spec.size);
        go->transform()->SetLocalEulerAngles({0, 0, spec.looseAngle});
        // Spine and Pelvis get true here and the three small bones false. Just those three also go
        // into smallBones, through which the skeleton's actor can reach them.
        auto* object = Touchable(go, Kind::DragAndDrop, !spec.small);
        // The drop target and the bone's refTransform are the same place, so a bone is accepted
        // where it also belongs.
        object->targetObject = place->gameObject();
        object->getBackToStartPoint = true;
        auto* bone = AddActor<game::NF10BoneActor>(go, a);
        bone->skeletonActor = skeleton;
        bone->refTransform = place;
        if (spec.small) skeleton->smallBones.emplace_back(go);
    }

    // Bubba the pirate, holding his arms akimbo through the level.
    GameObject* bubbaObject = Picture(root, "Bubba", {-360, 200}, {220, 320}, false);
    auto* bubba = bubbaObject->AddComponent<game::NF10BubbaActor>();
    Transform* b = bubbaObject->transform();
    bubba->head1 = Picture(b, "BubbaHead1", {0, 220}, {180, 160}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHead2", {0, 220}, {180, 160}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHead3", {0, 220}, {180, 160}, false));
    bubba->frontArm = Picture(b, "BubbaFrontArm", {-120, 40}, {50, 160}, false)->transform();
    bubba->backArm = Picture(b, "BubbaBackArm", {120, 40}, {50, 160}, false)->transform();
    // The start points are children of Bubba, like the arms themselves; the throw points below
    // hang from the root and do not follow him.
    bubba->frontArmRefStart = Point(b, "FrontArmRefStart", {-100, 20}, 30);
    bubba->backArmRefStart = Point(b, "BackArmRefStart", {100, 20}, -30);
    bubba->frontArmRef = Point(root, "FrontArmThrowRef", {}, -160);
    bubba->backArmRef = Point(root, "BackArmThrowRef", {}, 160);
    bubba->eyeBand = Picture(b, "BubbaEyeBand", {30, 240}, {150, 50}, false)->transform();
    bubba->crewHat = Picture(b, "BubbaCrewHat", {0, 320}, {200, 90}, false)->transform();
    // Also a point on the root. The band sits at (30, 240) on Bubba, which is (-330, 440) on the
    // screen, so this point lies 140 to the left and 500 lower.
    bubba->eyeBandRef = Point(root, "EyeBandRef", {-470, -60}, 40);
    bubba->crewHatRef = Point(root, "CrewHatRef", {-250, -40}, -25);

    // Mary by her chest, her gun on the lid.
    GameObject* maryObject = Picture(root, "Mary", {360, 200}, {180, 300}, false);
    auto* mary = maryObject->AddComponent<game::NF10MaryActor>();
    Transform* m = maryObject->transform();
    mary->face1 = Picture(m, "MaryFace1", {0, 200}, {150, 140}, false);
    mary->face2 = Hidden(Picture(m, "MaryFace2", {0, 200}, {150, 140}, false));
    GameObject* arm = Picture(root, "MaryArm", {300, 210}, {40, 140}, false);
    // The negative x scale mirrors the arm and whatever hangs from it: MaryGunRef, its child,
    // shows its tilt of 20 the other way round.
    arm->transform()->SetLocalScale({-1, 1, 1});
    mary->arm = arm->transform();
    // A child of Mary although the arm hangs from the root: (-70, 30) on her is (290, 230) on the
    // screen, 10 left of the arm and 20 above it.
    mary->armRef = Point(m, "MaryArmRef", {-70, 30});
    Picture(root, "Chest", {310, -20}, {200, 130}, false);
    mary->gun = Picture(root, "MaryGun", {310, 60}, {150, 60}, false)->transform();
    mary->gunRef = Point(arm->transform(), "MaryGunRef", {0, -60}, 20);
    // Keeps Mary's own height of 200, so the way there from x 360 is level.
    mary->moveTarget = Point(root, "MaryMoveTarget", {760, 200});

    skeleton->maryActor = mary;
    skeleton->bubbaActor = bubba;
}

}  // namespace

void RegisterBubbaNeedsFriends10(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends10", BuildBubbaNeedsFriends10);
    // The spine first frees the small bones; the fifth bone brings the skeleton to life.
    std::string solution = "drag Spine SpinePlace\nwait 0.5\n";
    // Adds, for Pelvis, "drag Pelvis PelvisPlace" and a half-second wait. Spine is left out
    // because the string already opens with it, and it has to be placed before the small bones.
    for (const char* bone : {"Pelvis", "LeftArmBone", "RightArmBone", "LegBones"})
        solution += std::string("drag ") + bone + " " + bone + "Place\nwait 0.5\n";
    content::RegisterSolution("BubbaNeedsFriends10", solution);
}

}  // namespace stories
