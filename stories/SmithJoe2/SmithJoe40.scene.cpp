// The portal. Eddie stands before it at the top with his gun; four bulbs on a rail below him
// drive its machine; Smith and Joe are at the bottom. He fires at Smith and Joe in turn (a red
// dot shows whom he aims at); a bullet that meets a bulb switches it on to its next colour. Red,
// blue, red and off, from the left, close the portal.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe40.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe40() {
    LevelScreen s = BeginLevel("smithjoe40_portal");
    Transform* root = s.level->transform();
    GameObject* portal = Picture(root, "Portal", {0, 420}, {600, 600}, false);
    GameObject* sparks = Picture(root, "PortalSparks", {0, 420}, {700, 700}, false);
    GameObject* eddie = Picture(root, "Eddie", {0, 700}, {300, 400}, false);
    eddie->rectTransform()->SetLocalScale({0.43371f, 0.43371f, 1});
    GameObject* muzzle = Group(root, "Muzzle", {0, 600});
    auto* level = s.level->AddComponent<game::SmithJoe40>();
    level->bulbSprites = {Sprite::Named("BulbOff", 80, 80), Sprite::Named("BulbRed", 80, 80),
                          Sprite::Named("BulbBlue", 80, 80)};
    // The bulbs sit on the lines from the muzzle to the four spots at the bottom.
    const float bulbX[] = {-290, -100, 100, 290};
    for (int i = 0; i < 4; ++i) {
        GameObject* bulb = Picture(root, "Bulb" + std::to_string(i + 1), {bulbX[i], -100}, {80, 80}, false);
        bulb->GetComponent<Image>()->SetSprite(level->bulbSprites[0]);
        Emitter(bulb);
        level->bulbs.emplace_back(bulb->GetComponent<Image>());
        Group(root, "BehindBulb" + std::to_string(i + 1), {bulbX[i] * 1100.0f / 700.0f, -500});
    }
    auto hero = [&](const char* name, Vector2 at) {
        GameObject* body = Picture(root, name, at, {120, 220});
        Emitter(body);
        Draggable(body);
        GameObject* dot = Picture(body->transform(), std::string(name) + "Targeted", {0, 40}, {30, 30}, false);
        return std::pair{body->rectTransform(), dot};
    };
    auto [smith, smithDot] = hero("Smith", {-420, -820});
    auto [joe, joeDot] = hero("Joe", {420, -820});
    level->eddie = eddie->transform();
    level->bulletPrefab = Prefab("bullet", [] { return Hitbox(Picture(nullptr, "bullet", {}, {30, 12}, false)); });
    level->bulletPos = muzzle->rectTransform();
    level->bulletSpeed = 800.0f;
    level->smith = smith;
    level->joe = joe;
    level->stuffToDisable = {sparks, eddie};
    for (int i = 0; i < 3; ++i) {
        GameObject* blast = Picture(root, "Blast" + std::to_string(i + 1), {-200.0f + 200.0f * i, 420}, {300, 300}, false);
        blast->SetActive(false);
        level->exps.emplace_back(blast);
    }
    level->portal = portal->rectTransform();
    level->electricAudio = Sound("smithjoe40_electric", 1.5f);
    level->bulletAudio = Sound("smithjoe40_shot", 0.3f);
    level->dieAudio = Sound("smithjoe40_die", 0.8f);
    level->disappearAudio = Sound("smithjoe40_portal_closes", 1.4f);
    for (auto [dot, aimed] : {std::pair{smithDot, true}, std::pair{joeDot, false}}) {
        auto* mark = s.level->AddComponent<game::smithjoe::ShownWhile>();
        mark->mark = dot;
        dot->SetActive(false);
        const bool atSmith = aimed;
        mark->condition = [level, atSmith] { return !level->over && level->isSmithTargeted == atSmith; };
    }
}

}  // namespace

void RegisterSmithJoe40(SceneRegistry& registry) {
    registry.Register("SmithJoe220", BuildSmithJoe40);
    // Smith behind the second bulb for both his shots; Joe behind the first for his first shot,
    // then, once it is fired, behind the third.
    content::RegisterSolution("SmithJoe220",
                              "drag Smith BehindBulb2\ndrag Joe BehindBulb1\nwaitfor JoeTargeted\nwaitfor SmithTargeted\n"
                              "drag Joe BehindBulb3\n");
}

}  // namespace stories
