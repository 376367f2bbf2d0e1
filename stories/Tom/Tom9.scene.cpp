// Tom sleeps in his basket under the kitchen window; the smell of the fish on the stove is the
// picture that fills along with the slider of the stove's knob.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "stories/Tom/Tom9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom9() {
    LevelScreen s = BeginLevel("tom9_kitchen");
    Picture(s.root, "Stove", {300, 300}, {400, 360}, false);
    GameObject* smell = Picture(s.root, "Smell", {0, 150}, {700, 300}, false);
    smell->GetComponent<Image>()->SetFillAmount(0.0f);
    GameObject* asleep = Picture(s.root, "TomSleeping", {-260, -300}, {380, 260}, false);
    GameObject* awake = Picture(s.root, "TomAwake", {-260, -250}, {260, 380}, false);
    awake->SetActive(false);
    GameObject* knob = Picture(s.root, "SmellSlider", {0, -700}, {800, 90});
    auto* slider = knob->AddComponent<Slider>();
    // The stove hisses while the knob is held.
    auto* hiss = knob->AddComponent<EventTrigger>();

    auto* level = s.level->AddComponent<game::Tom9>();
    level->miyavAudio = Sound("tom9_meow", 0.7f);
    level->smellAudio = Sound("tom9_smell", 2.0f);
    level->slider = slider;
    level->image = smell->GetComponent<Image>();
    level->tomSleeling = asleep;
    level->tomAwake = awake;
    Ref<game::Tom9> self = level;
    hiss->AddListener(EventTriggerType::PointerDown, [self](PointerEventData*) {
        if (self) self->PlayAudio();
    });
    hiss->AddListener(EventTriggerType::PointerUp, [self](PointerEventData*) {
        if (self) self->StopAudio();
    });
}

}  // namespace

void RegisterTom9(SceneRegistry& registry) {
    registry.Register("Tom9", BuildTom9);
    content::RegisterSolution("Tom9", "drag 150,260 1000,260 0.8\n");
}

}  // namespace stories
