// The diet starts today: the fridge at the left is full of food, the bin stands at the bottom
// right, and the girl at the right holds a cake high in her raised arm.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness10() {
    LevelScreen s = BeginLevel("fitness10_kitchen");
    auto* level = s.level->AddComponent<game::Fitness10>();
    GameObject* shut = Picture(s.root, "FridgeShut", {-260, 250}, {480, 1000});
    GameObject* open = Picture(s.root, "FridgeOpen", {-260, 250}, {480, 1000}, false);
    // Two shelves of food: the treats and the healthy ones mixed.
    struct Food {
        const char* name;
        Vector2 at;
    };
    const Food foods[] = {{"Burger", {-130, 300}}, {"healthApple", {0, 300}},  {"Donut", {130, 300}},
                          {"Soda", {-130, 0}},     {"healthCarrot", {0, 0}},   {"Fries", {130, 0}},
                          {"Candy", {-130, -300}}, {"healthBroccoli", {0, -300}}};
    for (const Food& f : foods) {
        GameObject* food = Hitbox(Picture(open->transform(), f.name, f.at, {110, 110}));
        level->allitems.push_back(Draggable(food));
    }
    open->SetActive(false);

    GameObject* bin = Picture(s.root, "Bin", {380, -700}, {220, 260});
    level->trash = Emitter(bin);

    GameObject* girl = Picture(s.root, "Girl", {300, -100}, {300, 700}, false);
    auto faces = Looks(girl->transform(), {"GirlFace", "GirlFaceSad"}, {0, 250}, {130, 130});
    // The arm turns about the shoulder; the cake sits in its hand.
    GameObject* arm = Picture(girl->transform(), "Arm", {-90, 170}, {60, 300});
    arm->rectTransform()->SetPivot({0.5f, 0.0f});
    auto* turn = arm->AddComponent<game::RotateableItem>();
    turn->Reset();
    GameObject* cake = Hitbox(Picture(arm->transform(), "Cake", {0, 320}, {160, 120}));
    game::DraggableItem* cakeDrag = Draggable(cake);
    cakeDrag->SetEnabled(false);
    level->allitems.push_back(cakeDrag);

    level->throwAudio = Sound("fitness10_throw", 0.5f);
    level->fridgeOpenAudio = Sound("fitness10_fridge", 0.6f);
    level->fridge1 = shut->AddComponent<game::ButtonExtended>();
    level->fridge2 = open;
    level->arm = turn;
    level->cake = cakeDrag;
    level->face1 = faces[0];
    level->face2 = faces[1];
}

}  // namespace

void RegisterFitness10(SceneRegistry& registry) {
    registry.Register("Fitness10", BuildFitness10);
    // The arm lowered a little (clockwise about the shoulder), then the six treats into the bin.
    content::RegisterSolution("Fitness10",
                              "tap FridgeShut\n"
                              "drag 750,1250 800,1170\n"
                              "drag Cake Bin\n"
                              "drag Burger Bin\n"
                              "drag Donut Bin\n"
                              "drag Soda Bin\n"
                              "drag Fries Bin\n"
                              "drag Candy Bin\n");
}

}  // namespace stories
