// The cafeteria: Megan's lunch table stands propped on two wooden blocks, and Regina laughs
// beside it, waving her hand.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/HighSchool/HighSchool14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildHighSchool14() {
    LevelScreen s = BeginLevel("highschool14_cafeteria");
    auto* level = s.level->AddComponent<game::HighSchool14>();
    Picture(s.root, "Megan", {-200, 150}, {320, 700}, false);
    // The order matters: the win swaps entry 0 for entry 1, so the plain face comes first and the
    // surprised one second.
    level->meganFaces = Looks(s.root, {"MeganFace", "MeganFaceSurprised"}, {-200, 420}, {200, 200});
    Picture(s.root, "Regina", {330, 300}, {300, 700}, false);
    level->reginaHand = Picture(s.root, "ReginaHand", {200, 380}, {120, 160}, false)->transform();
    const char* parts[] = {"TableTop", "TableLegs"};
    const Vector2 at[] = {{-100, -250}, {-100, -420}};
    const Vector2 size[] = {{700, 120}, {600, 220}};
    for (int i = 0; i < 2; ++i) {
        // Both looks of a part share one place and size, under names such as TableTop and
        // TableTopBroken. Pushing them in the same pass keeps before[i] and after[i] the same
        // part, which the break relies on.
        auto looks = Looks(s.root, {std::string(parts[i]), std::string(parts[i]) + "Broken"}, at[i], size[i]);
        level->before.push_back(looks[0]);
        level->after.push_back(looks[1]);
    }
    Ref<game::HighSchool14> self = level;
    const float blockX[] = {-330, 130};
    for (int i = 0; i < 2; ++i) {
        GameObject* block = Picture(s.root, "Support" + std::to_string(i + 1), {blockX[i], -600}, {160, 160});
        // The index is captured by value, so each block reports its own 0 or 1, the same as its
        // place in supports.
        block->AddComponent<game::ButtonExtended>()->onPress.AddListener([self, i] {
            if (self) self->SupportPressed(i);
        });
        level->supports.emplace_back(block);
    }

    level->laugh = Sound("highschool14_laugh", 1.5f);
    level->kutukSokme = Sound("highschool14_kutuk_sokme", 0.4f);
    level->masaKirilma = Sound("highschool14_masa_kirilma", 1.0f);
    level->giggle = Sound("highschool14_giggle", 1.0f);
}

}  // namespace

void RegisterHighSchool14(SceneRegistry& registry) {
    registry.Register("HighSchool14", BuildHighSchool14);
    // The script finds the blocks by the names built above from i + 1, so renaming a support means
    // changing it here too.
    content::RegisterSolution("HighSchool14",
                              "tap Support1\n"
                              "tap Support2\n");
}

}  // namespace stories
