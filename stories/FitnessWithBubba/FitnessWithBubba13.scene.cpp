// Bubba's kitchen at night: he dozes in his armchair on the left, the fridge stands on the right,
// and the table in between holds the food. The dog, the cat and Cindy sneak along the floor.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectMask2D.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FoodThiefActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The Bubba pictures, the fridge point and the shared sounds are built first because the thief
// loop stores pointers to them. The loop sets what the three thieves have in common, and the
// blocks after it add each one's food, timer bar and successor.
void BuildFitnessWithBubba13() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 13, "fitness13_kitchen_night", {"Dog", "Cat", "Cindy"});
    Transform* root = a.root;

    Picture(root, "Fridge", {330, 200}, {360, 760}, false);
    GameObject* fridgeOpen = Hidden(Picture(root, "FridgeDoorOpen", {90, 200}, {140, 760}, false));
    Picture(root, "Table", {-140, -260}, {520, 40}, false);
    GameObject* steak = Picture(root, "Steak", {-320, -210}, {130, 70}, false);
    // Only the steak shows at the start, since the dog goes first. The dog's theft brings up the
    // fish, and the cat's brings up the ice cream.
    GameObject* fish = Hidden(Picture(root, "Fish", {-140, -210}, {140, 60}, false));
    GameObject* iceCream = Hidden(Picture(root, "IceCream", {30, -200}, {80, 110}, false));

    // Bubba asleep in his armchair; standing, he is drawn at half size.
    Picture(root, "Armchair", {-260, 250}, {380, 420}, false);
    GameObject* sitting = Picture(root, "BubbaSitting", {-260, 300}, {300, 400}, false);
    Transform* s = sitting->transform();
    GameObject* sleepEyes = Picture(s, "BubbaSleepEyes", {0, 120}, {120, 30}, false);
    GameObject* awakeEyes = Hidden(Picture(s, "BubbaAwakeEyes", {0, 120}, {120, 40}, false));
    GameObject* sleepMouth = Picture(s, "BubbaSleepMouth", {0, 70}, {60, 20}, false);
    GameObject* awakeMouth = Hidden(Picture(s, "BubbaAwakeMouth", {0, 70}, {60, 40}, false));
    GameObject* standing = Hidden(Picture(root, "BubbaStanding", {-260, 300}, {600, 880}, false));
    // Half size makes the 600 by 880 picture 300 by 440 on screen, close to the 300 by 400 sitting
    // one. The children shrink with it, so a 300 head is drawn at 150.
    standing->transform()->SetLocalScale({0.5f, 0.5f, 1});
    Transform* st = standing->transform();
    GameObject* head1 = Picture(st, "BubbaStandingHead", {0, 300}, {300, 300}, false);
    GameObject* head2 = Hidden(Picture(st, "BubbaHeadAtFridge", {0, 300}, {300, 300}, false));
    // Both pairs of eyes hang from the first head, so they go with it when the head at the fridge
    // takes its place.
    GameObject* standEyes = Picture(head1->transform(), "BubbaStandEyes", {0, 20}, {220, 60}, false);
    GameObject* walkEyes = Hidden(Picture(head1->transform(), "BubbaWalkEyes", {0, 20}, {220, 60}, false));
    // This lies 410 to the right of and 100 below the spot where Bubba stands up.
    Transform* fridgePos = Point(root, "BubbaFridgeRef", {150, 200});
    AudioSource* timerSound = Source(a, "fitness13_timer");
    AudioSource* haahSound = Source(a, "fitness13_bubba_haah");
    AudioSource* fridgeSound = Source(a, "fitness13_fridge");
    // A thief's timer: a bar whose mask's padding eats it up.
    auto timer = [](Transform* thief, const std::string& name, Vector2 at, Vector2 size) {
        // The mask sits on the group and the fill is a child of the same size, so padding equal to
        // the bar's length on one side covers the fill completely.
        GameObject* bar = Group(thief, name, at, size);
        Picture(bar->transform(), name + "Fill", {}, size, false);
        return bar->AddComponent<RectMask2D>();
    };

    struct Thief {
        const char* name;
        Vector2 at, size;
        const char* code;
    };
    // The order counts: entry 0 starts out draggable, and the dog, cat and cindy pointers below
    // are read by position.
    const Thief thieves[] = {{"Dog", {-380, -640}, {220, 160}, "Dog"},
                             {"Cat", {-90, -660}, {170, 130}, "Cat"},
                             {"Cindy", {300, -560}, {360, 800}, "Cindy"}};
    game::fitnesswithbubba::FoodThiefActor* actors[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Thief& t = thieves[i];
        GameObject* go = Picture(root, t.name, t.at, t.size);
        // The code has to match an entry in the list given to BeginActorLevel. Only the dog can be
        // dragged at first; the cat is unlocked by the dog's theft.
        auto* touch = Touchable(go, Kind::DragAndDrop, i == 0, t.code);
        touch->getBackToStartPoint = true;
        auto* thief = go->AddComponent<game::fitnesswithbubba::FoodThiefActor>();
        thief->relatedLevelTaskOfficer = a.tasks;
        // Seconds for a timer to run out: the dog's padding grows to 200, so it stands at 100
        // after 2 s.
        thief->animationDuration = 4.0f;
        thief->bubbaSitting = sitting;
        thief->bubbaStanding = standing;
        thief->bubbaSleepEyes = sleepEyes;
        thief->bubbaAwakeEyes = awakeEyes;
        thief->bubbaSleepMouth = sleepMouth;
        thief->bubbaAwakeMouth = awakeMouth;
        thief->standEyes = standEyes;
        thief->walkEyes = walkEyes;
        thief->bubbaHead1 = head1;
        thief->bubbaHead2 = head2;
        thief->bubbaFridgePos = fridgePos;
        thief->fridgeDoor = fridgeOpen;
        thief->loadAudio = timerSound;
        thief->bubbaHaahAudio = haahSound;
        thief->fridgeAudio = fridgeSound;
        // Kept so the thieves can be linked after the loop, when the later ones exist.
        actors[i] = thief;
    }
    game::fitnesswithbubba::FoodThiefActor* dog = actors[0];
    game::fitnesswithbubba::FoodThiefActor* cat = actors[1];
    game::fitnesswithbubba::FoodThiefActor* cindy = actors[2];
    Transform* d = dog->transform();
    Transform* c = cat->transform();
    Transform* ci = cindy->transform();

    dog->firstOne = true;
    dog->objectToSteal = steak;
    // Only the dog gets its drop target here. The cat's is set to the fish once the dog has
    // stolen.
    dog->GetComponent<game::InteractibleObjectActor>()->targetObject = steak;
    dog->objectMask = timer(d, "DogTimer", {0, 120}, {200, 26});
    // Same as the bar's width, so the bar is used up just as the time ends. The cat's 160 and
    // Cindy's 400 follow their bars in the same way.
    dog->newPadding = 200.0f;
    dog->dogFace1 = Picture(d, "DogFace", {70, 30}, {90, 90}, false);
    dog->dogFace2 = Hidden(Picture(d, "DogFaceEating", {70, 30}, {90, 90}, false));
    // A child of the dog, so the steak hung on it travels along when the dog goes back to its
    // start.
    dog->steakEatingPosRef = Point(d, "DogMouthRef", {110, 10});
    dog->dogEatAudio = Source(a, "fitness13_dog_eat");
    dog->nextThief = cat;

    cat->objectToSteal = fish;
    cat->objectMask = timer(c, "CatTimer", {0, 100}, {160, 26});
    cat->newPadding = 160.0f;
    cat->catFace1 = Picture(c, "CatFace", {50, 30}, {70, 70}, false);
    cat->catFace2 = Hidden(Picture(c, "CatFaceEating", {50, 30}, {70, 70}, false));
    cat->fishEatingPosRef = Point(c, "CatMouthRef", {80, 10});
    cat->catEatAudio = Source(a, "fitness13_cat_eat");
    cat->nextThief = cindy;

    // Cindy is drawn at 0.55 of her picture; her timer runs down from the top.
    ci->SetLocalScale({0.55f, 0.55f, 0.55f});
    cindy->objectToSteal = iceCream;
    cindy->objectMask = timer(ci, "CindyTimer", {-230, 0}, {40, 400});
    // Moves the growing padding from the right side to the top, to suit a bar 40 wide and 400
    // high.
    cindy->verticalMask = true;
    cindy->newPadding = 400.0f;
    // Shown in place of the table's ice cream, which is hidden, whereas the steak and fish
    // themselves move to the animals' mouths.
    cindy->iceCreamFake = Hidden(Picture(ci, "CindyIceCream", {-150, 60}, {140, 200}, false));
    // Placed on the root so that it stays put while she walks to it, 220 to the right at her own
    // height.
    cindy->cindyEndPosRef = Point(root, "CindyExitRef", {520, -560});
    // Not a child of Cindy, because it has to show after she herself is hidden.
    cindy->cindyFront = Hidden(Picture(root, "CindyFront", {430, -480}, {160, 380}, false));
    cindy->cindyEatAudio = Source(a, "fitness13_cindy_eat");
    cindy->cindyGigleAudio = Source(a, "fitness13_cindy_giggle");
}

}  // namespace

void RegisterFitnessWithBubba13(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba13", BuildFitnessWithBubba13);
    // Each thief's food shows when its turn comes.
    content::RegisterSolution("FitnessWithBubba13", "drag Dog Steak\nwaitfor Fish\ndrag Cat Fish\n"
                                                    "waitfor IceCream\ndrag Cindy IceCream\n");
}

}  // namespace stories
