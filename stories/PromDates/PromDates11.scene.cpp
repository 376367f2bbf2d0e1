// The school corridor: sad Regina in the middle, four boys in a row below her, each holding out
// his heart; Derek is the second from the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates11.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

// Carries one suitor's objects from Suitor11 to the builder, which copies them into the level's
// fields. The draggable heart is not among them, because the level knows it by name.
struct SuitorParts11 {
    GameObject* self;
    GameObject* sad;
    Image* heart;
    CanvasGroup* pieces;
    Transform* piece1;
    Transform* piece2;
    Transform* target;
};

// A boy with his sad self, his whole heart over his chest, its two halves and the heart he
// holds out to be dragged.
SuitorParts11 Suitor11(Transform* root, const std::string& name, const std::string& heartName, float x, float awayX) {
    SuitorParts11 p{};
    p.self = Picture(root, name, {x, -420}, {220, 520}, false);
    // Same place and size as the cheerful self, and inactive, so that Reject can swap the two
    // without a visible jump.
    p.sad = Picture(root, name + "Sad", {x, -420}, {220, 520}, false);
    p.sad->SetActive(false);
    p.heart = Picture(root, name + "Heart", {x, -330}, {90, 80}, false)->GetComponent<Image>();
    GameObject* pieces = Group(root, name + "HeartPieces", {x, -330}, {120, 80});
    // One CanvasGroup covers both halves, so AnimateHeartBreak can show them and fade them out
    // together through a single alpha.
    p.pieces = Faded(pieces);
    // Measured about their centres, the halves span -44.5 to 0.5 and -0.5 to 44.5, which together
    // nearly match the whole heart's width of 90.
    p.piece1 = Picture(pieces->transform(), name + "HeartPiece1", {-22, 0}, {45, 80}, false)->transform();
    p.piece2 = Picture(pieces->transform(), name + "HeartPiece2", {22, 0}, {45, 80}, false)->transform();
    // Kept at the suitor's own height, so he walks off level: BoyBlue goes from -135 to -800, 665
    // units in 1 s.
    p.target = Group(root, name + "Away", {awayX, -420})->transform();
    GameObject* held = Picture(root, heartName, {x, -740}, {110, 100});
    Hitbox(held);
    Draggable(held);
    return p;
}

void BuildPromDates11() {
    LevelScreen s = BeginLevel("promdates11_corridor");
    auto* level = s.level->AddComponent<game::PromDates11>();
    GameObject* regina = Group(s.root, "Regina", {0, 420}, {300, 700});
    // The order of the names fixes the indices used below: 0 is sad, 1 is happy.
    auto looks = Looks(regina->transform(), {"ReginaSad", "ReginaHappy"}, {}, {300, 700});
    level->reginaSad = looks[0];
    level->reginaHappy = looks[1];
    level->regina = regina->transform();
    GameObject* chest = Picture(regina->transform(), "ReginaChest", {0, 60}, {160, 140});
    level->reginaChest = chest->AddComponent<game::ButtonExtended>();
    // Both chest hearts are children of Regina, so they move with her when she walks to her
    // target.
    level->reginaEmptyHeart = Picture(regina->transform(), "ReginaEmptyHeart", {0, 60}, {90, 80}, false)->GetComponent<Image>();
    Image* full = Picture(regina->transform(), "ReginaFullHeart", {0, 60}, {90, 80}, false)->GetComponent<Image>();
    // The image is disabled while its object stays active; the win switches this one on as it
    // switches the empty heart off.
    full->SetEnabled(false);
    level->reginaFullHeart = full;
    level->reginaTarget = Group(s.root, "ReginaTarget", {140, 380})->transform();

    // Starts exactly over the chest: Regina stands at 420 and the chest is 60 above that, giving
    // 480. It is a child of the root, so it can travel down to EmptyHeartOut without her.
    GameObject* empty = Picture(s.root, "EmptyHeart", {0, 480}, {170, 150}, false);
    level->emptyHeart = Emitter(empty);
    level->emptyHeartTarget = Group(s.root, "EmptyHeartOut", {0, 0})->transform();

    // With Derek at 135 the row is evenly spaced by 270: -405, -135, 135, 405. The two on the left
    // leave to the left, Boy to the right.
    const SuitorParts11 brown = Suitor11(s.root, "Brown", "draggableHeartBrown", -405, -800);
    const SuitorParts11 blue = Suitor11(s.root, "BoyBlue", "draggableHeartBlue", -135, -800);
    const SuitorParts11 boy = Suitor11(s.root, "Boy", "draggableHeartBoy", 405, 800);
    // Each part must land in the field that SuitorOf lists for the same suitor. BoyBlue's target
    // is named blueTarget, without the prefix his other fields have.
    level->brown = brown.self, level->brownSad = brown.sad, level->brownHeart = brown.heart;
    level->brownHeartPiecesCanvasGroup = brown.pieces, level->brownHeartPiece1 = brown.piece1;
    level->brownHeartPiece2 = brown.piece2, level->brownTarget = brown.target;
    level->boyBlue = blue.self, level->boyBlueSad = blue.sad, level->boyBlueHeart = blue.heart;
    level->boyBlueHeartPiecesCanvasGroup = blue.pieces, level->boyBlueHeartPiece1 = blue.piece1;
    level->boyBlueHeartPiece2 = blue.piece2, level->blueTarget = blue.target;
    level->boy = boy.self, level->boySad = boy.sad, level->boyHeart = boy.heart;
    level->boyHeartPiecesCanvasGroup = boy.pieces, level->boyHeartPiece1 = boy.piece1;
    level->boyHeartPiece2 = boy.piece2, level->boyTarget = boy.target;

    // Derek has no sad self, heart halves or way out, so he is set up apart from Suitor11, at the
    // same height and size as the others.
    level->derek = Picture(s.root, "Derek", {135, -420}, {220, 520}, false);
    GameObject* happy = Picture(s.root, "DerekHappy", {135, -420}, {220, 520}, false);
    happy->SetActive(false);
    level->derekHappy = happy;
    // Mirrors ReginaTarget at 140, so the couple ends up 280 apart at the same height.
    level->derekTarget = Group(s.root, "DerekTarget", {-140, 380})->transform();
    // OnItemAddedHeart compares this exact name to decide the win.
    GameObject* held = Picture(s.root, "draggableHeartDerek", {135, -740}, {110, 100});
    Hitbox(held);
    Draggable(held);
}

}  // namespace

void RegisterPromDates11(SceneRegistry& registry) {
    registry.Register("PromDates11", BuildPromDates11);
    // The drags are repeated because a drop before the empty heart has arrived does nothing. The
    // second one takes the heart away again, so that the next round enters the trigger afresh.
    content::RegisterSolution("PromDates11",
                              "tap ReginaChest\n"
                              "while PromDates11\n"
                              "drag draggableHeartDerek EmptyHeart 0.4\n"
                              "drag draggableHeartDerek 675,300 0.3\n"
                              "end\n");
}

}  // namespace stories
