// The school's noticeboard: Lee's big question card in the middle with three empty hearts,
// Lee on the left, Megan on the right, and a heart to drag at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates14.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

void BuildPromDates14() {
    LevelScreen s = BeginLevel("promdates14_noticeboard");
    auto* level = s.level->AddComponent<game::PromDates14>();
    GameObject* question = Picture(s.root, "Question", {0, 450}, {760, 460}, false);
    level->questionEmitter = Emitter(question);
    Image* hearts[3];
    for (int i = 0; i < 3; ++i) {
        hearts[i] = Picture(s.root, "Heart" + std::to_string(i + 1), {-220.0f + 220.0f * static_cast<float>(i), 330},
                            {130, 120}, false)
                        ->GetComponent<Image>();
        hearts[i]->SetEnabled(false);
    }
    level->heart1 = hearts[0], level->heart2 = hearts[1], level->heart3 = hearts[2];
    auto lee = Looks(s.root, {"LeeIdle", "LeeHappy"}, {-300, -250}, {300, 640});
    auto megan = Looks(s.root, {"MeganIdle", "MeganHappy"}, {300, -250}, {300, 640});
    level->leeIdle = lee[0], level->leeHappy = lee[1], level->meganIdle = megan[0], level->meganHappy = megan[1];
    // One heart to drag at a time, all three in the same place.
    GameObject* drag[3];
    for (int i = 0; i < 3; ++i) {
        drag[i] = Picture(s.root, "draggableHeart", {0, -760}, {150, 140});
        Hitbox(drag[i]);
        Draggable(drag[i]);
        if (i > 0) drag[i]->SetActive(false);
    }
    level->draggableHeart1 = drag[0], level->draggableHeart2 = drag[1], level->draggableHeart3 = drag[2];
}

}  // namespace

void RegisterPromDates14(SceneRegistry& registry) {
    registry.Register("PromDates14", BuildPromDates14);
    content::RegisterSolution("PromDates14",
                              "drag draggableHeart Question\n"
                              "drag draggableHeart Question\n"
                              "drag draggableHeart Question\n");
}

}  // namespace stories
