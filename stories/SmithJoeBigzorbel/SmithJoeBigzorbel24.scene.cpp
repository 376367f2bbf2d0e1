// The spell hall. Bigzorbel floats at the top casting his spell on two humans below; three stars
// lie on the floor. A star dropped on a human knocks the spell out of him; both freed, Bigzorbel
// is left dizzy and falls.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel24.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel24() {
    LevelScreen s = BeginLevel("bigzorbel24_spell_hall");
    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {0, 640}, {260, 460}, false);
    GameObject* dizzy = Picture(bigzorbel->transform(), "Dizzy", {0, 260}, {200, 80}, false);
    dizzy->SetActive(false);
    GameObject* fallTo = Group(s.root, "BigzorbelLastPos", {0, -200});
    GameObject* magic = Picture(s.root, "Magic", {0, 300}, {800, 240}, false);
    auto* human1 = Emitter(Picture(s.root, "Human1Spellbound", {-280, -200}, {220, 400}, false));
    GameObject* human1Free = Picture(s.root, "Human1Free", {-280, -200}, {220, 400}, false);
    human1Free->SetActive(false);
    auto* human2 = Emitter(Picture(s.root, "Human2Spellbound", {280, -200}, {220, 400}, false));
    GameObject* human2Free = Picture(s.root, "Human2Free", {280, -200}, {220, 400}, false);
    human2Free->SetActive(false);
    game::DraggableItem* stars[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* star = Picture(s.root, "star" + std::to_string(i + 1), {-300.0f + 300.0f * i, -780}, {120, 120});
        stars[i] = Draggable(star);
        Hitbox(star);
    }

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel24>();
    level->human1_0 = human1;
    level->human2_0 = human2;
    level->human1_1 = human1Free;
    level->human2_1 = human2Free;
    level->dizzy = dizzy;
    level->magic = magic;
    level->bigzorbel = bigzorbel;
    level->bigzorbelLastPos = fallTo;
    level->star1 = stars[0];
    level->star2 = stars[1];
    level->star3 = stars[2];
    level->elektrik = Sound("bigzorbel_electric", 1.5f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->basDonme = Sound("bigzorbel_dizzy", 1.0f);
    level->maymunFallHit = Sound("bigzorbel_fall_hit", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel24(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel24", BuildSmithJoeBigzorbel24);
    // A star on each human.
    content::RegisterSolution("SmithJoeBigzorbel24", "drag star1 Human1Spellbound\ndrag star3 Human2Spellbound\n");
}

}  // namespace stories
