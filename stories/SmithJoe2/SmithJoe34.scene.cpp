// A hall seen from above. The agent stands at the bottom with his gun; six soldiers close in on
// him from the sides and the boss walks down the middle, over the trapdoor. The trapdoor's button
// is at the bottom right; its lamp lights while someone heavy stands on the lid.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe34.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe34() {
    LevelScreen s = BeginLevel("smithjoe34_hall");
    Transform* root = s.level->transform();
    GameObject* lid = Picture(root, "TrapdoorLid", {0, -100}, {240, 180}, false);
    GameObject* hole = Group(root, "Trapdoor", {0, -100}, {220, 160});
    GameObject* lamp = Picture(root, "TrapdoorLamp", {400, -620}, {60, 60}, false);
    GameObject* agent = Picture(root, "Agent", {0, -650}, {140, 300}, false);
    GameObject* muzzle = Group(root, "Muzzle", {0, -480});
    GameObject* button = Picture(root, "LidButton", {400, -780}, {200, 140});

    auto* level = s.level->AddComponent<game::SmithJoe34>();
    // The nearest soldiers come first; the boss, slow and big, reaches the lid after them.
    const Vector2 soldiers[] = {{-420, -250}, {420, -250}, {-300, -50}, {300, -50}, {-450, 150}, {450, 150}};
    int i = 0;
    for (Vector2 at : soldiers) {
        GameObject* soldier = Hitbox(Picture(root, "enemy" + std::to_string(++i), at, {100, 160}));
        level->enemies.emplace_back(soldier->AddComponent<game::ButtonExtended>());
    }
    GameObject* boss = Hitbox(Group(root, "boss", {0, 700}, {200, 300}));
    GameObject* shaking = Picture(boss->transform(), "BossBody", {}, {200, 300});
    level->enemies.emplace_back(boss->AddComponent<game::ButtonExtended>());
    level->agent = Emitter(agent);
    level->bulletPrefab = PicturePrefab("Bullet", {24, 24});
    level->bulletPOs = muzzle->rectTransform();
    level->boss2 = shaking->rectTransform();
    level->hole = Emitter(hole);
    level->btn = button->AddComponent<game::ButtonExtended>();
    level->lid = lid->rectTransform();
    level->laughAudio = Sound("smithjoe34_laugh", 1.2f);
    level->bulletAudio = Sound("smithjoe34_shot", 0.3f);
    level->dieAyudio = Sound("smithjoe34_soldier_dies", 0.6f);
    level->lidOpenAudio = Sound("smithjoe34_lid", 0.5f);
    level->bossDieAudio = Sound("smithjoe34_boss_falls", 1.0f);
    auto* light = s.level->AddComponent<game::smithjoe::ShownWhile>();
    light->mark = lamp;
    lamp->SetActive(false);
    light->condition = [level] { return level->isBossOn; };
}

}  // namespace

void RegisterSmithJoe34(SceneRegistry& registry) {
    registry.Register("SmithJoe214", BuildSmithJoe34);
    // Every soldier shot, nearest first, then the lid opened under the boss.
    content::RegisterSolution("SmithJoe214",
                              "tap enemy1\ntap enemy2\ntap enemy3\ntap enemy4\ntap enemy5\ntap enemy6\n"
                              "waitfor TrapdoorLamp\ntap LidButton\n");
}

}  // namespace stories
