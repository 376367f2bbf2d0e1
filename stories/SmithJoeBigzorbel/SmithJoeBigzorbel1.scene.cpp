// Smith's bedroom at night. Smith snores in his bed; a tall closet with an alarm clock on top
// stands by the window. Slid over the bed's head and rattled three times, it drops the clock on
// Smith, who wakes up cross.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel1() {
    LevelScreen s = BeginLevel("bigzorbel1_bedroom");
    // The closet stands behind the bed: it is drawn first.
    GameObject* closet = Picture(s.root, "Closet", {300, -300}, {300, 600});
    auto* drag = Draggable(closet);
    drag->dragType = game::DraggableItem::DragType::Horizontal;
    auto* press = closet->AddComponent<game::ButtonExtended>();
    press->SetEnabled(false);
    GameObject* clock = Picture(closet->transform(), "Clock", {0, 355}, {110, 110}, false);
    Picture(s.root, "Bed", {-250, -560}, {560, 300}, false);
    auto smiths = Looks(s.root, {"SmithAsleep", "SmithAwake"}, {-250, -470}, {420, 260});
    GameObject* head = Group(s.root, "SmithHead", {-340, -400});
    GameObject* ref = Group(s.root, "closetRef", {-150, -300});
    GameObject* last = Group(s.root, "ClockLastPos", {-20, -780});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel1>();
    level->closet = drag;
    level->closetRef = ref->transform();
    level->closetBE = press;
    level->clock = clock->transform();
    level->clockLastPos = last->transform();
    level->smithHead = head->transform();
    level->smiths = smiths;
    level->manSnore = Sound("bigzorbel_man_snore", 1.4f);
    level->isimlerKayma = Sound("bigzorbel_closet_slide", 0.8f);
    level->shakeMetal = Sound("bigzorbel_closet_rattle", 0.5f);
    level->yereDusme = Sound("bigzorbel_fall", 0.6f);
    level->kursunMetaleCarpma = Sound("bigzorbel_clock_hit", 0.4f);
    level->smithAngry = Sound("bigzorbel_smith_angry", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel1(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel1", BuildSmithJoeBigzorbel1);
    // The closet over the bed's head, then three rattles.
    content::RegisterSolution("SmithJoeBigzorbel1",
                              "drag Closet 300,660\ntap Closet\ntap Closet\ntap Closet\n");
}

}  // namespace stories
