// A park path: a worn-out Bubba stands at its start, nodding, and the path leads past two lamps
// to a picnic table where Cindy sits over a salad plate.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/GameManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BubbaTiredActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::fitnesswithbubba::Clear;

void BuildFitnessWithBubba6() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 6, "fwb6_park", {"TiredWalk"});
    Transform* root = a.root;

    Picture(root, "Path", {0, -420}, {1080, 200}, false);
    Picture(root, "Lamp1", {-120, -60}, {60, 520}, false);
    Picture(root, "Lamp2", {120, -60}, {60, 520}, false);
    Picture(root, "PicnicTable", {360, -400}, {340, 180}, false);
    GameObject* salad = Picture(root, "Salad", {300, -290}, {160, 70}, false);
    GameObject* saladRef = Point(root, "SaladRef", {300, -290}, -35)->gameObject();
    GameObject* cindy = Picture(root, "Cindy", {420, -120}, {240, 480}, false);
    auto cindyHeads = Looks(cindy->transform(), {"CindyHead1", "CindyHead2"}, {0, 190}, {160, 150});

    // The whole figure takes the tap; its looks are drawn inside it.
    GameObject* bubbaObject = Clear(Picture(root, "Bubba", {-380, -200}, {300, 560}));
    Touchable(bubbaObject, Kind::Touch, true, "TiredWalk");
    bubbaObject->AddComponent<game::fitnesswithbubba::TouchableAgain>();
    GameObject* body = Picture(bubbaObject->transform(), "BubbaBody", {}, {300, 560}, false);
    GameObject* head = Picture(body->transform(), "BubbaTiredHead", {0, 210}, {200, 200}, false);
    GameObject* fallen = Hidden(Picture(bubbaObject->transform(), "BubbaFall", {40, -180}, {560, 260}, false));

    auto* tired = bubbaObject->AddComponent<game::fitnesswithbubba::BubbaTiredActor>();
    tired->relatedLevelTaskOfficer = a.tasks;
    tired->movePoses = {Point(root, "MovePose1", {-240, -200}), Point(root, "MovePose2", {-20, -200}),
                        Point(root, "MovePose3", {190, -200})};
    tired->bubbaBody = body;
    tired->bubbaFall = fallen;
    tired->salad = salad;
    tired->saladRef = saladRef;
    tired->cindyHead1 = cindyHeads[0];
    tired->cindyHead2 = cindyHeads[1];
    tired->head = head->transform();
    tired->headRef1 = Point(body->transform(), "HeadRef1", {0, 215});
    tired->headRef2 = Point(body->transform(), "HeadRef2", {0, 190});
    tired->movingAudio = Source(a, "fwb6_moving", 0.4f);
    // The steps are played as they come: the game's sound group is what silences them.
    if (game::GameManager* gm = game::GameManager::instance()) tired->movingAudio->outputAudioMixerGroup = gm->soundMixer;
    tired->crashPlateAudio = Source(a, "fwb6_crash_plate", 0.6f);
    tired->bubbaSad = Source(a, "fwb6_bubba_sad", 1.0f);
}

}  // namespace

void RegisterFitnessWithBubba6(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba6", BuildFitnessWithBubba6);
    // A tired Bubba takes the next step only once he has got his breath back.
    content::RegisterSolution("FitnessWithBubba6", "while FitnessWithBubba6\ntap Bubba\nwait 0.5\nend\n");
}

}  // namespace stories
