// The school hall: the principal lectures the students at length under his speech cloud; the
// fire alarm hangs on the wall at the left under its blinking sign, and the exit is at the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/HighSchool/HighSchool18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool18() {
    LevelScreen s = BeginLevel("highschool18_hall");
    auto* level = s.level->AddComponent<game::HighSchool18>();
    auto* bell = s.level->AddComponent<AudioSource>();
    bell->clip = Sound("highschool18_alarm_bell", 3.0f);
    bell->playOnAwake = false;

    Picture(s.root, "Students", {0, -450}, {1000, 500}, false);
    GameObject* principal = Picture(s.root, "Principal", {150, 150}, {320, 700}, false);
    GameObject* cloud = Picture(s.root, "SpeechCloud", {150, 620}, {500, 300}, false);
    auto* talk = cloud->AddComponent<AudioSource>();
    talk->clip = Sound("highschool18_blah", 4.0f);
    talk->loop = true;
    GameObject* sign = Picture(s.root, "AlarmSign", {-380, 300}, {220, 120}, false);
    GameObject* alarm = Picture(s.root, "Alarm", {-380, 120}, {160, 200});
    Ref<game::HighSchool18> self = level;
    alarm->AddComponent<game::ButtonExtended>()->onPress.AddListener([self] {
        if (self) self->AlarmPressed();
    });

    level->principal = principal->transform();
    level->targetPos = Group(s.root, "Exit", {720, 150})->transform();
    level->sign = sign->transform();
    level->cloud = cloud->transform();
    level->prin = Sound("highschool18_prin", 1.0f);
}

}  // namespace

void RegisterHighSchool18(SceneRegistry& registry) {
    registry.Register("HighSchool18", BuildHighSchool18);
    content::RegisterSolution("HighSchool18", "tap Alarm\n");
}

}  // namespace stories
