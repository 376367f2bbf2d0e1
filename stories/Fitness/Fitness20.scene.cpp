// Her kitchen after the workout. The fridge stands on the left, the blender on the counter at
// the bottom right, and the girl waits thirsty at the top right. Inside the fridge: strawberries,
// blackberries, milk and a banana, and a chocolate cake and a cola.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness20.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A fruit picture in the blender's jug, grown when it goes in.
Transform* Fitness20InJug(Transform* jug, const std::string& name, Vector2 at) {
    GameObject* go = Picture(jug, name, at, {110, 110}, false);
    go->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    return go->transform();
}

void BuildFitness20() {
    LevelScreen s = BeginLevel("fitness20_kitchen");
    auto* level = s.level->AddComponent<game::Fitness20>();
    auto girls = Looks(s.root, {"GirlThirsty", "GirlRefreshed"}, {300, 430}, {320, 760});
    Zone(s.root, "girlTrig", {200, 420}, {160, 200});
    Picture(s.root, "Counter", {260, -640}, {640, 300}, false);

    GameObject* jug = Picture(s.root, "Blender", {260, -360}, {220, 340});
    game::DraggableItem* carry = Draggable(jug);
    carry->SetEnabled(false);
    GameObject* smoothie = Picture(jug->transform(), "Smoothie", {0, 20}, {180, 240}, false);
    smoothie->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    GameObject* milkIn = Picture(jug->transform(), "MilkInJug", {0, -60}, {180, 100}, false);
    milkIn->SetActive(false);
    level->berry = Fitness20InJug(jug->transform(), "BerriesInJug", {-50, 40});
    level->blackBerry = Fitness20InJug(jug->transform(), "BlackBerriesInJug", {50, 40});
    level->banana = Fitness20InJug(jug->transform(), "BananaInJug", {0, 0});
    level->apple = Fitness20InJug(jug->transform(), "AppleInJug", {0, 90});

    GameObject* shut = Picture(s.root, "Fridge", {-270, 100}, {480, 1100});
    GameObject* open = Picture(s.root, "FridgeOpen", {-270, 100}, {480, 1100}, false);
    level->fridge2.emplace_back(open);
    struct Food {
        const char* name;
        Vector2 at;
    };
    const Food foods[] = {{"berry", {-380, 420}},  {"blackBerry", {-180, 420}}, {"milk", {-380, 80}},
                          {"banana", {-180, 80}}, {"cake", {-380, -260}},      {"cola", {-180, -260}}};
    for (const Food& food : foods) {
        GameObject* go = Hitbox(Picture(s.root, food.name, food.at, {150, 150}));
        Draggable(go)->autoResetPosOnRelease = true;
        go->SetActive(false);
        level->fridge2.emplace_back(go);
    }
    open->SetActive(false);

    level->juiceAudio = Sound("fitness20_slurp", 1.0f);
    level->mixerAudio = Sound("fitness20_mixer", 2.0f);
    level->snapAudio = Sound("fitness20_plop", 0.3f);
    level->fridgeAudio = Sound("fitness20_fridge", 0.6f);
    level->girl1 = girls[0];
    level->girl2 = girls[1];
    level->blender = Emitter(jug);
    level->blenderRT = jug->rectTransform();
    level->fridge = shut->AddComponent<game::ButtonExtended>();
    level->milk = milkIn;
    level->smoothie = smoothie->GetComponent<Image>();
}

}  // namespace

void RegisterFitness20(SceneRegistry& registry) {
    registry.Register("Fitness20", BuildFitness20);
    // The four healthy things in; the blender can be carried once it has mixed, and until then
    // the drag to her does nothing.
    content::RegisterSolution("Fitness20",
                              "tap Fridge\n"
                              "drag berry Blender\n"
                              "drag blackBerry Blender\n"
                              "drag milk Blender\n"
                              "drag banana Blender\n"
                              "while Fitness20\n"
                              "drag Blender girlTrig\n"
                              "wait 0.3\n"
                              "end\n");
}

}  // namespace stories
