// Tom sleeps on the sofa and the grumpy man stands by. The balloon by the door gets a breath
// each time it is held to the man's mouth; the third breath bursts it with a bang that wakes Tom,
// who then goes to his bowl.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/Tom/Tom5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom5() {
    LevelScreen s = BeginLevel("tom5_hall");
    GameObject* man = Picture(s.root, "Man", {280, 200}, {360, 700}, false);
    GameObject* angry = Picture(man->transform(), "MouthAngry", {0, 230}, {100, 50}, false);
    GameObject* shocked = Picture(man->transform(), "MouthShocked", {0, 230}, {100, 70}, false);
    shocked->SetActive(false);
    Zone(man->transform(), "mouthTrig", {0, 230}, {120, 90});
    GameObject* endPos = Group(man->transform(), "BaloonEndPos", {-90, 230});
    GameObject* asleep = Picture(s.root, "TomAsleep", {-260, -300}, {380, 260}, false);
    GameObject* awake = Picture(s.root, "TomAwake", {-260, -250}, {260, 380});
    GameObject* face = Picture(awake->transform(), "TomFace", {0, 110}, {160, 140}, false);
    Draggable(awake);
    auto* awakeRelay = Emitter(awake);
    awake->SetActive(false);
    // Tom's bowl, the only thing awake Tom can touch.
    Target(s.root, "Bowl", {200, -760}, {240, 120});
    GameObject* boom = Picture(s.root, "Boom", {-300, 560}, {300, 300}, false);
    boom->SetActive(false);
    GameObject* baloon = Picture(s.root, "Baloon", {-300, 560}, {120, 150});
    Draggable(baloon);

    auto* level = s.level->AddComponent<game::Tom5>();
    level->uflemeAudio = Sound("tom5_blow", 0.5f);
    level->boomAudio = Sound("tom5_boom", 0.8f);
    level->miyavAudio = Sound("tom5_meow", 0.7f);
    level->mouthAngry = angry;
    level->mouthShocked = shocked;
    level->baloon = Emitter(baloon);
    level->baloonSprites = {Sprite::Named("tom5_baloon_1", 160, 200), Sprite::Named("tom5_baloon_2", 200, 250),
                            Sprite::Named("tom5_baloon_3", 250, 310)};
    level->tomAsleep = asleep;
    level->tomAwake = awakeRelay;
    level->boom = boom;
    level->baloonEndPos = endPos->transform();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom5_tom_happy", 160, 140);
}

}  // namespace

void RegisterTom5(SceneRegistry& registry) {
    registry.Register("Tom5", BuildTom5);
    content::RegisterSolution("Tom5",
                              "drag Baloon mouthTrig\nwait 1.2\n"
                              "drag Baloon mouthTrig\nwait 1.2\n"
                              "drag Baloon mouthTrig\n"
                              "waitfor TomAwake\n"
                              "drag TomAwake Bowl\n");
}

}  // namespace stories
