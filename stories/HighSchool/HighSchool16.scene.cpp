// The maths class: three shapes stand in a row on the board, Jack and Megan at their desks
// below; under the board three square outlines wait for the three squares on the teacher's desk.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchool16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool16() {
    LevelScreen s = BeginLevel("highschool16_classroom");
    Picture(s.root, "Board", {0, 480}, {1000, 560}, false);
    auto* level = s.level->AddComponent<game::HighSchool16>();
    const char* shapeNames[] = {"Shape1", "Shape2", "Shape3"};
    Ref<game::DraggableItem>* shapeFields[] = {&level->shape1, &level->shape2, &level->shape3};
    for (int i = 0; i < 3; ++i)
        *shapeFields[i] = Draggable(Picture(s.root, shapeNames[i], {-300.0f + 300.0f * static_cast<float>(i), 480}, {200, 200}));

    Picture(s.root, "Jack", {-300, -250}, {300, 500}, false);
    Picture(s.root, "Megan", {300, -250}, {300, 500}, false);
    for (int i = 0; i < 2; ++i) {
        GameObject* balloon =
            Picture(s.root, "SpeechBalloon" + std::to_string(i + 1), {i == 0 ? -200.0f : 200.0f, 50}, {260, 160}, false);
        balloon->SetActive(false);
        level->speechBaloons.emplace_back(balloon);
    }
    Ref<game::DraggableItem>* squareFields[] = {&level->sq1, &level->sq2, &level->sq3};
    for (int i = 0; i < 3; ++i) {
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        level->shapes.emplace_back(Picture(s.root, "Outline" + std::to_string(i + 1), {x, 160}, {150, 150}, false)->transform());
        game::DraggableItem* square = Draggable(Picture(s.root, "Square" + std::to_string(i + 1), {x, -640}, {140, 140}));
        square->SetEnabled(false);
        *squareFields[i] = square;
    }

    level->kayma = Sound("highschool16_kayma", 0.4f);
    level->isikYansima = Sound("highschool16_isik_yansima", 0.8f);
    level->yerlesme = Sound("highschool16_yerlesme", 0.4f);
}

}  // namespace

void RegisterHighSchool16(SceneRegistry& registry) {
    registry.Register("HighSchool16", BuildHighSchool16);
    // From left to right the board must read: the second shape, the third, the first.
    content::RegisterSolution("HighSchool16",
                              "drag Shape1 Shape3\n"
                              "drag Shape3 Shape2\n"
                              "waitfor SpeechBalloon1\n"
                              "drag Square1 Outline1\n"
                              "drag Square2 Outline2\n"
                              "drag Square3 Outline3\n");
}

}  // namespace stories
