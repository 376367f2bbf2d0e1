// The cell. The big cellmate sits on the upper bunk at the top left, hungry; our prisoner stands
// at the right with one wrist in a cuff chained to the wall, whose hinge lacks its screw. A bone
// with a lump of meat lies on the floor, and a screw sits in the wall plate at the lower left.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/Prison/Prison11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison11() {
    LevelScreen s = BeginLevel("prison11_cell");
    auto* level = s.level->AddComponent<game::Prison11>();
    Picture(s.root, "Bunk", {-250, 300}, {520, 160}, false);
    auto mate = Looks(s.root, {"CellmateHungry", "CellmateFull"}, {-250, 470}, {300, 300});
    Zone(s.root, "mouth", {-250, 430}, {120, 80});
    auto faces = Looks(s.root, {"PrisonerWorried", "PrisonerGrinning"}, {260, -120}, {260, 520});
    Picture(s.root, "Cuff", {330, -450}, {160, 120}, false);
    Zone(s.root, "screwTrig", {330, -450}, {70, 70});
    GameObject* screwInCuff = Picture(s.root, "ScrewInCuff", {330, -450}, {50, 50}, false);
    screwInCuff->SetActive(false);
    GameObject* hand = Picture(s.root, "FreeHand", {420, -380}, {140, 140}, false);
    hand->SetActive(false);

    Picture(s.root, "WallPlate", {-300, -300}, {240, 240}, false);
    GameObject* lever = Picture(s.root, "BoneLever", {-300, -300}, {200, 70}, false);
    lever->SetActive(false);
    // Prying knocks the bone on the plate twice.
    auto pry = std::make_shared<AnimatorController>("Prison11Pry");
    AnimationClip knocks("prison11_pry", 1.0f);
    for (float at : {0.25f, 0.5f, 0.75f, 1.0f}) knocks.AddEvent(at, "PlayHit");
    pry->AddState("pry", knocks);
    auto* animator = lever->AddComponent<Animator>();
    animator->SetController(pry);
    animator->events().Bind("PlayHit", level, &game::Prison11::PlayHit);

    GameObject* hole = Group(s.root, "ScrewHole", {-300, -300}, {60, 60});
    GameObject* screw = Picture(hole->transform(), "screw", {}, {60, 60});
    Draggable(screw)->SetEnabled(false);
    // The loose screw glints: it can be taken now.
    GameObject* glint = Picture(s.root, "ScrewGlint", {-300, -240}, {60, 40}, false);
    glint->SetActive(false);
    auto* cue = s.level->AddComponent<game::fitness::EnabledCue>();
    cue->item = screw->GetComponent<game::DraggableItem>();
    cue->cue = glint;

    GameObject* bone = Picture(s.root, "bone", {0, -760}, {200, 70});
    Draggable(bone);
    GameObject* meat = Picture(bone->transform(), "meat", {0, 20}, {120, 80}, false);

    level->eatAudio = Sound("prison11_eat", 1.2f);
    level->hitAudio = Sound("prison11_knock", 0.3f);
    level->bone = Emitter(bone);
    level->meat = meat->rectTransform();
    level->guyFace1 = mate[0];
    level->guyFace2 = mate[1];
    level->screw = Emitter(screw);
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->screwSnapped = screwInCuff;
    level->fingers = hand;
    level->boneSnapped = lever;
}

}  // namespace

void RegisterPrison11(SceneRegistry& registry) {
    registry.Register("Prison11", BuildPrison11);
    // The cellmate eats first; the bare bone then pries the screw, which glints once loose.
    content::RegisterSolution("Prison11",
                              "drag bone mouth\n"
                              "waitfor CellmateFull\n"
                              "drag bone screw\n"
                              "waitfor ScrewGlint\n"
                              "drag screw screwTrig\n");
}

}  // namespace stories
