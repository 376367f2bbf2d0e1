// A cold morning in the paddock. Emily shivers on the right; the woolly sheep grazes on the
// left; a closed box with the shears in it lies at the bottom. The cut wool lands on the grass.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEmily3() {
    LevelScreen s = BeginLevel("emily3_paddock");
    auto* level = s.level->AddComponent<game::Emily3>();
    GameObject* sheep = Picture(s.root, "Sheep", {-200, 100}, {400, 300}, false);
    // A child of the sheep, so the zone follows the sheep's pulse. Emily3 looks for it by this
    // exact name.
    Zone(sheep->transform(), "sheepTrig", {0, 0}, {300, 200});
    GameObject* sheepPos = Group(sheep->transform(), "SheepPos");
    // OnWool compares the collider's name with "Emily", so renaming this target would stop the
    // wool from being accepted.
    GameObject* emily = Target(s.root, "Emily", {280, 300}, {220, 420});
    GameObject* face = Picture(emily->transform(), "EmilyFace", {0, 130}, {140, 140}, false);
    // The poses are offsets from Emily and the places lie on the root. With Emily at 280, 300, the
    // first pose comes to 220, 340.
    const Vector2 poses[] = {{-60, 40}, {60, 40}, {-60, -80}, {60, -80}};
    const Vector2 places[] = {{-380, -300}, {-180, -300}, {-380, -470}, {-180, -470}};
    // Four pieces match the fourth snap that wins in OnWool; with fewer, the level could not be
    // finished.
    for (int i = 0; i < 4; ++i) {
        level->woolPoses.push_back(Group(emily->transform(), "WoolPos" + std::to_string(i + 1), poses[i])->transform());
        GameObject* wool = Picture(s.root, "wool" + std::to_string(i + 1), places[i], {110, 90});
        Draggable(wool);
        level->wools.push_back(Emitter(wool));
        // Hidden until CutPiece activates it, though its place on the grass is already set.
        wool->SetActive(false);
    }
    GameObject* open = Picture(s.root, "BoxOpen", {250, -620}, {300, 200}, false);
    // Inside the open box, so the shears stay hidden until the box is opened.
    GameObject* shears = Picture(open->transform(), "Shears", {0, 20}, {120, 120});
    // Emily3::Start looks up this emitter on the shears; without it no contact is noticed and no
    // wool is cut.
    Emitter(shears);
    open->SetActive(false);
    GameObject* closed = Picture(s.root, "BoxClosed", {250, -620}, {300, 200});

    level->sheep = sheep;
    level->boxOpenAudio = Sound("emily3_box", 0.6f);
    level->woolAudio = Sound("emily3_wool", 0.4f);
    auto* shearing = s.level->AddComponent<AudioSource>();
    shearing->clip = Sound("emily3_shears", 0.5f);
    // Update starts and stops this sound along with the shearing.
    shearing->playOnAwake = false;
    level->AS = shearing;
    level->boxClosed = closed->AddComponent<game::ButtonExtended>();
    level->boxOpen = open;
    level->shears = Draggable(shears);
    level->sheepPos = sheepPos->transform();
    level->emily = emily->rectTransform();
    level->emilyFace = face->GetComponent<Image>();
    level->emilyHappy = Sprite::Named("emily_happy", 140, 140);
}

}  // namespace

// The stroke lasts 4.6 seconds because four pieces need one second each, with 0.6 to spare. Its
// end points are 100 apart and sheepTrig is 300 wide, so it stays on the sheep. The later wait of
// 0.6 outlasts the half second in which the last piece flies to the grass.
void RegisterEmily3(SceneRegistry& registry) {
    registry.Register("Emily3", BuildEmily3);
    // Onto the sheep, then one long stroke across its back: a second of it cuts a piece.
    content::RegisterSolution("Emily3",
                              "tap BoxClosed\n"
                              "waitfor Shears\n"
                              "drag Shears 340,1060\n"
                              "drag Shears 440,1060 4.6\n"
                              "waitfor wool4\n"
                              "wait 0.6\n"
                              "drag wool1 Emily\n"
                              "drag wool2 Emily\n"
                              "drag wool3 Emily\n"
                              "drag wool4 Emily\n");
}

}  // namespace stories
