// Bigzorbel's laser room. Three robots stand along the top wall with their lasers aimed down at
// Joe; Bigzorbel sinks through the trapdoor and the lid slides over it. In between stand three
// arms on pivots: each turned into its socket (the second one only half way) shorts its robot
// before the lasers fire.
#include <cmath>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel27.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel27() {
    LevelScreen s = BeginLevel("bigzorbel27_laser_room");
    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel27>();
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Robot" + std::to_string(i + 1);
        const float x = -340.0f + 340.0f * i;
        auto looks = Looks(s.root, {n, n + "Off"}, {x, 620}, {220, 300});
        level->robots.push_back(looks[0]);
        level->robotsOff.push_back(looks[1]);
        GameObject* laser = Picture(s.root, "Laser" + std::to_string(i + 1), {x, -80}, {24, 1100}, false);
        laser->SetActive(false);
        level->lasers.push_back(laser);
    }
    GameObject* blast = Picture(s.root, "RobotsExplosion", {0, 620}, {1000, 360}, false);
    blast->SetActive(false);

    // The arms stand up from their pivots; each socket waits where its arm's top is once turned.
    struct ArmPlace {
        float x, target;  // the pivot's x, the socket's angle
    };
    const ArmPlace places[] = {{-340, -90}, {0, -45}, {340, 90}};
    Ref<game::ButtonExtended> arms[3];
    Ref<game::TriggerEmitter> sockets[3];
    for (int i = 0; i < 3; ++i) {
        const float y = 150.0f;
        const std::string n = std::to_string(i + 1);
        GameObject* arm = Picture(s.root, "arm" + n, {places[i].x, y}, {60, 200});
        arm->rectTransform()->SetPivot({0.5f, 0.0f});
        arms[i] = arm->AddComponent<game::ButtonExtended>();
        auto* turn = arm->AddComponent<game::RotateableItem>();
        turn->clampAngle = true;
        turn->angleMin = -100.0f;
        turn->angleMax = 100.0f;
        Hitbox(arm);
        const float rad = places[i].target * 3.14159265f / 180.0f;
        GameObject* socket = Picture(s.root, "ArmTrig" + n, {places[i].x - 150.0f * std::sin(rad), y + 150.0f * std::cos(rad)}, {60, 60}, false);
        sockets[i] = Emitter(socket);
    }

    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {0, -280}, {220, 380}, false);
    GameObject* hole = Picture(s.root, "Hole", {0, -470}, {300, 80}, false);
    GameObject* lid = Picture(s.root, "Lid", {400, -470}, {300, 80}, false);
    GameObject* joe = Picture(s.root, "Joe", {-330, -700}, {240, 440}, false);
    GameObject* hit = Picture(s.root, "JoeExplosion", {-330, -640}, {360, 360}, false);
    hit->SetActive(false);

    level->bigzorbel = bigzorbel;
    level->lid = lid;
    level->hole = hole;
    level->joeExp = hit;
    level->joe = joe;
    level->armTrig1 = sockets[0];
    level->armTrig2 = sockets[1];
    level->armTrig3 = sockets[2];
    level->robotExp = blast;
    level->arm1 = arms[0];
    level->arm2 = arms[1];
    level->arm3 = arms[2];
    level->disappear = Sound("bigzorbel_disappear", 0.8f);
    level->tasiDondurme = Sound("bigzorbel_lid_slide", 0.5f);
    level->bettyIsinlanirken = Sound("bigzorbel_lasers_on", 0.8f);
    level->dogsFight = Sound("bigzorbel_fight", 1.5f);
    level->metalDondurme = Sound("bigzorbel_metal_turn", 0.3f);
    level->bombaPatlama = Sound("bigzorbel_explosion", 1.2f);
}

}  // namespace

void RegisterSmithJoeBigzorbel27(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel27", BuildSmithJoeBigzorbel27);
    // Each arm's top dragged round to its socket, before the lasers come on.
    content::RegisterSolution("SmithJoeBigzorbel27",
                              "drag arm1 ArmTrig1 0.4\ndrag arm2 ArmTrig2 0.4\ndrag arm3 ArmTrig3 0.4\n");
}

}  // namespace stories
