// The chemistry lab: a shelf of minerals down the left side, three kinds; the test tube on its
// stand at the right with an orange cloud of gas over it; Jack at the bottom right watching, and
// a little fan on the bench at the bottom.
#include <string>
#include <utility>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates7.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

// Lays out the lab and stores in the level the parts it will drive. Objects that stand in for one
// another are built on the same spot, so a change to one position usually has to be made to its
// partner as well.
void BuildPromDates7() {
    LevelScreen s = BeginLevel("promdates7_lab");
    auto* level = s.level->AddComponent<game::PromDates7>();
    // Returns the new CanvasGroup so that a picture can be built, given its starting alpha and
    // stored in a level field in one expression.
    auto faded = [](GameObject* go, float alpha) {
        auto* group = go->AddComponent<CanvasGroup>();
        group->SetAlpha(alpha);
        return group;
    };

    Picture(s.root, "Shelf", {-400, 140}, {200, 1100}, false);
    // Ten minerals are offered for a mix of seven: 3, 4 and 3 against the 2, 3 and 2 that isWin()
    // asks for. One spare of each kind is what makes a wrong mix possible.
    const std::pair<const char*, int> kinds[] = {{"mineral1", 3}, {"mineral2", 4}, {"mineral3", 3}};
    float y = 600.0f;
    for (const auto& [name, n] : kinds) {
        // y is stepped here and carries over between kinds, so mineral1 sits at 600, 480 and 360,
        // mineral2 at 200, 80, -40 and -160, and mineral3 at -320, -440 and -560.
        for (int i = 0; i < n; ++i, y -= 120.0f)
            level->draggables.emplace_back(Draggable(Hitbox(Picture(s.root, name, {-400, y}, {100, 90}))));
        // Widens the gap between two kinds from 120 to 160, so the groups can be told apart.
        y -= 40.0f;
    }

    GameObject* tube = Picture(s.root, "Tube", {150, -50}, {140, 380}, false);
    level->tubeEmiitter = Emitter(tube);
    // Same place and size as Tube, so the swap to purple shows no jump.
    GameObject* purpleTube = Part(s.root, "PurpleTube", {150, -50}, {140, 380}, false);
    level->purpleTube = purpleTube;
    // A child of the purple tube, so its position is relative: -50 + 310 = 260, the height of
    // OrangeCloud. Moving the tubes alone would part the two clouds.
    level->purpleCloud = Picture(purpleTube->transform(), "PurpleCloud", {0, 310}, {260, 160}, false)->transform();
    level->orangeCloud = Picture(s.root, "OrangeCloud", {150, 260}, {260, 160}, false)->transform();
    // The gas has an emitter of its own, apart from the tube's. The gas area spans 160 to 360 in
    // height and the tube -240 to 140, which leaves 20 units between them.
    level->gasEmitter = Emitter(Group(s.root, "Gas", {150, 260}, {300, 200}));
    GameObject* pieces = Part(s.root, "GasPieces", {150, 260}, {300, 200}, false);
    level->gasPieces = pieces;
    // The pieces start at alpha 0, so showing their parent is not enough; each must also be faded
    // in.
    level->gasPiece1 = faded(Picture(pieces->transform(), "GasPiece1", {-90, 30}, {90, 70}, false), 0.0f);
    level->gasPiece2 = faded(Picture(pieces->transform(), "GasPiece2", {0, -20}, {90, 70}, false), 0.0f);
    level->gasPiece3 = faded(Picture(pieces->transform(), "GasPiece3", {90, 40}, {90, 70}, false), 0.0f);

    GameObject* explosion = Part(s.root, "Explosion", {150, 120}, {500, 500}, false);
    level->explosion = explosion;
    // Unlike the gas pieces, these lines start opaque and appear together with their parent.
    level->explosionLines1 = faded(Picture(explosion->transform(), "ExplosionLines1", {-160, 120}, {80, 30}, false), 1.0f);
    level->explosionLines2 = faded(Picture(explosion->transform(), "ExplosionLines2", {160, 120}, {80, 30}, false), 1.0f);
    level->explosionLines3 = faded(Picture(explosion->transform(), "ExplosionLines3", {-160, -60}, {80, 30}, false), 1.0f);
    level->explosionLines4 = faded(Picture(explosion->transform(), "ExplosionLines4", {160, -60}, {80, 30}, false), 1.0f);

    GameObject* jack = Picture(s.root, "Jack", {320, -620}, {220, 420}, false);
    level->headNormal = Part(jack->transform(), "HeadNormal", {0, 150}, {140, 140}, true);
    level->headBurnt = Part(jack->transform(), "HeadBurnt", {0, 150}, {140, 140}, false);
    level->faceNormal = Look(jack->transform(), "FaceNormal", {0, 150}, {100, 100}, true);
    level->faceHappy = Look(jack->transform(), "FaceHappy", {0, 150}, {100, 100}, false);

    GameObject* fan = Hitbox(Picture(s.root, "draggableFan", {-100, -800}, {170, 170}));
    // The fan goes into the same list as the minerals, as its last entry at index 10, so code that
    // walks draggables meets it too.
    level->draggables.emplace_back(Draggable(fan));
    // Parented to the fan so that the lines travel with it while it is dragged.
    level->fanLines = faded(Picture(fan->transform(), "FanLines", {0, 130}, {150, 90}, false), 0.0f);

    auto* fanSource = s.level->AddComponent<AudioSource>();
    // Once started, the fan hums until it is stopped; it stays silent when the scene loads.
    fanSource->loop = true;
    fanSource->playOnAwake = false;
    level->fanSource = fanSource;
    level->fan = Sound("promdates7_fan", 1.0f);
    level->pickUp = Sound("promdates7_pick_up", 0.3f);
    level->birlesme = Sound("promdates7_birlesme", 0.4f);
    level->patlama = Sound("promdates7_patlama", 1.2f);
    level->oh = Sound("promdates7_oh", 0.8f);
    level->potion_change_color = Sound("promdates7_potion_change_color", 1.0f);
}

}  // namespace

// The builder is local to this file, so this function is how the scene gets into the registry. The
// solution finds its objects by the names given above, mineral1 to mineral3 and Tube, so renaming
// one there means changing the script as well.
void RegisterPromDates7(SceneRegistry& registry) {
    registry.Register("PromDates7", BuildPromDates7);
    // Two, three and two; each carried over at an easy pace, so the tube has swallowed the last.
    content::RegisterSolution("PromDates7",
                              "drag mineral1 Tube 1\n"
                              "drag mineral1 Tube 1\n"
                              "drag mineral2 Tube 1\n"
                              "drag mineral2 Tube 1\n"
                              "drag mineral2 Tube 1\n"
                              "drag mineral3 Tube 1\n"
                              "drag mineral3 Tube 1\n");
}

}  // namespace stories
