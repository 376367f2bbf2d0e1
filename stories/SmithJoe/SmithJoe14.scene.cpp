// A lake at dusk. A monster has risen from the water with five long arms reaching for the bank,
// where Joe kneels with his bow. Each arrow cuts off the first arm in its way and comes back to
// the bow; with the fifth arm gone the monster sinks.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe14.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe14() {
    LevelScreen s = BeginLevel("smithjoe14_lake");
    Transform* root = s.level->transform();
    GameObject* monster = Picture(root, "Monster", {380, 300}, {360, 420}, false);
    GameObject* face1 = Picture(monster->transform(), "MonsterFace", {0, 80}, {160, 120}, false);
    GameObject* face2 = Picture(monster->transform(), "MonsterFaceDead", {0, 80}, {160, 120}, false);
    face2->SetActive(false);
    // The arms reach out over the water, one behind the other in the arrow's way.
    for (int i = 0; i < 5; ++i) {
        const float x = 80.0f + 80.0f * static_cast<float>(i);
        GameObject* arm = Group(root, "arm" + std::to_string(i + 1), {x, -100}, {50, 300});
        Hitbox(arm);
        Picture(arm->transform(), "Arm" + std::to_string(i + 1), {}, {50, 300}, false);
        Tweens::LocalRotate(arm->transform(), {0, 0, 6.0f}, 0.8f + 0.15f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    GameObject* joe = Picture(root, "Joe", {-400, -120}, {180, 300});
    GameObject* arrow = Picture(root, "Arrow", {-300, -100}, {160, 26}, false);

    auto* level = s.level->AddComponent<game::SmithJoe14>();
    level->joe = joe->AddComponent<game::ButtonExtended>();
    level->arrow = Emitter(arrow);
    level->face1 = face1;
    level->face2 = face2;
    level->arrowAudio = Sound("smithjoe14_shot", 0.5f);
    level->hitAudio = Sound("smithjoe14_hit", 0.4f);
    level->dieAudio = Sound("smithjoe14_monster_sinks", 2.0f);
}

}  // namespace

void RegisterSmithJoe14(SceneRegistry& registry) {
    registry.Register("SmithJoe14", BuildSmithJoe14);
    // Joe takes a press again once his arrow is back.
    content::RegisterSolution("SmithJoe14", "while SmithJoe14\ntap Joe\nend\n");
}

}  // namespace stories
