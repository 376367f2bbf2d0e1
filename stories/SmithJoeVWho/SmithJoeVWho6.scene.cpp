// A steel door with a panel of six numbered buttons beside it; Smith and Joe wait in front. The
// third button is faulty; a sticker lies on the floor.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_ButtonActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_DoorActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_StickerActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The presses each button needs; the third is the faulty one.
constexpr int kButtonNumbers[6] = {2, 1, 3, 4, 1, 2};
// Zero-based, so this is Button3, whose number in the table is 3.
constexpr int kFaulty = 2;

// Builds the objects and wires a chain: buttons report to the door, the door calls Eddie, and
// Eddie hits Smith and Joe and triggers the win. The door is made first because Eddie and the
// buttons are linked to it afterwards; the sticker comes last because it needs the faulty button
// found in the loop.
void BuildSmithJoeVWho6() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 6, "sjv6_door", {});
    Transform* root = a.root;

    GameObject* doorObject = Group(root, "Door", {-220, 260}, {360, 560});
    auto* door = doorObject->AddComponent<game::SmithJoeVWho6_DoorActor>();
    door->doorClosed = Picture(doorObject->transform(), "DoorClosed", {}, {360, 560}, false);
    door->doorOpen = Hidden(Picture(doorObject->transform(), "DoorOpen", {}, {360, 560}, false));
    door->levelActor = a.level;
    door->doorOpenSound = Source(a, "sjv6_door_open");

    // Eddie Baddie waits behind the door.
    GameObject* eddieObject = Group(root, "EddieBaddie", {-220, 1300}, {240, 480});
    Picture(eddieObject->transform(), "EddieBaddieBody", {}, {240, 480}, false);
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho6_EddieBaddieActor>();
    eddie->appearRef = Point(root, "EddieAppearRef", {-220, 230});
    // The muzzle is a child of Eddie and travels with him: at EddieAppearRef it lies at (-220 +
    // 110, 230 - 20) = (-110, 210), the same place the bullet gets below.
    eddie->muzzle = Point(eddieObject->transform(), "EddieMuzzle", {110, -20});
    // The bullet hangs from the root, not from Eddie, so his move into the doorway does not carry
    // it along.
    GameObject* bullet = Picture(root, "Bullet", {-110, 210}, {40, 20}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    eddie->bullet = bullet->transform();
    eddie->bulletSmithTarget = Point(root, "BulletSmithTarget", {-120, -320});
    eddie->bulletJoeTarget = Point(root, "BulletJoeTarget", {200, -320});
    eddie->shootSound = Source(a, "sjv6_shoot");
    eddie->relatedLevelActor = a.level;
    door->eddieActor = eddie;

    GameObject* smithObject = Group(root, "Smith", {-120, -360}, {220, 440});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho6_SmithActor>();
    smith->smith1 = Picture(smithObject->transform(), "Smith1", {}, {220, 440}, false);
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -160}, {440, 140}, false));
    GameObject* joeObject = Group(root, "Joe", {200, -360}, {220, 440});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho6_JoeActor>();
    joe->joe1 = Picture(joeObject->transform(), "Joe1", {}, {220, 440}, false);
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -160}, {440, 140}, false));
    smith->levelActor = a.level;
    joe->levelActor = a.level;
    smith->fallSound = Source(a, "sjv6_smith_fall");
    joe->fallSound = Source(a, "sjv6_joe_fall");
    // Eddie was built before his targets, so they are handed to him here; without them his shots
    // would knock nobody down, yet the win would still come.
    eddie->smithActor = smith;
    eddie->JoeActor = joe;

    // The panel: two columns of three buttons.
    Picture(root, "ButtonPanel", {300, 260}, {330, 520}, false);
    Transform* floor = Point(root, "Floor", {300, -700});
    game::SmithJoeVWho6_ButtonActor* faulty = nullptr;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // Integer division gives the row and the remainder the column: i = 3 lands at x 380, y 420
        // - 160 * 1 = 260.
        const Vector2 at{i % 2 == 0 ? 220.0f : 380.0f, 420.0f - 160.0f * static_cast<float>(i / 2)};
        GameObject* go = stories::smithjoevwho::TouchArea(root, "Button" + n, at, {130, 130});
        auto* touch = Touchable(go, Kind::Touch);
        // The door keeps the touch components so that it can switch all six off when it opens.
        door->buttons.emplace_back(touch);
        auto* button = go->AddComponent<game::SmithJoeVWho6_ButtonActor>();
        // Face and number share this group, so hiding it on a break removes both at once.
        GameObject* complete = Group(go->transform(), "Button" + n + "Complete", {}, {130, 130});
        button->button = Picture(complete->transform(), "Button" + n + "Face", {}, {130, 130}, false)->GetComponent<Image>();
        button->text = Label(complete->transform(), "Button" + n + "Number", {}, {100, 100}, std::to_string(kButtonNumbers[i]))
                           ->GetComponent<Text>();
        GameObject* broken = Hidden(Group(go->transform(), "Button" + n + "Broken", {}, {130, 130}));
        // The faulty button has four pieces, matching the count Break drops while buttonReady is
        // false; GetFixed later destroys the last two, leaving it with two like the others.
        const int pieces = i == kFaulty ? 4 : 2;
        for (int p = 0; p < pieces; ++p)
            Picture(broken->transform(), "Button" + n + "Piece" + std::to_string(p + 1),
                    {p % 2 == 0 ? -32.0f : 32.0f, p < 2 ? 20.0f : -30.0f}, {60, 60}, false);
        button->buttonComplete = complete;
        button->brokenButton = broken;
        button->targetNumber = kButtonNumbers[i];
        // Not being ready makes the faulty button break on reaching its number instead of turning
        // green, until GetFixed sets the flag.
        button->buttonReady = i != kFaulty;
        button->fallTarget = floor;
        button->doorActor = door;
        button->levelActor = a.level;
        button->buttonGreenSound = Source(a, "sjv6_button_green");
        button->breakSound = Source(a, "sjv6_break");
        // The loop is sure to set this, since kFaulty lies within 0 to 5; the sticker setup below
        // relies on it.
        if (i == kFaulty) faulty = button;
    }

    // The sticker on the floor, for the faulty button.
    GameObject* stickerObject = Picture(root, "Sticker", {360, -640}, {110, 110});
    Picture(stickerObject->transform(), "StickerLabel", {}, {80, 80}, false);
    auto* stickerTouch = Touchable(stickerObject, Kind::DragAndDrop);
    stickerTouch->targetObject = faulty->gameObject();
    stickerTouch->getBackToStartPoint = true;
    stickerObject->AddComponent<game::SmithJoeVWho6_StickerActor>()->buttonToFixActor = faulty;
}

}  // namespace

void RegisterSmithJoeVWho6(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho6", BuildSmithJoeVWho6);
    // The sticker first; then each button its number of presses, one press animation apart.
    std::string solution = "drag Sticker Button3\n";
    // These differ from kButtonNumbers only at Button3, whose 3 becomes 2 once the sticker is on.
    // They add up to 12 taps, and the last one, on Button6, makes the sixth green and opens the
    // door.
    const int presses[6] = {2, 1, 2, 4, 1, 2};
    for (int i = 0; i < 6; ++i)
        for (int p = 0; p < presses[i]; ++p) solution += "tap Button" + std::to_string(i + 1) + "\nwait 0.25\n";
    content::RegisterSolution("SmithJoeVWho6", solution);
}

}  // namespace stories
