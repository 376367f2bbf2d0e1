// The school's main stairs: Jack waits at the top of the banister on the left, a student sits
// on the stairs below in the banister's way, and the hall lies at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool15.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool15() {
    LevelScreen s = BeginLevel("highschool15_stairs");
    Picture(s.root, "Banister", {100, -50}, {700, 1300}, false);
    auto* level = s.level->AddComponent<game::HighSchool15>();

    // The banister runs from its top at the left down to the hall at the bottom right; the
    // student sits half-way down it.
    Picture(s.root, "BanisterTop", {-150, 500}, {160, 160}, false);
    GameObject* sliding = Picture(s.root, "JackSliding", {-150, 500}, {220, 300}, false);
    GameObject* scared = Picture(sliding->transform(), "JackScaredFace", {0, 100}, {120, 120}, false);
    scared->SetActive(false);
    sliding->SetActive(false);
    level->jackSlidingT1 = Group(s.root, "SlideMeetsStudent", {50, 60})->transform();
    level->jackSlidingT2 = Group(s.root, "SlideEnd", {350, -600})->transform();
    GameObject* after = Picture(s.root, "JackInHall", {350, -600}, {240, 360}, false);
    after->SetActive(false);

    GameObject* student = Picture(s.root, "Student", {100, -50}, {220, 280});
    GameObject* aside = Group(s.root, "StudentAside", {420, 200});
    aside->transform()->SetLocalEulerAngles({0, 0, 30});
    // The free banister glows once the student has gone.
    auto* clear = s.level->AddComponent<game::highschool::GoneCue>();
    clear->watched = student;
    clear->cue = Picture(s.root, "BanisterFree", {100, -50}, {120, 120}, false);
    clear->cue->SetActive(false);

    GameObject* jack = Picture(s.root, "Jack", {-380, 650}, {220, 340});
    level->jack = Draggable(jack);
    level->jack->autoResetDur = 0.5f;

    level->student = student->AddComponent<game::ButtonExtended>();
    Ref<game::HighSchool15> self = level;
    level->student->onPress.AddListener([self] {
        if (self) self->StudentPressed();
    });
    level->studentTP = aside->transform();
    level->jackSliding = sliding->transform();
    level->jackSlidingScaredFace = scared;
    level->jackAfter = after;

    level->kaydirak = Sound("highschool15_kaydirak", 1.5f);
    level->yerlesme = Sound("highschool15_yerlesme", 0.5f);
    level->kaybolma = Sound("highschool15_kaybolma", 0.8f);
    level->carpma = Sound("highschool15_carpma", 0.8f);
}

}  // namespace

void RegisterHighSchool15(SceneRegistry& registry) {
    registry.Register("HighSchool15", BuildHighSchool15);
    content::RegisterSolution("HighSchool15",
                              "tap Student\n"
                              "waitfor BanisterFree\n"
                              "drag Jack BanisterTop\n");
}

}  // namespace stories
