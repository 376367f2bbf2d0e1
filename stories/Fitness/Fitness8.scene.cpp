// The gym's treadmill seen from the side: the girl runs on the belt in the middle, the speed
// button glows on the console at the right, and both her shoelaces hang loose.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Fitness/Fitness8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The source loops but does not play on awake, so a hum stays silent until something starts it.
// The slow hum sits on the treadmill and the fast one on the console, so the two sources can be
// switched independently.
AudioSource* Hum(GameObject* go, const char* clip) {
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Sound(clip, 2.0f);
    source->loop = true;
    source->playOnAwake = false;
    return source;
}

void BuildFitness8() {
    LevelScreen s = BeginLevel("fitness8_gym");
    GameObject* treadmill = Picture(s.root, "Treadmill", {0, -520}, {900, 160}, false);
    GameObject* belt = Group(treadmill->transform(), "BeltPattern", {0, 0}, {1200, 120});
    Picture(belt->transform(), "BeltStripes", {}, {1200, 120}, false);
    // This group has no picture of its own; it only marks a spot. It shares its parent with the
    // belt, so the two positions can be compared directly: the belt starts at x 0 and the marker
    // lies 200 to its left.
    GameObject* beltEnd = Group(treadmill->transform(), "BeltPatternEnd", {-200, 0});
    GameObject* console = Picture(s.root, "Console", {330, 100}, {260, 320}, false);
    GameObject* speed = Picture(console->transform(), "SpeedButton", {0, 40}, {160, 160});

    GameObject* girl = Picture(s.root, "Runner", {0, -140}, {260, 600}, false);
    auto faces = Looks(girl->transform(), {"RunnerFace", "RunnerFaceStrained"}, {0, 220}, {120, 120});
    GameObject* ter1 = Picture(girl->transform(), "Sweat1", {-80, 260}, {30, 40}, false);
    ter1->SetActive(false);
    GameObject* ter2 = Picture(girl->transform(), "Sweat2", {80, 250}, {30, 40}, false);
    ter2->SetActive(false);
    // The tappable picture is larger than its looks, 110 by 80 against 90 by 60, and the button
    // goes on this parent. Changing between the loose and the tied look therefore leaves the
    // button where it is.
    GameObject* lace1 = Picture(girl->transform(), "Lace1", {-50, -270}, {110, 80});
    auto laces1 = Looks(lace1->transform(), {"Lace1Loose", "Lace1Tied"}, {}, {90, 60});
    GameObject* lace2 = Picture(girl->transform(), "Lace2", {60, -270}, {110, 80});
    auto laces2 = Looks(lace2->transform(), {"Lace2Loose", "Lace2Tied"}, {}, {90, 60});
    // The finished runner has the same place and size as the girl but hangs from the root, so it
    // can still be shown when the girl object is switched off.
    GameObject* done = Picture(s.root, "RunnerFit", {0, -140}, {260, 600}, false);
    done->SetActive(false);
    GameObject* exp = Picture(s.root, "Sparkle", {0, -100}, {500, 500}, false);
    exp->SetActive(false);

    auto* level = s.level->AddComponent<game::Fitness8>();
    level->flyAudio = Sound("fitness8_fly", 1.2f);
    level->treadmill1AS = Hum(treadmill, "fitness8_treadmill_slow");
    level->treadmill2AS = Hum(console, "fitness8_treadmill_fast");
    level->breatheAudio = Sound("fitness8_breathe", 0.8f);
    level->bant = belt->rectTransform();
    level->bantTarget = beltEnd->rectTransform();
    level->girl = girl->rectTransform();
    level->btn = speed->AddComponent<game::ButtonExtended>();
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->ter1 = ter1;
    level->ter2 = ter2;
    level->btn1 = lace1->AddComponent<game::ButtonExtended>();
    level->btn2 = lace2->AddComponent<game::ButtonExtended>();
    // In these field names the first digit is the lace and the second its state, 1 for loose and 2
    // for tied. The order follows the names given to Looks above.
    level->sholace1_1 = laces1[0];
    level->sholace1_2 = laces1[1];
    level->sholace2_1 = laces2[0];
    level->sholace2_2 = laces2[1];
    level->exp = exp;
    level->girl2 = done;
}

}  // namespace

// The solution finds elements by the picture names given in the builder, so renaming one there
// means changing the script here as well.
void RegisterFitness8(SceneRegistry& registry) {
    registry.Register("Fitness8", BuildFitness8);
    // The laces first; each speed-up once her face has eased at the pace before.
    content::RegisterSolution("Fitness8",
                              "tap Lace1\n"
                              "tap Lace2\n"
                              "tap SpeedButton\n"
                              "waitfor RunnerFace\n"
                              "tap SpeedButton\n"
                              "waitfor RunnerFace\n"
                              "tap SpeedButton\n");
}

}  // namespace stories
