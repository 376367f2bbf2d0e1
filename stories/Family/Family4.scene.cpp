// The kitchen at breakfast: the fridge at the top left, mum at the top right beside the stove with
// its pan; the bottle and the cereal box on the counter; at the bottom the baby in its high chair,
// the girl at her empty plate and the boy at his empty bowl, all three sad.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family4.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Lays out the kitchen and hands its objects to Family4. The names tava, babySad, eggTrig and
// cerealBowl are compared as text in the trigger handlers, so renaming one here without the other
// silently breaks that serving.
void BuildFamily4() {
    LevelScreen s = BeginLevel("family4_kitchen");
    auto* level = s.level->AddComponent<game::Family4>();

    GameObject* fridge = Picture(s.root, "Fridge", {-330, 500}, {380, 760});
    // Looks returns its pictures in the order of the names, so index 0 is the shut door and 1 the
    // open one; the face pairs below follow the same order, sad before happy.
    auto fridgeLooks = Looks(fridge->transform(), {"FridgeShut", "FridgeOpen"}, {0, 0}, {380, 760});
    // The egg and the milk lie within the fridge's area, x from -520 to -140 and y from 120 to
    // 880, and stay hidden until OpenFridge activates them.
    GameObject* egg = game::family::Hidden(Picture(s.root, "Egg", {-400, 560}, {80, 100}));
    Draggable(egg);
    GameObject* milk = game::family::Hidden(Picture(s.root, "Milk", {-250, 420}, {120, 240}));
    Draggable(milk);

    GameObject* mom = Picture(s.root, "Mom", {330, 640}, {260, 520}, false);
    auto momFaces = Looks(mom->transform(), {"MomSad", "MomHappy"}, {0, 180}, {140, 140});
    Picture(s.root, "Stove", {280, 100}, {360, 160}, false);
    GameObject* pan = Picture(s.root, "tava", {280, 180}, {260, 120});
    // The pan can be dropped on from the start but not dragged; EggInPan enables the dragging once
    // the egg is cooked.
    Draggable(pan)->SetEnabled(false);
    // Shell and fried egg are children of the pan, so their positions are relative to it and the
    // egg travels along when the pan is dragged.
    GameObject* shell = game::family::Hidden(Picture(pan->transform(), "EggShell", {0, 10}, {120, 80}, false));
    GameObject* cooked = game::family::Hidden(Picture(pan->transform(), "EggCooked", {0, 10}, {140, 90}, false));

    Picture(s.root, "Counter", {-100, 60}, {420, 60}, false);
    // The counter's top edge is at 60 + 30 = 90. The bottle at 180 with half height 90 and the
    // cereal at 200 with half height 110 both stand exactly on it.
    GameObject* bottle = Picture(s.root, "Bottle", {80, 180}, {80, 180});
    Draggable(bottle);
    GameObject* cereal = Picture(s.root, "Cereal", {-60, 200}, {140, 220});
    Draggable(cereal);

    Picture(s.root, "Baby", {-360, -540}, {240, 360}, false);
    // This is both the drop target for the bottle and the sad look that Fed swaps for BabyHappy,
    // which is why the two share one position and size.
    GameObject* babySad = Target(s.root, "babySad", {-360, -420}, {160, 160});
    GameObject* babyHappy = game::family::Hidden(Picture(s.root, "BabyHappy", {-360, -420}, {160, 160}, false));

    GameObject* nancy = Picture(s.root, "Nancy", {0, -500}, {240, 420}, false);
    auto nancyFaces = Looks(nancy->transform(), {"NancySad", "NancyHappy"}, {0, 130}, {140, 140});
    Picture(s.root, "Plate", {0, -760}, {200, 80}, false);
    // The zone has the plate's own position and size, so a pan dropped on the visible plate meets
    // the trigger. The bowl and cerealBowl are paired in the same way.
    Zone(s.root, "eggTrig", {0, -760}, {200, 80});
    GameObject* onPlate = game::family::Hidden(Picture(s.root, "EggOnPlate", {0, -750}, {140, 70}, false));

    GameObject* jack = Picture(s.root, "Jack", {360, -500}, {240, 420}, false);
    auto jackFaces = Looks(jack->transform(), {"JackSad", "JackHappy"}, {0, 130}, {140, 140});
    Picture(s.root, "Bowl", {360, -760}, {180, 90}, false);
    Zone(s.root, "cerealBowl", {360, -760}, {180, 90});
    GameObject* content = Picture(s.root, "BowlContent", {360, -735}, {160, 40}, false);
    // Only the image is switched off, not the object: Pour reads the disabled image as an empty
    // bowl and enables it on the first pour.
    content->GetComponent<Image>()->SetEnabled(false);
    // Both pouring pictures are centred above the bowl and reach down into it: the bowl spans -805
    // to -715, the cereal ends at -740 and the milk at -750.
    GameObject* cerealAnim = game::family::Hidden(Picture(s.root, "CerealPouring", {360, -620}, {160, 240}, false));
    GameObject* milkAnim = game::family::Hidden(Picture(s.root, "MilkPouring", {360, -620}, {140, 260}, false));

    level->fridgeOpenAudio = Sound("family4_fridge", 0.8f);
    level->eggBreakAudio = Sound("family4_egg_break", 0.6f);
    level->milkAudio = Sound("family4_milk", 1.0f);
    level->cerealAudio = Sound("family4_cereal", 1.0f);
    level->girlSmileAudio = Sound("family4_girl_smile", 0.8f);
    level->buySmileAudio = Sound("family4_boy_smile", 0.8f);
    level->babyBottle = Emitter(bottle);
    level->babySad = babySad;
    level->babyHappy = babyHappy;
    level->eggClosed = Emitter(egg);
    level->eggShell = shell;
    level->eggCooked = cooked;
    level->tava = Emitter(pan);
    level->eggOnPlate = onPlate;
    level->nancySad = nancyFaces[0];
    level->nancyHappy = nancyFaces[1];
    level->cerealBox = Emitter(cereal);
    level->cerealAnim = cerealAnim;
    level->milkBox = Emitter(milk);
    level->milkAnim = milkAnim;
    level->cerealImg = content->GetComponent<Image>();
    // The three names must differ, because Pour tells what is already in the bowl by comparing
    // sprite names.
    level->cerealSprite = Sprite::Named("family4_bowl_cereal", 160, 40);
    level->milkSprite = Sprite::Named("family4_bowl_milk", 160, 40);
    level->cerealAndMilkSprite = Sprite::Named("family4_bowl_cereal_milk", 160, 40);
    level->jackSad = jackFaces[0];
    level->jackHappy = jackFaces[1];
    // The button sits on the parent of both door looks, so swapping them does not touch it.
    level->fridgeBtn = fridge->AddComponent<game::ButtonExtended>();
    level->fridgeClosed = fridgeLooks[0];
    level->fridgeOpen = fridgeLooks[1];
    level->momSad = momFaces[0];
    level->momHappy = momFaces[1];
}

}  // namespace

// The script's waits follow the level's delays: the egg exists for the player only after the tap,
// frying takes two seconds, and the cereal box reappears once its one-second pour has reached the
// bowl.
void RegisterFamily4(SceneRegistry& registry) {
    registry.Register("Family4", BuildFamily4);
    // The bottle to the baby; the egg from the fridge into the pan, the fried egg to the girl's
    // plate; cereal, then milk, into the boy's bowl.
    content::RegisterSolution("Family4",
                              "drag Bottle babySad\n"
                              "tap Fridge\n"
                              "waitfor Egg\n"
                              "drag Egg tava\n"
                              "waitfor EggCooked\n"
                              "drag tava Plate\n"
                              "drag Cereal Bowl\n"
                              "waitfor Cereal\n"
                              "drag Milk Bowl\n");
}

}  // namespace stories
