// Emily in close-up, two long strands of hair sticking out on either side of her head; Agent
// Smith eyes her from the corner. Pulled far enough, each strand snaps.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion2_EmilyActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion2() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 2, "alien2_livingroom", {"NoHairLeft"});
    Transform* root = a.root;
    Picture(root, "SmithWatching", {-380, -640}, {260, 420}, false);

    GameObject* emilyObject = Picture(root, "Emily", {0, -60}, {560, 980});
    Touchable(emilyObject, Kind::Slide);
    auto* emily = emilyObject->AddComponent<game::AlienInvasion2_EmilyActor>();
    emily->relatedLevelActor = a.level;
    emily->targetScale = 1.0f;
    emily->stretchCoefficent = 0.01f;
    Transform* e = emilyObject->transform();
    std::vector<Ref<GameObject>> faces = Looks(e, {"EmilyFace1", "EmilyFace2", "EmilyAlienFace"}, {0, 260}, {300, 320});
    emily->face1 = faces[0];
    emily->face2 = faces[1];
    emily->alienFace = faces[2];
    // Each strand grows out from the side of her head: the pivot sits where it is rooted.
    auto strand = [&](const char* name, float x, float width) {
        GameObject* go = Picture(e, name, {x, 300}, {380, 60}, false);
        go->rectTransform()->SetPivot({1.0f, 0.5f});
        go->transform()->SetLocalScale({width, 1, 1});
        return go->transform();
    };
    emily->hairLeft = strand("HairLeft", -150, 0.4f);
    emily->hairRight = strand("HairRight", 150, -0.4f);
    auto snapMark = [&](const char* name, float x) {
        GameObject* go = Hidden(Picture(e, name, {x, 300}, {120, 120}, false));
        go->transform()->SetLocalScale({0, 0, 0});
        return go->transform();
    };
    emily->hitBoxLeft = snapMark("HitBoxLeft", -170);
    emily->hitBoxRight = snapMark("HitBoxRight", 170);
    // Where a finger takes each strand and where it pulls it to.
    Point(root, "LeftGrip", {-170, 240});
    Point(root, "LeftPulled", {-520, 240});
    Point(root, "RightGrip", {170, 240});
    Point(root, "RightPulled", {520, 240});
    emily->hairStrecthSound = Source(a, "alien2_hair_stretch", 0.6f);
    emily->hairCutSound = Source(a, "alien2_hair_cut");
    emily->angryAlienSound = Source(a, "alien2_angry_alien");
}

}  // namespace

void RegisterAlienInvasion2(SceneRegistry& registry) {
    registry.Register("AlienInvasion2", BuildAlienInvasion2);
    content::RegisterSolution("AlienInvasion2", "drag LeftGrip LeftPulled 0.5\ndrag RightGrip RightPulled 0.5\n");
}

}  // namespace stories
