// The cell block's hall. Three cells stand side by side at the top, each with a prisoner behind
// its barred door; two guards pace the hall across the middle of the screen, and the exit door
// is at the bottom. A small lamp over each cell is the lookout's signal that its run is clear.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Prison/Prison15.h"
#include "stories/Prison/PrisonLamps.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison15() {
    LevelScreen s = BeginLevel("prison15_hall");
    auto* level = s.level->AddComponent<game::Prison15>();
    // Everything that changes its drawing order shares one parent.
    Transform* hall = Group(s.root, "Hall", {}, {kWidth, kHeight})->transform();
    const float cellX[] = {-330.0f, 0.0f, 330.0f};
    for (int k = 0; k < 3; ++k)
        level->guys.emplace_back(
            Picture(hall, "Prisoner" + std::to_string(k), {cellX[k], 450}, {150, 280}, false)->rectTransform());
    const Sprite shut = Sprite::Named("prison15_cell_shut", 240, 340);
    for (int k = 0; k < 3; ++k) {
        GameObject* cell = Picture(hall, "Cell" + std::to_string(k), {cellX[k], 450}, {240, 340});
        cell->GetComponent<Image>()->SetSprite(shut);
        level->jailDoors.emplace_back(cell->AddComponent<game::ButtonExtended>());
    }
    GameObject* exit = Picture(hall, "ExitDoor", {0, -720}, {300, 340}, false);
    const Sprite exitShut = Sprite::Named("prison15_exit_shut", 300, 340);
    exit->GetComponent<Image>()->SetSprite(exitShut);
    const Vector2 poses[] = {{-450, 0}, {0, 0}, {450, 0}, {0, 0}};
    int n = 0;
    for (Vector2 at : poses)
        level->poses.emplace_back(Group(hall, "Beat" + std::to_string(n++), at, {20, 20})->rectTransform());
    for (int i = 0; i < 2; ++i) {
        GameObject* cop = Picture(hall, "Guard" + std::to_string(i), {0, 0}, {160, 300}, false);
        // The first walks off to the left, the second to the right.
        if (i == 0) cop->transform()->SetLocalScale({-1, 1, 1});
        GameObject* sign = Picture(cop->transform(), "Alarm" + std::to_string(i), {0, 220}, {200, 110}, false);
        sign->transform()->SetLocalScale({0, 0, 0});
        level->cops.emplace_back(cop->rectTransform());
        level->copDisclaimer.emplace_back(sign->transform());
    }

    level->bigDoorCloseAudio = Sound("prison15_exit_close", 0.8f);
    level->bigDoorAudio = Sound("prison15_exit_open", 0.8f);
    level->moveAudio = Sound("prison15_run", 1.0f);
    level->doorOpenAudio = Sound("prison15_cell_door", 0.6f);
    level->jailDoorSprites = {shut, Sprite::Named("prison15_cell_open", 240, 340)};
    level->door = exit->GetComponent<Image>();
    level->doorSprites = {exitShut, Sprite::Named("prison15_exit_open", 300, 340)};
    level->guyTarget = Group(hall, "Way Out", {0, -720}, {20, 20})->rectTransform();
    level->copTarget = Group(hall, "InCell2", {330, 450}, {20, 20})->rectTransform();

    // The lookout's signals: the bait's run when a guard is about to turn from the right end of
    // the hall towards it, the others' runs while every guard on his beat is far from their way.
    Ref<game::Prison15> l = level;
    auto idle = [l] {
        if (!l || l->over) return false;
        for (bool running : l->isRunning)
            if (running) return false;
        return true;
    };
    auto onBeat = [l](const std::function<bool(float x, bool left)>& test) {
        bool all = true;
        for (int i = 0; i < static_cast<int>(l->cops.size()); ++i) {
            if (i == l->copInJail) continue;
            const RectTransform* cop = l->cops[static_cast<size_t>(i)].get();
            all = all && test(cop->anchoredPosition().x, cop->localScale().x < 0.0f);
        }
        return all;
    };
    auto ready = [l, idle](int k) {
        return idle() && l->guys[static_cast<size_t>(k)]->gameObject()->activeSelf() &&
               l->jailDoors[static_cast<size_t>(k)]->interactable;
    };
    prison::Lamp(s.level, s.root, "Signal2", {330, 660}, {50, 50}, [l, ready] {
        if (!ready(2)) return false;
        for (const Ref<RectTransform>& cop : l->cops)
            if (cop->anchoredPosition().x >= 380.0f && cop->localScale().x < 0.0f) return true;
        return false;
    });
    prison::Lamp(s.level, s.root, "Signal0", {-330, 660}, {50, 50}, [l, ready, onBeat] {
        return l && l->copInJail != -1 && ready(0) && onBeat([](float x, bool) { return x >= 250.0f; });
    });
    prison::Lamp(s.level, s.root, "Signal1", {0, 660}, {50, 50}, [l, ready, onBeat] {
        return l && l->copInJail != -1 && ready(1) && onBeat([](float x, bool) { return std::abs(x) >= 320.0f; });
    });
}

}  // namespace

void RegisterPrison15(SceneRegistry& registry) {
    registry.Register("Prison15", BuildPrison15);
    // The bait first, so one guard ends in the third cell; then the other two run while the
    // remaining guard is away from their way.
    content::RegisterSolution("Prison15",
                              "waitfor Signal2\n"
                              "tap Cell2\n"
                              "waitfor Signal0\n"
                              "tap Cell0\n"
                              "waitfor Signal1\n"
                              "tap Cell1\n");
}

}  // namespace stories
