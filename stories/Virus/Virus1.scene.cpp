// A pharmacy counter in the epidemic: one customer is served while three more crowd right behind
// her. Floor marks show where the waiting ones can stand at a safe distance; each customer is led
// away with a finger.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "stories/Virus/Virus1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus1() {
    LevelScreen s = BeginLevel("virus1_pharmacy");
    Picture(s.root, "Counter", {0, 650}, {900, 400}, false);
    Picture(s.root, "Pharmacist", {0, 700}, {220, 320}, false);
    // The marks on the floor for the waiting customers, well apart.
    const Vector2 marks[] = {{-300, -150}, {300, -150}, {0, -650}};
    for (int i = 0; i < 3; ++i) Picture(s.root, "FloorMark" + std::to_string(i + 2), marks[i], {200, 60}, false);
    auto* level = s.level->AddComponent<game::Virus1>();
    // At the phone's size, "apart" is a customer's width.
    level->minDist = 250.0f;
    const Vector2 at[] = {{0, 330}, {60, 220}, {-70, 120}, {20, -10}};
    for (int i = 0; i < 4; ++i) {
        GameObject* customer = Picture(s.root, "Customer" + std::to_string(i + 1), at[i], {180, 320});
        Draggable(customer);
        level->customers.push_back(customer->rectTransform());
    }
}

}  // namespace

void RegisterVirus1(SceneRegistry& registry) {
    registry.Register("Virus1", BuildVirus1);
    content::RegisterSolution("Virus1",
                              "drag Customer4 FloorMark4\n"
                              "drag Customer3 FloorMark3\n"
                              "drag Customer2 FloorMark2\n");
}

}  // namespace stories
