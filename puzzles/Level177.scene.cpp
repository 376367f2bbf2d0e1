// A door plate with the number 1 and two empty places; two loose sevens and a bin on the floor.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level177.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel177() {
    LevelScreen s = BeginLevel("level177_door");
    auto* level = s.level->AddComponent<game::Level177>();
    Picture(s.root, "Plate", {0, 500}, {800, 300}, false);
    Label(s.root, "One", {-220, 500}, {160, 220}, "1")->GetComponent<Text>()->SetFontSize(180);
    for (int i = 0; i < 2; ++i)
        Target(s.root, "Gap" + std::to_string(i + 1), {20.0f + 220.0f * i, 500.0f}, {160, 220})->SetTag("Player");
    Target(s.root, "Bin", {300, -600}, {260, 320});
    const Vector2 loose[2] = {{-300, -350}, {0, -150}};
    for (int i = 0; i < 2; ++i) {
        GameObject* seven = Label(s.root, "Seven" + std::to_string(i + 1), loose[i], {160, 220}, "7");
        auto* text = seven->GetComponent<Text>();
        text->SetFontSize(180);
        text->raycastTarget = true;  // the finger takes it by its text
        Draggable(seven);
        level->ones.push_back(Emitter(seven));
    }
}

}  // namespace

void RegisterLevel177(SceneRegistry& registry) {
    registry.Register("Level177", BuildLevel177);
    content::RegisterSolution("Level177", "drag Seven1 Gap1\ndrag Seven2 Gap2\n");
}

}  // namespace stories
