// A shared cell: the reader on the top bunk at the left wants his book, the lifter on the bench
// at the right wants his barbell; the book, the loose bar and two weights lie on the floor, and
// a rusty bar of the window can be snapped off for nothing. Weights go on the loose bar's ends
// or on the placed bar's ends.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The picture of a weight at one end of a bar, hidden until one is put there, and the area
// that takes it.
Ref<GameObject> Prison4WeightSlot(Transform* bar, const std::string& picture, const std::string& zone, float x) {
    GameObject* weight = Picture(bar, picture, {x, 0}, {110, 150}, false);
    weight->SetActive(false);
    Zone(bar, zone, {x, 0}, {130, 180});
    return weight;
}

void BuildPrison4() {
    LevelScreen s = BeginLevel("prison4_cell");
    GameObject* window = Picture(s.root, "Window", {0, 760}, {360, 240}, false);
    GameObject* bar1 = Picture(window->transform(), "Bar1", {0, 0}, {40, 240});
    GameObject* bar2 = Picture(window->transform(), "Bar2", {0, -60}, {40, 120}, false);
    bar2->SetActive(false);
    std::vector<Ref<GameObject>> black = Looks(s.root, {"BlackM1", "BlackM2"}, {-270, 380}, {380, 420});
    GameObject* bookSnapped = Target(s.root, "bookSnapped", {-210, 330}, {170, 130});
    bookSnapped->GetComponent<Image>()->SetEnabled(false);
    std::vector<Ref<GameObject>> white = Looks(s.root, {"WhiteM1", "WhiteM2"}, {270, 120}, {420, 300});
    Zone(s.root, "barTrig", {270, 330}, {220, 120});
    GameObject* white2 = Picture(s.root, "White2", {270, 330}, {500, 50}, false);
    white2->SetActive(false);
    Ref<GameObject> onBar1 = Prison4WeightSlot(white2->transform(), "WeightOnBar1", "wheelTrig1", -215);
    Ref<GameObject> onBar2 = Prison4WeightSlot(white2->transform(), "WeightOnBar2", "wheelTrig2", 215);
    std::vector<Ref<GameObject>> andy = Looks(s.root, {"AndyM1", "AndyM2"}, {-330, -150}, {260, 460});

    GameObject* horBar = Picture(s.root, "HorBar", {150, -420}, {500, 50});
    Draggable(horBar);
    Ref<GameObject> onLoose1 = Prison4WeightSlot(horBar->transform(), "WeightOnLooseBar1", "wheelTrig1_2", -215);
    Ref<GameObject> onLoose2 = Prison4WeightSlot(horBar->transform(), "WeightOnLooseBar2", "wheelTrig2_2", 215);
    GameObject* book = Picture(s.root, "Book", {-330, -700}, {150, 110});
    Draggable(book);
    GameObject* wheel1 = Picture(s.root, "Wheel1", {80, -720}, {130, 170});
    Draggable(wheel1);
    GameObject* wheel2 = Picture(s.root, "Wheel2", {300, -720}, {130, 170});
    Draggable(wheel2);

    auto* level = s.level->AddComponent<game::Prison4>();
    level->breakAudio = Sound("prison4_break", 0.6f);
    level->bar1 = bar1->AddComponent<game::ButtonExtended>();
    level->bar2 = bar2;
    level->book = Emitter(book);
    level->bookSnapped = bookSnapped;
    level->blackM1 = black[0];
    level->blackM2 = black[1];
    level->horBar = Emitter(horBar);
    level->white2 = white2;
    level->wheel1 = Emitter(wheel1);
    level->wheel2 = Emitter(wheel2);
    level->wheelSnapped1 = {onBar1};
    level->wheelSnapped2 = {onBar2};
    level->wheelSnapped1_2 = {onLoose1};
    level->wheelSnapped2_2 = {onLoose2};
    level->whiteM1 = white[0];
    level->whiteM2 = white[1];
    level->andyM1 = andy[0];
    level->andyM2 = andy[1];
}

}  // namespace

void RegisterPrison4(SceneRegistry& registry) {
    registry.Register("Prison4", BuildPrison4);
    // The book to the reader; the bar over the lifter, then a weight on each end of it.
    content::RegisterSolution("Prison4",
                              "drag Book bookSnapped\n"
                              "drag HorBar barTrig\n"
                              "waitfor White2\n"
                              "drag Wheel1 wheelTrig1\n"
                              "drag Wheel2 wheelTrig2\n");
}

}  // namespace stories
