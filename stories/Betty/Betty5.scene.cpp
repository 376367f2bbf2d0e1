// Betty asleep in a meadow, the frog on a lily pad in the pond at the bottom. Held long enough it
// changes into a frog prince that can be carried up to her face.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Places the before and after pictures of each change up front, the later ones switched off, so
// that Betty5 only has to swap them. Frog and FrogPrince share place and size, so that change
// happens on the spot.
void BuildBetty5() {
    LevelScreen s = BeginLevel("betty5_meadow");
    Picture(s.root, "Betty", {0, 300}, {700, 300}, false);
    Zone(s.root, "bettyTrig", {-220, 320}, {180, 180});
    GameObject* closed = Picture(s.root, "EyesClosed", {-220, 340}, {120, 40}, false);
    // The open eyes sit 30 to either side of the closed ones, whose x is -220.
    GameObject* eyeL = Picture(s.root, "EyeOpenLeft", {-250, 340}, {50, 50}, false);
    GameObject* eyeR = Picture(s.root, "EyeOpenRight", {-190, 340}, {50, 50}, false);
    eyeL->SetActive(false);
    eyeR->SetActive(false);

    Picture(s.root, "Pond", {0, -600}, {800, 400}, false);
    GameObject* frog = Picture(s.root, "Frog", {0, -600}, {200, 170});
    // Betty5::Start looks this component up on the frog; without it no press is timed.
    frog->AddComponent<game::ButtonExtended>();
    GameObject* prince = Hitbox(Picture(s.root, "FrogPrince", {0, -600}, {200, 170}));
    Draggable(prince);
    prince->SetActive(false);
    GameObject* kissing = Picture(s.root, "FrogKissing", {-220, 420}, {200, 170}, false);
    kissing->SetActive(false);

    auto* level = s.level->AddComponent<game::Betty5>();
    level->kissAudio = Sound("betty5_kiss", 0.8f);
    level->sismeAudio = Sound("betty5_swell", 1.0f);
    level->frog = frog->GetComponent<Image>();
    level->frog1 = Sprite::Named("Frog1", 200, 170);
    level->frog2 = Sprite::Named("Frog2", 200, 170);
    // Update moves on to frog2 only while the current sprite equals frog1, so frog1 must be set
    // here; otherwise the first hold could skip that stage.
    level->frog->SetSprite(level->frog1);
    level->frogDraggable = Emitter(prince);
    level->frogKissing = kissing;
    level->eyesClosed = closed;
    level->eyesOpen = {eyeL, eyeR};
}

}  // namespace

void RegisterBetty5(SceneRegistry& registry) {
    registry.Register("Betty5", BuildBetty5);
    // The hold of 4.2 s is just over timerMax, 4 by default, and waitfor keeps the drag back until
    // the prince is on screen.
    content::RegisterSolution("Betty5",
                              "hold Frog 4.2\n"
                              "waitfor FrogPrince\n"
                              "drag FrogPrince bettyTrig\n");
}

}  // namespace stories
