// The end of the party: the door at the top left, open; Regina by it at the top right, sad to
// see them go; four guests spread over the room, heading for the door. Tape lies on the floor at
// the bottom middle, a napkin at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates10.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

// Builds the hall and fills the public fields of the level, which finds its objects through those
// fields and not by searching for them.
void BuildPromDates10() {
    LevelScreen s = BeginLevel("promdates10_hall");
    auto* level = s.level->AddComponent<game::PromDates10>();

    GameObject* door = Picture(s.root, "Door", {-330, 600}, {240, 400});
    level->doorButton = door->AddComponent<game::ButtonExtended>();
    // The open picture starts on, the closed one and the band off. OnDoor reads closedDoor's
    // enabled state to tell whether the door is shut, so this starting state is part of the rules.
    level->openDoor = Look(door->transform(), "OpenDoor", {}, {240, 400}, true);
    level->closedDoor = Look(door->transform(), "ClosedDoor", {}, {240, 400}, false);
    level->band = Look(door->transform(), "Band", {}, {260, 70}, false);
    // The emitter sits on the door object itself, which also carries the button, so tapping and
    // taping share one target.
    level->bandEmitter = Emitter(door);
    // One common end point for the walks, 80 units below the door's own position. Jack covers 660
    // units across and 700 up to reach it, about 962 in 5 s.
    level->doorTarget = Group(s.root, "DoorTarget", {-330, 520})->transform();

    GameObject* regina = Picture(s.root, "Regina", {320, 560}, {220, 420}, false);
    level->reginaNormalFace = Look(regina->transform(), "ReginaNormalFace", {0, 150}, {100, 100}, true);
    level->reginaHappyFace = Look(regina->transform(), "ReginaHappyFace", {0, 150}, {100, 100}, false);

    struct Guest {
        const char* name;
        const char* cleaning;
        const char* arm;
        Vector2 at;
    };
    // The row order is shared with walkers, cleaners, emitters and arms below, which the loop
    // fills by the same index. Row 1 is Jack, so arms[1] must go to jackArmRotator; reorder them
    // together.
    const Guest guests[] = {{"Megan", "MeganCleaning", "MeganArmRotator", {-120, -300}},
                            {"Jack", "JackCleaning", "JackArmRotator", {330, -180}},
                            {"Boy1", "Boy1Cleaning", "Boy1ArmRotator", {300, -600}},
                            {"Brown", "BrownCleaning", "BrownArmRotator", {-300, -620}}};
    Ref<GameObject>* walkers[] = {&level->megan, &level->jack, &level->boy1, &level->brown};
    Ref<GameObject>* cleaners[] = {&level->meganCleaning, &level->jackCleaning, &level->boy1Cleaning,
                                   &level->brownCleaning};
    Ref<game::TriggerEmitter>* emitters[] = {&level->napkinEmitter1, &level->napkinEmitter2, &level->napkinEmitter3,
                                             &level->napkinEmitter4};
    Transform* arms[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Guest& g = guests[i];
        GameObject* guest = Picture(s.root, g.name, g.at, {180, 360}, false);
        *walkers[i] = guest;
        *emitters[i] = Emitter(guest);
        // The cleaning figure has the guest's starting position and size. Its arm is a child, so
        // it belongs to that figure and its {80, 60} is measured from it.
        GameObject* cleaning = Part(s.root, g.cleaning, g.at, {180, 360}, false);
        *cleaners[i] = cleaning;
        arms[i] = Picture(cleaning->transform(), g.arm, {80, 60}, {50, 150}, false)->transform();
    }
    // This field is a RectTransform, unlike the other three arms, hence the detour through the
    // game object.
    level->meganArmRotator = arms[0]->gameObject()->rectTransform();
    level->jackArmRotator = arms[1];
    level->boy1ArmRotator = arms[2];
    level->brownArmRotator = arms[3];

    // OnDoor and OnGuest recognise these two by name, so renaming either one here stops it from
    // working there.
    Draggable(Hitbox(Picture(s.root, "draggableBand", {-20, -700}, {220, 70})));
    Draggable(Hitbox(Picture(s.root, "draggableNapkin", {430, -760}, {130, 110})));
}

}  // namespace

void RegisterPromDates10(SceneRegistry& registry) {
    // The scene and its solution are registered under the same name, and the script refers to
    // objects by the names given in the builder.
    registry.Register("PromDates10", BuildPromDates10);
    // Shut and tape the door before Jack is there; then the napkin to one of them.
    content::RegisterSolution("PromDates10",
                              "tap Door\n"
                              "drag draggableBand Door\n"
                              "drag draggableNapkin Megan\n");
}

}  // namespace stories
