// Bubba's dinner table: he sits behind it at the top, his meal in a row before him; the junk food
// to get rid of lies at the front. A takeaway box waits on the left, the cat on the floor in the
// middle, a big glass and the bin on the right.
#include <string>
#include <tuple>
#include <utility>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BubbaAutoEatActor.h"
#include "stories/FitnessWithBubba/FoodToKillActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Sets up the dinner as one eater actor and four draggable junk items that share the level's task
// list. Every item actor points to the eater, and once only EatAll is left Bubba finishes his five
// dishes by himself. Three lambdas hold the repeated wiring: dish for his meal, item for what the
// player drags, and drink, which calls item and adds the pouring parts. Order counts: the eater
// and both mouths come before the items, and both drinks exist before they are linked to each
// other.
void BuildFitnessWithBubba15() {
    // The first four codes are the names later passed to item. EatAll has no object to drag; it is
    // the eater's own task.
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 15, "fitness15_dinner",
                                    {"Burger", "ChickenLeg", "Coke", "Lemonade", "EatAll"});
    Transform* root = a.root;

    // Bubba: eating, then full (drawn a little lower, leaning back).
    GameObject* bubba1 = Picture(root, "BubbaEating", {-60, 380}, {340, 460}, false);
    // A sibling of the eating Bubba, so hiding that one takes his mouth and arms along. The full
    // Bubba shows only shortly after EatAll is reported.
    GameObject* bubba2 = Hidden(Picture(root, "BubbaFull", {-60, 360}, {360, 460}, false));
    auto* eater = bubba1->AddComponent<game::fitnesswithbubba::BubbaAutoEatActor>();
    eater->relatedLevelTaskOfficer = a.tasks;
    Transform* b = bubba1->transform();
    GameObject* mouth1 = Picture(b, "BubbaMouth", {0, 100}, {80, 40}, false);
    GameObject* mouth2 = Hidden(Picture(b, "BubbaMouthOpen", {0, 100}, {80, 60}, false));
    eater->bubbaMouth = mouth2->transform();
    eater->bubbaDrinkPos1 = Point(root, "BubbaDrinkRef", {-20, 500});
    // Same point as the first drinking reference, so only the 110 degree tilt differs.
    eater->bubbaDrinkPos2 = Point(root, "BubbaDrinkTiltRef", {-20, 500}, 110.0f);
    eater->armFront = Picture(b, "BubbaArmFront", {150, -20}, {60, 200}, false)->transform();
    eater->armBack = Picture(b, "BubbaArmBack", {-150, -20}, {60, 200}, false)->transform();
    // Each arm reference has the arm's own parent and position, so the arm turns without shifting:
    // the front one between 10 and 60 degrees, the back one mirrored between -10 and -60.
    eater->armFron1 = Point(b, "BubbaArmFrontDownRef", {150, -20}, 10.0f);
    eater->armFron2 = Point(b, "BubbaArmFrontUpRef", {150, -20}, 60.0f);
    eater->armBack1 = Point(b, "BubbaArmBackDownRef", {-150, -20}, -10.0f);
    eater->armBack2 = Point(b, "BubbaArmBackUpRef", {-150, -20}, -60.0f);
    eater->bubba1 = bubba1;
    eater->bubba2 = bubba2;
    eater->bubbaEatingAudio = Source(a, "fitness15_bubba_eating", 1.0f, true);
    eater->bubbaBurpAudio = Source(a, "fitness15_bubba_burp");

    // His meal, each with what is left of it.
    Picture(root, "Table", {0, 40}, {1000, 60}, false);
    // Returns the dish first and its hidden leftover second. The leftover keeps the width but only
    // 40 percent of the height, 160 by 24 for the 160 by 60 pizza, and sits 10 lower.
    auto dish = [&](const char* name, float x, Vector2 size) {
        Transform* leftover = Hidden(Picture(root, std::string(name) + "Leftover", {x, 100}, {size.x, size.y * 0.4f}, false))->transform();
        return std::make_pair(Picture(root, name, {x, 110}, size, false)->transform(), leftover);
    };
    // std::tie assigns straight into the eater's fields, so they must be named in the order dish
    // returns them.
    std::tie(eater->pizza, eater->pizzaGarbage) = dish("Pizza", -380, {160, 60});
    std::tie(eater->iceCream, eater->iceCreamGarbage) = dish("IceCreamCup", -200, {90, 110});
    // Needs the cup assigned just before, because the scoop is its child and moves with it.
    eater->iceCreamTop = Picture(eater->iceCream.get(), "IceCreamScoop", {0, 60}, {90, 70}, false)->transform();
    std::tie(eater->steak, eater->steakGarbage) = dish("Steak", -20, {150, 70});
    std::tie(eater->glass, eater->glassGarbage) = dish("Glass", 150, {80, 130});
    Picture(eater->glass.get(), "GlassDrink", {0, -10}, {70, 100}, false)->GetComponent<Image>()->type = ImageType::Filled;
    std::tie(eater->chicken, eater->chickenGarbage) = dish("RoastChicken", 340, {170, 110});

    // Where the junk food goes.
    GameObject* box = Picture(root, "BurgerBox", {-360, -680}, {200, 140}, false);
    GameObject* catObject = Picture(root, "Cat", {-70, -690}, {220, 170}, false);
    GameObject* catFace1 = Picture(catObject->transform(), "CatFace", {60, 40}, {90, 80}, false);
    GameObject* catFace2 = Hidden(Picture(catObject->transform(), "CatFaceHappy", {60, 40}, {90, 80}, false));
    GameObject* glassObject = Picture(root, "BigGlass", {380, -360}, {160, 240}, false);
    GameObject* liquid = Picture(glassObject->transform(), "BigGlassLiquid", {0, -10}, {140, 210}, false);
    auto* filled = liquid->GetComponent<Image>();
    filled->type = ImageType::Filled;
    // The glass starts empty and each drink adds half, reaching 0.5 and then 1. Both drinks are
    // given this same image.
    filled->SetFillAmount(0.0f);
    Picture(root, "Bin", {380, -700}, {200, 230}, false);
    // The mix is the average of the two drinks, channel by channel: (0.35 + 0.95) / 2 = 0.65 red,
    // then 0.5 green and 0.14 blue. If a drink's colour changes, the mix needs new numbers, and
    // the test repeats the coke and mix values.
    const Color coke{0.35f, 0.15f, 0.08f, 1}, lemonade{0.95f, 0.85f, 0.2f, 1}, mix{0.65f, 0.5f, 0.14f, 1};

    // The name serves as both object name and task code, so it must agree with the level's task
    // list and with the solution script.
    auto item = [&](const char* name, Vector2 at, Vector2 size, GameObject* target) {
        GameObject* go = Picture(root, name, at, size);
        auto* touch = Touchable(go, Kind::DragAndDrop, true, name);
        touch->targetObject = target;
        touch->getBackToStartPoint = true;
        auto* food = go->AddComponent<game::fitnesswithbubba::FoodToKillActor>();
        food->relatedLevelTaskOfficer = a.tasks;
        food->bubbaAutoEatActor = eater;
        food->bubbaMouth1 = mouth1;
        food->bubbaMouth2 = mouth2;
        food->bounceScales = {1.0f, 1.2f};
        return food;
    };
    auto* burger = item("Burger", {-380, -420}, {170, 130}, box);
    // Snapping makes the burger a child of the box. Its task is reported at once, without waiting
    // for the 0.2 s move to end.
    burger->snapTarget = true;
    burger->snapDuration = 0.2f;
    burger->snapAudio = Source(a, "fitness15_snap");
    auto* chickenLeg = item("ChickenLeg", {-130, -430}, {150, 90}, catObject);
    chickenLeg->chicken = true;
    chickenLeg->catFace1 = catFace1;
    chickenLeg->catFace2 = catFace2;

    AudioSource* splash = Source(a, "fitness15_pour");
    // One pouring pose and one splash sound serve both drinks, which works because only one drink
    // pours at a time.
    Transform* pourRef = Point(root, "DrinkPourRef", {300, -120}, 120.0f);
    auto drink = [&](const char* name, float x, bool isCoke) {
        auto* d = item(name, {x, -430}, {90, 170}, glassObject);
        (isCoke ? d->coke : d->yellowCoke) = true;
        // Both drinks carry all three colours, since the result depends on what is already in the
        // glass: the first pour shows its own colour, the second blends to the mix over 2 s.
        d->cokeColor = coke;
        d->yellowCokeColor = lemonade;
        d->mixColor = mix;
        d->cokePouringPoint = pourRef;
        d->bigGlass = glassObject->transform();
        d->filledLiquid = filled;
        // The two leftovers stand 40 to either side of the bin's centre, Coke at x 340 and
        // Lemonade at 420. At 70 wide they end at 375 and begin at 385, so they do not overlap.
        // Each shows only when its can lands.
        d->garbagePoint = Hidden(Picture(root, std::string(name) + "InBin", {380.0f + (isCoke ? -40 : 40), -640}, {70, 120}, false))->transform();
        d->splashAudio = splash;
        return d;
    };
    auto* cokeCan = drink("Coke", 90, true);
    auto* lemonadeCan = drink("Lemonade", 210, false);
    // One stream, drawn filling and then draining.
    for (auto* d : {cokeCan, lemonadeCan}) {
        // Each drink has its own pair of streams at the same spot; the pouring one is gone once
        // the draining one shows.
        Transform* stream1 = Hidden(Picture(root, std::string("PourStream") + (d == cokeCan ? "Coke" : "Lemonade"), {370, -210}, {30, 180}, false))->transform();
        Transform* stream2 = Hidden(Picture(root, std::string("DrainStream") + (d == cokeCan ? "Coke" : "Lemonade"), {370, -210}, {30, 180}, false))->transform();
        for (Transform* t : {stream1, stream2}) t->gameObject()->GetComponent<Image>()->type = ImageType::Filled;
        d->liquidPouring1 = stream1->gameObject()->GetComponent<Image>();
        d->liquidPouring2 = stream2->gameObject()->GetComponent<Image>();
    }
    // While one drink pours, the other waits.
    cokeCan->crossParalelInteractiveActor = lemonadeCan->GetComponent<game::InteractibleObjectActor>();
    // The links run both ways because either drink may go first. The waiting drink can be taken
    // again 0.5 s after the other's stream begins to drain.
    lemonadeCan->crossParalelInteractiveActor = cokeCan->GetComponent<game::InteractibleObjectActor>();
}

}  // namespace

void RegisterFitnessWithBubba15(SceneRegistry& registry) {
    // EatAll has no step in the solution: Bubba eats unaided after the last drag, so the win comes
    // some seconds later.
    registry.Register("FitnessWithBubba15", BuildFitnessWithBubba15);
    // The second drink takes only once the first has gone to the bin.
    content::RegisterSolution("FitnessWithBubba15", "drag Burger BurgerBox\ndrag ChickenLeg Cat\ndrag Coke BigGlass\n"
                                                    "waitfor CokeInBin\ndrag Lemonade BigGlass\n");
}

}  // namespace stories
