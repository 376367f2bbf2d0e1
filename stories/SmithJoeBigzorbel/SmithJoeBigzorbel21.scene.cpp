// Bigzorbel's ritual. Up the screen he holds three humans spellbound; on the floor three lines
// of a pattern glow, and at the bottom a stone lid covers a hole. With the lid slid off, each tap
// on the hole lets a zombie climb out; a zombie stood on each line breaks the spell.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel21.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel21() {
    LevelScreen s = BeginLevel("bigzorbel21_ritual");
    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {0, 620}, {260, 460}, false);
    GameObject* magic = Picture(s.root, "Magic", {0, 380}, {900, 200}, false);
    std::vector<Ref<GameObject>> humans[3];
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        humans[i] = Looks(s.root, {"Human" + n + "Spellbound", "Human" + n + "Free"}, {-340.0f + 340.0f * i, 200}, {200, 360});
    }
    // The lines lie apart, so a zombie carried to one crosses no other.
    std::vector<Ref<game::TriggerEmitter>> lines;
    std::vector<engine::Sprite> taken;
    const Vector2 lineAt[] = {{-380.0f, -300.0f}, {0.0f, -100.0f}, {380.0f, -300.0f}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        lines.emplace_back(Emitter(Picture(s.root, "Line" + n, lineAt[i], {220, 80}, false)));
        taken.push_back(Sprite::Named("bigzorbel21_line" + n + "_taken", 220, 80));
    }
    GameObject* hole = Picture(s.root, "Hole", {0, -760}, {360, 160});
    auto* holeButton = hole->AddComponent<game::ButtonExtended>();
    std::vector<Ref<game::DraggableItem>> zombies;
    for (int i = 0; i < 3; ++i) {
        GameObject* z = Picture(s.root, "zombi" + std::to_string(i + 1), {-150.0f + 150.0f * i, -560}, {150, 240});
        zombies.emplace_back(Draggable(z));
        Hitbox(z);
        z->SetActive(false);
    }
    GameObject* lid = Picture(s.root, "Lid", {0, -760}, {400, 180});
    auto* lidDrag = Draggable(lid);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel21>();
    level->hole = holeButton;
    level->zombis = zombies;
    level->lines = lines;
    level->lineSprites = taken;
    level->human1 = humans[0];
    level->human2 = humans[1];
    level->human3 = humans[2];
    level->bigzorbel = bigzorbel;
    level->magic = magic;
    level->lid = lidDrag;
    level->elektrik = Sound("bigzorbel_electric", 1.5f);
    level->tasiDondurme = Sound("bigzorbel_stone", 0.6f);
    level->kostebekDisari = Sound("bigzorbel_climb_out", 0.6f);
    level->disappear = Sound("bigzorbel_disappear", 0.6f);
    level->cheer = Sound("bigzorbel_cheer", 1.2f);
}

}  // namespace

void RegisterSmithJoeBigzorbel21(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel21", BuildSmithJoeBigzorbel21);
    // The lid slid aside, three zombies let out, one on each line.
    content::RegisterSolution("SmithJoeBigzorbel21",
                              "drag Lid 900,120\ntap Hole\ntap Hole\ntap Hole\n"
                              "drag zombi1 Line1\ndrag zombi2 Line2\ndrag zombi3 Line3\n");
}

}  // namespace stories
