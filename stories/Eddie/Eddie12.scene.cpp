// The school yard. Betty has jumped from the plane and falls from the top of the screen towards
// her shadow on the ground; the cheerleaders' pyramid stands at the bottom left, too far off and too
// low to catch her. Eddie waits on the left, the three pompoms lie on the bench on the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie12() {
    LevelScreen s = BeginLevel("eddie12_yard");
    GameObject* shadow = Picture(s.root, "BettyShadow", {150, -560}, {220, 60}, false);
    shadow->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    // The pyramid catches with the girl on its top; the people under her are only its picture.
    GameObject* pyramid = Picture(s.root, "Pyramid", {-50, -760}, {80, 80}, false);
    Picture(pyramid->transform(), "PyramidPeople", {0, -150}, {360, 300}, false);
    GameObject* caught = Picture(s.root, "PyramidBetty", {-50, -760}, {80, 80}, false);
    Picture(caught->transform(), "PyramidPeopleHolding", {0, -150}, {360, 300}, false);
    caught->SetActive(false);
    GameObject* eddie = Picture(s.root, "Eddie", {-360, 150}, {200, 320}, false);
    GameObject* betty = Hitbox(Picture(s.root, "betty", {150, 800}, {100, 240}, false));
    Picture(s.root, "Bench", {380, 100}, {220, 600}, false);

    auto* level = s.level->AddComponent<game::Eddie12>();
    game::DraggableItem* ponpons[3];
    const char* names[] = {"ponponRed", "ponponBlue", "ponponYellow"};
    for (int i = 0; i < 3; ++i) {
        GameObject* ponpon = Hitbox(Picture(s.root, names[i], {380, 300.0f - 200.0f * i}, {130, 130}));
        ponpons[i] = Draggable(ponpon);
        ponpons[i]->autoResetPosOnRelease = true;
    }
    level->chearleading = Sound("eddie12_cheer", 2.0f);
    level->bugAppear = Sound("eddie12_reach", 0.4f);
    level->yereInme = Sound("eddie12_land", 1.0f);
    level->dogsFight = Sound("eddie12_catch", 1.2f);
    level->bettyShadow = shadow->transform();
    level->betty = betty;
    level->eddie = Emitter(eddie);
    level->pyramid = Emitter(pyramid);
    level->pyramid2 = caught;
    level->ponponRed = ponpons[0];
    level->ponponBlue = ponpons[1];
    level->ponponYellow = ponpons[2];
}

}  // namespace

void RegisterEddie12(SceneRegistry& registry) {
    registry.Register("Eddie12", BuildEddie12);
    // Two steps right and one up put the pyramid under her shadow; the red pompom is back on the
    // bench before it is taken again.
    content::RegisterSolution("Eddie12",
                              "drag ponponRed Eddie\n"
                              "drag ponponYellow Eddie\n"
                              "wait 0.5\n"
                              "drag ponponRed Eddie\n"
                              "waitfor PyramidBetty\n");
}

}  // namespace stories
