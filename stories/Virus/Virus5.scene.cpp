// Under the microscope: four numbered viruses float in a drop of blood, and a small antidote
// drop waits at the bottom. Fed on them in the order of their numbers it grows big enough for
// the last.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "stories/Virus/Virus5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus5() {
    LevelScreen s = BeginLevel("virus5_microscope");
    Picture(s.root, "Lens", {0, 0}, {1040, 1040}, false);
    auto* level = s.level->AddComponent<game::Virus5>();
    // Far enough apart that the antidote, fed in order, meets none on its way to the next.
    const Vector2 at[] = {{-300, -350}, {300, -250}, {300, 350}, {-300, 550}};
    for (int k = 1; k <= 4; ++k) {
        GameObject* virus = Target(s.root, "virus" + std::to_string(k), at[k - 1], {180, 180});
        Label(virus->transform(), "Number" + std::to_string(k), {0, 0}, {80, 80}, std::to_string(k));
        level->microbes.push_back(virus->rectTransform());
    }
    GameObject* antidote = Picture(s.root, "Antidote", {0, -700}, {250, 250});
    antidote->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
    Draggable(antidote);
    level->antidote = Emitter(antidote);
    level->eatAudio = Sound("virus5_eat", 0.5f);
}

}  // namespace

void RegisterVirus5(SceneRegistry& registry) {
    registry.Register("Virus5", BuildVirus5);
    content::RegisterSolution("Virus5",
                              "drag Antidote virus1\n"
                              "drag Antidote virus2\n"
                              "drag Antidote virus3\n"
                              "drag Antidote virus4\n");
}

}  // namespace stories
