// A market stall in the epidemic: three chutes over the man's basket drop things in three
// rounds. The round sign at the top shows which round is on; healthy food is caught, viruses
// and chocolate dodged.
#include <functional>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/Virus/Virus7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Above the screen's top: where the things wait for their round.
constexpr float kWaitingY = 1100.0f;

void BuildVirus7() {
    LevelScreen s = BeginLevel("virus7_market");
    auto* level = s.level->AddComponent<game::Virus7>();
    for (int i = 0; i < 3; ++i) {
        GameObject* chute = Picture(s.root, "Chute" + std::to_string(i + 1), {-330.0f + 330.0f * i, 800}, {160, 220}, false);
        level->places.push_back(chute->rectTransform());
    }
    level->targetPlace = Group(s.root, "Floor", {0, -880}, {1080, 20})->rectTransform();
    // Each round: in a random chute each; the last of rounds 1 and 2 is healthy.
    const char* names[] = {"virusGreen", "Banana", "Apple", "chocolate", "Carrot", "Milk", "virusBlue", "Orange", "virusRed"};
    for (int i = 0; i < 9; ++i) {
        GameObject* item = Hitbox(Picture(s.root, names[i], {-330.0f + 330.0f * (i % 3), kWaitingY}, {120, 120}, false));
        level->items.push_back(item->rectTransform());
    }
    GameObject* guy = Picture(s.root, "Guy", {-165, -600}, {200, 220});
    Draggable(guy)->dragType = game::DraggableItem::DragType::Horizontal;
    level->guy = Emitter(guy);
    level->healthAudio = Sound("virus7_healthy", 0.4f);

    // The round sign: a round is on once its first thing has left the waiting line.
    auto rounds = Looks(s.root, {"Round1", "Round2", "Round3"}, {0, 930}, {240, 60});
    auto started = [level](int first) {
        return [level, first] { return level->items[first]->anchoredPosition().y < kWaitingY; };
    };
    auto sign = [&](int round, std::function<bool()> on) {
        auto* lamp = s.level->AddComponent<game::smithjoe::ShownWhile>();
        lamp->mark = rounds[round];
        lamp->condition = std::move(on);
    };
    sign(0, [round2 = started(3)] { return !round2(); });
    sign(1, [round2 = started(3), round3 = started(6)] { return round2() && !round3(); });
    sign(2, started(6));
}

}  // namespace

void RegisterVirus7(SceneRegistry& registry) {
    registry.Register("Virus7", BuildVirus7);
    // Under the healthy last thing of each round as the round begins; in round 3 under its one
    // healthy thing, out of the others' chutes.
    content::RegisterSolution("Virus7",
                              "drag Guy Apple\n"
                              "waitfor Round2\n"
                              "drag Guy Milk\n"
                              "waitfor Round3\n"
                              "drag Guy Orange\n");
}

}  // namespace stories
