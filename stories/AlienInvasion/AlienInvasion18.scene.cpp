// A corridor of the aliens' base: Smith sneaks in on the left, the door of the room is on the
// right, and between them an alien guard watches the corridor through its detector. A board
// leans against the wall at the bottom left, the key card lies at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion18_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion18_BoardActor.h"
#include "stories/AlienInvasion/AlienInvasion18_CardActor.h"
#include "stories/AlienInvasion/AlienInvasion18_DoorActor.h"
#include "stories/AlienInvasion/AlienInvasion18_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion18() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 18, "alien18_corridor", {"SmithInTheRoom"});
    Transform* root = a.root;

    // Built first because SmithRoomRef hangs under it: that point's {60, 0} counts from the mask,
    // and Smith becomes a child of the mask when he enters the room.
    GameObject* roomMask = Group(root, "RoomMask", {420, -300}, {260, 420});
    GameObject* doorObject = Picture(root, "Door", {380, -300}, {180, 380}, false);
    GameObject* reader = Picture(root, "CardReader", {520, -180}, {60, 90}, false);

    GameObject* smithObject = Picture(root, "Smith", {-400, -300}, {140, 260});
    auto* smithTouch = Touchable(smithObject, Kind::Touch, true, "SmithInTheRoom");
    auto* smith = smithObject->AddComponent<game::AlienInvasion18_SmithActor>();
    Transform* s = smithObject->transform();
    smith->smithDoorRef = Point(root, "SmithDoorRef", {300, -300});
    smith->smithDeadRef = Point(root, "SmithDeadRef", {0, 0}, 90.0f);
    smith->smithRoomRef = Point(roomMask->transform(), "SmithRoomRef", {60, 0});
    smith->roomMask = roomMask->transform();
    smith->smithWalkRef = Point(root, "SmithWalkRef", {0, 0}, -8.0f);
    // The way from x -400 to 300 is 700 units, so at an even pace 3.5 s makes 200 units a second.
    // With centred pivots Smith's edge meets the detector's left side, at -100, when he is at
    // -170, after 1.15 s.
    smith->moveDuration = 3.5f;
    smith->reachTheDoorThreshold = 12.0f;
    // The looks are children of Smith and so move with him; the dead look and the happy face lie
    // hidden in the same places as the sneaking look and the plain face.
    smith->smithSneaky = Picture(s, "SmithSneaking", {}, {140, 260}, false);
    smith->smithDead = Hidden(Picture(s, "SmithDead", {}, {140, 260}, false));
    smith->smithNormalFace = Picture(s, "SmithFace", {0, 100}, {70, 70}, false);
    smith->smithHappyFace = Hidden(Picture(s, "SmithFaceHappy", {0, 100}, {70, 70}, false));
    smith->walkSound = Source(a, "alien18_walk", 1.0f, true);
    (void)smithTouch;

    GameObject* alienObject = Picture(root, "Alien", {0, 300}, {200, 240}, false);
    auto* alien = alienObject->AddComponent<game::AlienInvasion18_AlienActor>();
    alien->levelActor = a.level;
    // Stands across Smith's path at his own height, y -300, so he can't avoid it; the board has to
    // be in place before he gets there.
    GameObject* detector = Picture(root, "Detector", {0, -300}, {200, 420}, false);
    alien->detector = detector->rectTransform();
    alien->smith = smithObject->rectTransform();
    alien->laser = Hidden(Picture(root, "AlienLaser", {0, -20}, {30, 420}, false));
    GameObject* flash = Picture(root, "AlienHitSign", {0, -260}, {180, 180}, false);
    // The sign is kept out of sight by its scale, unlike the laser, which is hidden.
    flash->transform()->SetLocalScale({0, 0, 0});
    alien->hitSign = flash;
    alien->hitSignRef = Point(root, "AlienHitSignRef", {0, -260})->gameObject();
    alien->smithActor = smith;
    alien->laserSound = Source(a, "alien18_laser");

    GameObject* boardObject = Picture(root, "Board", {-360, -760}, {260, 80});
    auto* boardTouch = Touchable(boardObject, Kind::DragAndDrop);
    // The drop target and the actor's boardRef are one point, so the two can't drift apart. It
    // lies between the alien at y 300 and the detector.
    boardTouch->targetObject = Point(root, "BoardRef", {0, 140})->gameObject();
    boardTouch->getBackToStartPoint = true;
    auto* board = boardObject->AddComponent<game::AlienInvasion18_BoardActor>();
    board->boardRef = boardTouch->targetObject->transform();
    board->boardMoveSound = Source(a, "alien18_board");
    alien->boardActor = board;

    GameObject* cardObject = Picture(root, "Card", {300, -760}, {120, 80});
    // The false keeps the card unusable at first; it becomes interactable once Smith has reached
    // the door.
    auto* cardTouch = Touchable(cardObject, Kind::DragAndDrop, false);
    cardTouch->targetObject = reader;
    cardTouch->getBackToStartPoint = true;
    auto* card = cardObject->AddComponent<game::AlienInvasion18_CardActor>();
    smith->cardActor = card;

    // The links form a ring, which is why they are set as each object comes into being: Smith
    // holds the card, the card holds the door, and the door holds Smith.
    auto* door = doorObject->AddComponent<game::AlienInvasion18_DoorActor>();
    door->levelActor = a.level;
    door->door = doorObject->transform();
    // Straight above the closed door: from y -300 to 100 is 400 units, a little more than the
    // door's height of 380, so the doorway comes clear.
    door->doorOpenRef = Point(root, "DoorOpenRef", {380, 100});
    door->smithActor = smith;
    door->openDoorSound = Source(a, "alien18_door");
    card->doorActor = door;
}

}  // namespace

// The name serves the scene, the solution and the loop condition, so it has to change in all three
// together. The loop tries the card again and again because the walk takes 3.5 s and an earlier
// drag has no effect.
void RegisterAlienInvasion18(SceneRegistry& registry) {
    registry.Register("AlienInvasion18", BuildAlienInvasion18);
    // The card takes only once Smith stands at the door.
    content::RegisterSolution("AlienInvasion18", "drag Board BoardRef\ntap Smith\n"
                                                 "while AlienInvasion18\ndrag Card CardReader\nwait 0.3\nend\n");
}

}  // namespace stories
