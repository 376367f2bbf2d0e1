// Under the microscope: a round virus in the middle of the screen with six arms around it, and
// six antidote capsules in a tray at the bottom. The ring where each arm grows out of the body is
// where a capsule can be laid.
#include <cmath>
#include <numbers>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Virus/Virus10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildVirus10() {
    LevelScreen s = BeginLevel("virus10_microscope");
    Transform* level = s.level->transform();
    const Vector2 centre{0, 200};
    auto* l = s.level->AddComponent<game::Virus10>();
    for (int i = 0; i < 6; ++i) {
        const float degrees = 60.0f * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const Vector2 out{std::cos(radians), std::sin(radians)};
        const std::string n = std::to_string(i + 1);
        // An arm points outwards (its right is away from the body) and tears off outwards.
        GameObject* arm = Group(level, "Arm" + n, centre + out * 300.0f, {230, 90});
        arm->rectTransform()->SetLocalEulerAngles({0, 0, degrees});
        Picture(arm->transform(), "Arm" + n + "Picture", {}, {230, 90});
        l->arms.emplace_back(Swipes(arm, degrees - 50.0f, degrees + 50.0f, 80.0f));
        GameObject* place = Group(level, "Place" + n, centre + out * 175.0f, {110, 110});
        l->armTriggers.emplace_back(Emitter(place));
    }
    GameObject* body = Picture(level, "VirusBody", centre, {380, 380}, false);
    l->body = body->GetComponent<Image>();
    Picture(level, "Tray", {0, -700}, {1000, 220}, false);
    for (int i = 0; i < 6; ++i) {
        GameObject* capsule = Hitbox(Picture(level, "antidote" + std::to_string(i + 1), {-400.0f + 160.0f * i, -700}, {100, 100}));
        Draggable(capsule);
    }
    l->armRipOffAudio = Sound("virus10_rip", 0.5f);
    l->dieAudio = Sound("virus10_die", 1.5f);
    l->scaredSprite = Sprite::Named("virus10_body_scared", 380, 380);
}

}  // namespace

void RegisterVirus10(SceneRegistry& registry) {
    registry.Register("Virus10", BuildVirus10);
    // Each arm torn off, and a capsule on its place before it grows back a second later.
    content::RegisterSolution("Virus10",
                              "swipe Arm1 right\ndrag antidote1 Place1\n"
                              "swipe Arm2 up\ndrag antidote2 Place2\n"
                              "swipe Arm3 up\ndrag antidote3 Place3\n"
                              "swipe Arm4 left\ndrag antidote4 Place4\n"
                              "swipe Arm5 down\ndrag antidote5 Place5\n"
                              "swipe Arm6 down\ndrag antidote6 Place6\n");
}

}  // namespace stories
