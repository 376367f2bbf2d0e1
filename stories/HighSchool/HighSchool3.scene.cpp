// The bus stop: Jack stands barefoot on the pavement at the left, his two roller skates lie in
// front of him, and the school bus idles at the right with its door open, about to leave.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchool3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Lays out the pictures and hands their references to the level component. The drag and swipe
// listeners are added later by HighSchool3::Start, which reads these references, so they must be
// set before it runs.
void BuildHighSchool3() {
    LevelScreen s = BeginLevel("highschool3_busstop");
    GameObject* bus = Picture(s.root, "Bus", {330, 0}, {620, 760}, false);
    auto* engineSound = bus->AddComponent<AudioSource>();
    engineSound->clip = Sound("highschool3_bus_engine", 4.0f);
    engineSound->loop = true;
    // A child of the bus, so the boarding point moves along with it during the 30 s drive.
    GameObject* door = Group(bus->transform(), "BusDoor", {-200, -120}, {10, 10});
    GameObject* jack = Picture(s.root, "Jack", {-360, -300}, {260, 620});
    GameObject* skated = Group(s.root, "JackSkatedUp", {-260, -300}, {10, 10});
    GameObject* jack2 = Picture(s.root, "JackOnBus", {0, 0}, {200, 300}, false);
    jack2->SetActive(false);

    auto* level = s.level->AddComponent<game::HighSchool3>();
    // Feet and worn skates hang on Jack and follow him when he slides. Both lists are filled in
    // the same pass because the level pairs them by index: hiding foot[0] shows footRollers[0].
    const float footX[] = {-60, 60};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* bare = Picture(jack->transform(), "Foot" + n, {footX[i], -280}, {100, 70}, false);
        GameObject* skate = Picture(jack->transform(), "FootRoller" + n, {footX[i], -290}, {120, 100}, false);
        skate->SetActive(false);
        level->foot.emplace_back(bare->transform());
        level->footRollers.emplace_back(skate);
    }
    const Vector2 rollerAt[] = {{-420, -800}, {-120, -820}};
    // The loose skates sit on the root instead, so they stay on the ground when Jack moves.
    for (int i = 0; i < 2; ++i) {
        GameObject* roller = Picture(s.root, "Roller" + std::to_string(i + 1), rollerAt[i], {130, 100});
        level->rollers.emplace_back(Draggable(roller));
    }
    // A push to the right sends him off.
    level->jack = Swipes(jack, -45.0f, 45.0f, 150.0f);

    level->yerlesme = Sound("highschool3_yerlesme", 0.6f);
    level->paten = Sound("highschool3_skate", 0.8f);
    level->otobusHizli = Sound("highschool3_bus_off", 2.0f);
    level->jackYes = Sound("highschool3_jack_yes", 0.8f);
    level->jack2 = jack2;
    level->bus = bus->transform();
    level->jackPosition2 = skated->transform();
    level->jackPosition3 = door->transform();
}

}  // namespace

void RegisterHighSchool3(SceneRegistry& registry) {
    registry.Register("HighSchool3", BuildHighSchool3);
    // The 0.9 s wait lets Jack's 0.8 s slide finish after the second skate. The swipe then takes
    // him to the door, and JackOnBus turns active when that move completes.
    content::RegisterSolution("HighSchool3",
                              "drag Roller1 Foot1\n"
                              "drag Roller2 Foot2\n"
                              "wait 0.9\n"
                              "swipe Jack right 250\n"
                              "waitfor JackOnBus\n");
}

}  // namespace stories
