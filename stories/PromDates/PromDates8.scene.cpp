// A dull party in the gym: Megan and Regina stand at the top, a tiny punch bowl on the table in
// the middle with a bottle ready to pour over it, four bottles of water on a shelf at the top,
// and three guests standing about at the bottom with the floor below them.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates8.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates8() {
    LevelScreen s = BeginLevel("promdates8_party");
    auto* level = s.level->AddComponent<game::PromDates8>();

    level->water = Picture(s.root, "Water", {0, -1300}, {1080, 900}, false)->transform();
    level->waterTarget1 = Group(s.root, "WaterTarget1", {0, -1150})->transform();
    level->waterTarget2 = Group(s.root, "WaterTarget2", {0, -1000})->transform();
    level->waterTarget3 = Group(s.root, "WaterTarget3", {0, -600})->transform();

    level->reginaNormal = Part(s.root, "ReginaNormal", {330, 460}, {220, 420}, true);
    level->reginaHappy = Part(s.root, "ReginaHappy", {330, 460}, {220, 420}, false);
    GameObject* megan = Picture(s.root, "Megan", {-330, 460}, {220, 420}, false);
    level->meganNormal = Look(megan->transform(), "MeganNormal", {0, 150}, {100, 100}, true);
    level->meganHappy = Look(megan->transform(), "MeganHappy", {0, 150}, {100, 100}, false);

    Picture(s.root, "Table", {0, -40}, {520, 120}, false);
    // Too small for a party until it is pinched to full size.
    GameObject* bowl = Picture(s.root, "Bowl", {0, 60}, {300, 160});
    bowl->transform()->SetLocalScale({0.7f, 0.7f, 1.0f});
    level->pinchableBowl = bowl->AddComponent<game::PinchableItem>();
    level->bowlEmitter = Emitter(bowl);
    level->fillingBottle = Part(s.root, "FillingBottle", {-80, 260}, {80, 200}, false)->transform();
    GameObject* drop = Picture(s.root, "WaterDrop", {0, 170}, {40, 120}, false);
    level->waterDrop = drop->AddComponent<CanvasGroup>();
    level->waterDrop->SetAlpha(0.0f);

    Picture(s.root, "Shelf", {0, 720}, {560, 40}, false);
    for (const float x : {-180.0f, -60.0f, 60.0f, 180.0f}) {
        // A bottle the bowl does not take goes back to the shelf.
        game::DraggableItem* bottle = Draggable(Hitbox(Picture(s.root, "water", {x, 800}, {80, 160})));
        bottle->autoResetPosOnRelease = true;
    }

    GameObject* end = Group(s.root, "EndGameParent", {}, {kWidth, kHeight});
    level->endGameParent = end;
    struct Guest {
        const char* name;
        const char* happy;
        const char* target;
        const char* wave;
        float x, y, tx, ty;
    };
    const Guest guests[] = {{"Brown", "BrownHappy", "BrownHappyTarget", "Wave1", -330, -560, -260, -200},
                            {"Yellow", "YellowHappy", "YellowHappyTarget", "Wave2", 0, -620, 40, -260},
                            {"Boy1", "Boy1Happy", "Boy1HappyTarget", "Wave3", 330, -560, 300, -160}};
    Ref<GameObject>* fields[][4] = {{&level->brown, &level->brownHappy, &level->brownHappyTarget, &level->wave1},
                                    {&level->yellow, &level->yellowHappy, &level->yellowHappyTarget, &level->wave2},
                                    {&level->boy1, &level->boy1Happy, &level->boy1HappyTarget, &level->wave3}};
    for (int i = 0; i < 3; ++i) {
        const Guest& g = guests[i];
        *fields[i][0] = Part(s.root, g.name, {g.x, g.y}, {200, 380}, true);
        GameObject* happy = Part(s.root, g.happy, {g.x, g.y}, {200, 380}, false);
        *fields[i][1] = happy;
        *fields[i][2] = Group(s.root, g.target, {g.tx, g.ty});
        *fields[i][3] = Part(happy->transform(), g.wave, {0, -200}, {300, 90}, false);
    }

    level->appear = Sound("promdates8_appear", 0.6f);
    level->pantolon_cikma = Sound("promdates8_pantolon_cikma", 0.6f);
    level->pour_water = Sound("promdates8_pour_water", 1.0f);
    level->jack_yes = Sound("promdates8_jack_yes", 0.9f);
    level->megan_laugh = Sound("promdates8_megan_laugh", 1.2f);
    level->megan_laugh2 = Sound("promdates8_megan_laugh2", 1.0f);
}

}  // namespace

void RegisterPromDates8(SceneRegistry& registry) {
    registry.Register("PromDates8", BuildPromDates8);
    // The bowl bigger; then bottle after bottle, each taken once the last pour is done.
    content::RegisterSolution("PromDates8",
                              "pinch Bowl 100 300\n"
                              "while PromDates8\n"
                              "drag water Bowl\n"
                              "wait 0.3\n"
                              "end\n");
}

}  // namespace stories
