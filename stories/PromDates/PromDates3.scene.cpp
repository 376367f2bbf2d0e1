// The cafeteria: Regina and Megan sit across the top of the table, an empty plate and a half
// empty glass before them; the meatball, the salad and a full glass wait on the counter below.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates3.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates3() {
    LevelScreen s = BeginLevel("promdates3_cafeteria");
    auto* level = s.level->AddComponent<game::PromDates3>();

    GameObject* regina = Picture(s.root, "Regina", {-230, 520}, {260, 420}, false);
    // The sad and happy faces share a spot, so Check has to switch one off as it switches the
    // other on.
    level->reginaSadFace = Look(regina->transform(), "ReginaSadFace", {0, 140}, {110, 110}, true);
    level->reginaHappyFace = Look(regina->transform(), "ReginaHappyFace", {0, 140}, {110, 110}, false);
    GameObject* megan = Picture(s.root, "Megan", {230, 520}, {260, 420}, false);
    level->meganSadFace = Look(megan->transform(), "MeganSadFace", {0, 140}, {110, 110}, true);
    level->meganHappyFace = Look(megan->transform(), "MeganHappyFace", {0, 140}, {110, 110}, false);
    Picture(s.root, "Table", {0, 120}, {1000, 360}, false);

    GameObject* plate = Picture(s.root, "Plate", {-150, 120}, {300, 180}, false);
    level->plate = Emitter(plate);
    // Both food images are children of the plate and start off. OnPlate reveals them in place of
    // the dragged pictures, so food lands neatly wherever it was released.
    level->meatballImage = Look(plate->transform(), "MeatballImage", {-50, 20}, {100, 90}, false);
    level->saladImage = Look(plate->transform(), "SaladImage", {60, 20}, {120, 90}, false);

    GameObject* glass = Picture(s.root, "Glass", {260, 140}, {110, 170}, false);
    level->glass = Emitter(glass);
    // The low and the middle water level overlap inside the glass; the level swaps them once the
    // pouring is over.
    level->glassLow = Look(glass->transform(), "GlassLow", {0, -40}, {90, 60}, true);
    level->glassMiddle = Look(glass->transform(), "GlassMiddle", {0, -20}, {90, 110}, false);
    // Stands beside the glass with a gap of 30: the glass ends at x 315 and this one begins at
    // 345. It appears when the tilted glass is put away.
    level->evenedGlass = Part(s.root, "EvenedGlass", {400, 140}, {110, 170}, false);
    // Hangs above and to the right of the glass. OnGlass turns it by +90 degrees,
    // counterclockwise, which tips its top to the left, over the glass.
    GameObject* pouring = Part(s.root, "FilingGlass", {340, 330}, {110, 170}, false);
    level->filingGlass = pouring->transform();
    GameObject* water = Picture(s.root, "WaterDropping", {280, 250}, {30, 140}, false);
    level->waterDropping = water->AddComponent<CanvasGroup>();
    // Hidden by alpha and not by deactivation, because OnGlass merely raises the alpha to 1 and
    // fades it back; an inactive object would stay unseen.
    level->waterDropping->SetAlpha(0.0f);

    Picture(s.root, "Counter", {0, -700}, {1000, 300}, false);
    // These names are the ones OnPlate and OnGlass compare against, so renaming one here makes its
    // item useless. The items start 330 or more apart, wide enough for pictures of 140.
    for (const auto& [name, x] : {std::pair{"draggableMeatball", -340.0f}, std::pair{"draggableSalad", 0.0f},
                                  std::pair{"draggableGlass", 340.0f}})
        level->draggables.emplace_back(Draggable(Hitbox(Picture(s.root, name, {x, -660}, {140, 150}))));

    level->pickUp = Sound("promdates3_pick_up", 0.3f);
    level->kayma = Sound("promdates3_kayma", 0.4f);
    level->yerlestirme = Sound("promdates3_yerlestirme", 0.5f);
    level->bardak_su_koyma = Sound("promdates3_bardak_su_koyma", 1.0f);
    level->laugh = Sound("promdates3_laugh", 1.2f);
}

}  // namespace

// The drags may come in any order. With the glass last, the level ends after the pouring and not
// at the drop.
void RegisterPromDates3(SceneRegistry& registry) {
    registry.Register("PromDates3", BuildPromDates3);
    content::RegisterSolution("PromDates3",
                              "drag draggableMeatball Plate\n"
                              "drag draggableSalad Plate\n"
                              "drag draggableGlass Glass\n");
}

}  // namespace stories
