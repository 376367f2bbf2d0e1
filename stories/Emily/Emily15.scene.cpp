// The field below the farmyard, tied down with three ropes at its edges and spotted with nine
// patches of weeds. Emily waits on her tractor at the top; the field is pulled under her.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily15.h"
#include "stories/Emily/EmilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily15() {
    LevelScreen s = BeginLevel("emily15_field");
    auto* level = s.level->AddComponent<game::Emily15>();
    GameObject* field = Picture(s.root, "farm", {0, -200}, {900, 900});
    Hitbox(field);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int n = row * 3 + col + 1;
            const Vector2 at{250.0f * static_cast<float>(col - 1), 250.0f * static_cast<float>(1 - row)};
            Target(field->transform(), "Patch" + std::to_string(n), at, {200, 200})->SetTag("Enemy");
        }
    const Vector2 ties[] = {{-470, -200}, {470, -200}, {0, -680}};
    for (int i = 0; i < 3; ++i) {
        GameObject* rope = Picture(s.root, "Rope" + std::to_string(i + 1), ties[i], {120, 120});
        level->ropes.push_back(rope->AddComponent<game::ButtonExtended>());
        level->ropeSprites.push_back(Sprite::Named("emily15_rope_undone", 120, 120));
    }
    GameObject* tractor = Picture(s.root, "Tractor", {0, 620}, {260, 240}, false);

    level->kutukAudio = Sound("emily15_untie", 0.4f);
    level->traktorAudio = Sound("emily15_clean", 0.5f);
    level->emily = Emitter(tractor);
    level->farmCleanSprite = Sprite::Named("emily15_patch_clean", 200, 200);
    level->farm = Draggable(field);
    level->farm->SetEnabled(false);
    game::emily::LoopingSound(s.level, "emily15_tractor", 2.0f);
}

}  // namespace

void RegisterEmily15(SceneRegistry& registry) {
    registry.Register("Emily15", BuildEmily15);
    // The ropes undone; then the field to and fro under the tractor, row by row.
    content::RegisterSolution("Emily15",
                              "tap Rope1\n"
                              "tap Rope2\n"
                              "tap Rope3\n"
                              "drag farm 290,1310 1\n"
                              "drag farm 790,1310 1\n"
                              "drag farm 790,1560 1\n"
                              "drag farm 290,1560 1\n"
                              "drag farm 290,1810 1\n"
                              "drag farm 790,1810 1\n");
}

}  // namespace stories
