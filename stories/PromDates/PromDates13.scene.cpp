// The classroom: the board at the top with the teacher Lee beside it, two students at their
// desks in the middle, sad Megan at the front desk, a pin and a pencil on the desk below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates13.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;


// Carries the parts of one figure from Person13 to the builder, which copies them into the level's
// fields. The faces keep the order of the names passed in, and callers pick them by index.
struct Figure13 {
    GameObject* self;
    GameObject* head;
    std::vector<Ref<GameObject>> faces;
    game::TriggerEmitter* emitter;
    Image* pencil;
    Image* idle;
    Image* annoyed;
};

// A figure with a head of several faces, a pencil hand (off), idle and annoyed eyebrows, and
// the trigger that takes the pencil.
Figure13 Person13(Transform* root, const std::string& name, Vector2 at, const std::vector<std::string>& faces) {
    Figure13 f{};
    f.self = Group(root, name, at, {220, 460});
    Picture(f.self->transform(), name + "Body", {0, -60}, {200, 340}, false);
    // A child of the figure, so the trigger walks along with it.
    f.emitter = Emitter(Zone(f.self->transform(), name + "Emitter", {0, 0}, {200, 420}));
    // Faces and eyebrows share this group, so the idle sway set up by the level turns them as one.
    f.head = Group(f.self->transform(), name + "Head", {0, 150}, {150, 150});
    std::vector<std::string> names;
    // The figure's name goes in front: "Lee" and "FaceListen" give "LeeFaceListen", the name the
    // solution waits for.
    for (const std::string& face : faces) names.push_back(name + face);
    f.faces = Looks(f.head->transform(), names, {}, {150, 150});
    f.idle = ImageOf(Picture(f.head->transform(), name + "BrowsIdle", {0, 40}, {120, 30}, false));
    f.annoyed = Off(Picture(f.head->transform(), name + "BrowsAnnoyed", {0, 40}, {120, 30}, false));
    f.pencil = Off(Picture(f.self->transform(), name + "Pencil", {90, 0}, {30, 120}, false));
    return f;
}

void BuildPromDates13() {
    LevelScreen s = BeginLevel("promdates13_classroom");
    auto* level = s.level->AddComponent<game::PromDates13>();
    GameObject* board = Picture(s.root, "Board", {-80, 620}, {760, 420}, false);
    // The board's own picture carries the trigger, so the pin may be dropped anywhere on it.
    level->boardEmitter = Emitter(board);
    level->pinTarget1 = Group(s.root, "PinTarget1", {-80, 800})->transform();
    level->pinTarget2 = Group(s.root, "PinTarget2", {-80, 450})->transform();
    // Matches the pin's path: the targets lie at y 800 and 450, which are 350 apart with their
    // middle at 625, just this picture's height and centre. Moving a target means changing these
    // numbers too.
    level->scratch = Off(Picture(s.root, "Scratch", {-80, 625}, {20, 350}, false));
    level->answer = Off(Picture(s.root, "Answer", {-80, 620}, {500, 200}, false));

    // Lee gets two faces and the students three, so index 2 is valid only for the students.
    Figure13 lee = Person13(s.root, "Lee", {420, 560}, {"FaceIdle", "FaceListen"});
    level->lee = lee.self->transform(), level->leeEmitter = lee.emitter, level->leePencil = lee.pencil;
    level->leeHead = lee.head, level->leeFaceIdle = lee.faces[0], level->leeFaceListen = lee.faces[1];
    // Hung on the head, so it follows the head, while its own idle motion turns and lifts it
    // separately.
    level->leeSmileIdle = Picture(lee.head->transform(), "LeeSmileIdle", {0, -40}, {60, 20}, false);
    // A separate picture from the pencil hand made in Person13; this is the one that swings while
    // Lee writes.
    level->leePencilHandle = Picture(lee.self->transform(), "LeePencilHandle", {90, 20}, {60, 160}, false);
    level->leeTargetTransform = Group(s.root, "LeeAtBoard", {100, 560})->transform();

    Figure13 st1 = Person13(s.root, "Student1", {-300, 0}, {"FaceIdle", "FaceListen", "FaceSad"});
    Figure13 st2 = Person13(s.root, "Student2", {120, 0}, {"FaceIdle", "FaceListen", "FaceSad"});
    level->student1 = st1.self->transform(), level->student1Emitter = st1.emitter, level->student1Pencil = st1.pencil;
    level->student1Head = st1.head, level->student1FaceIdle = st1.faces[0];
    level->student1FaceListen = st1.faces[1], level->student1FaceSad = st1.faces[2];
    level->student2 = st2.self->transform(), level->student2Emitter = st2.emitter, level->student2Pencil = st2.pencil;
    level->student2Head = st2.head, level->student2FaceIdle = st2.faces[0];
    level->student2FaceListen = st2.faces[1], level->student2FaceSad = st2.faces[2];
    // Student1 goes straight up to the board at the same x, while student2 also shifts from 120 to
    // 60.
    level->student1BoardTarget = Group(s.root, "Student1AtBoard", {-300, 400})->transform();
    level->student2BoardTarget = Group(s.root, "Student2AtBoard", {60, 400})->transform();
    level->student1TargetTransform = Group(s.root, "Student1Aside", {-460, 0})->transform();
    // The level switches each list as a whole, so a new figure's eyebrows belong in both lists.
    level->idleImages = {lee.idle, st1.idle, st2.idle};
    level->annoyedImages = {lee.annoyed, st1.annoyed, st2.annoyed};

    GameObject* megan = Group(s.root, "Megan", {0, -430}, {240, 420});
    // Both pictures fill the same place; the win switches one off and the other on.
    level->meganSad = ImageOf(Picture(megan->transform(), "MeganSad", {}, {240, 420}, false));
    level->meganHappy = Off(Picture(megan->transform(), "MeganHappy", {}, {240, 420}, false));

    Picture(s.root, "Desk", {0, -760}, {900, 200}, false);
    // The handlers compare against the names draggablePin and draggablePencil, and the solution
    // drags by them as well.
    GameObject* pin = Picture(s.root, "draggablePin", {-250, -720}, {50, 90});
    Hitbox(pin);
    Draggable(pin);
    GameObject* pencil = Picture(s.root, "draggablePencil", {250, -720}, {40, 160});
    Hitbox(pencil);
    Draggable(pencil);
    level->draggablePencil = pencil;
    // Repeats the pencil's own starting place, since the pencil flies back here after a student
    // has used it. Change both together.
    level->draggablePencilStartTransform = Group(s.root, "PencilHome", {250, -720})->transform();
}

}  // namespace

void RegisterPromDates13(SceneRegistry& registry) {
    registry.Register("PromDates13", BuildPromDates13);
    // The wait is needed because Lee's trigger gets its listener only when the pin's 2 s slide
    // ends, the same moment his listening face appears. LeeBody will do as the target because its
    // centre, 60 below Lee's own, lies inside his trigger zone.
    content::RegisterSolution("PromDates13",
                              "drag draggablePin Board\n"
                              "waitfor LeeFaceListen\n"
                              "drag draggablePencil LeeBody\n");
}

}  // namespace stories
