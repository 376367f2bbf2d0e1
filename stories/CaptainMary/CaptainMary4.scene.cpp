// A cannon on the shore at the bottom left, its barrel level, a ball lying in the sand beside it
// and a burning torch stuck in the sand at the right. Out on the water at the top right the pirate
// jeers from his ship.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/CaptainMary/CaptainMary4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildCaptainMary4() {
    LevelScreen s = BeginLevel("mary4_shore");
    Picture(s.root, "PirateShip", {280, 380}, {520, 360}, false);
    GameObject* pirate = Picture(s.root, "Pirate", {280, 620}, {180, 300}, false);
    auto* jeer = pirate->AddComponent<game::DoTweenRandomShake>();
    jeer->id = "pirate";
    jeer->strength = 6.0f;
    jeer->rt = pirate->rectTransform();
    auto faces = Looks(pirate->transform(), {"PirateFace", "PirateFaceHit"}, {0, 90}, {110, 110});
    GameObject* target = Group(s.root, "BallTarget", {280, 600});
    GameObject* boom = Picture(s.root, "Explosion", {280, 600}, {320, 320}, false);
    boom->SetActive(false);

    Picture(s.root, "CannonCarriage", {-250, -520}, {260, 120}, false);
    GameObject* barrel = Picture(s.root, "Cannon", {-250, -450}, {320, 120});
    auto* turn = barrel->AddComponent<game::RotateableItem>();
    turn->Reset();
    // Raised only: it is never aimed into the sand.
    turn->clampAngle = true;
    turn->angleMin = 0.0f;
    turn->angleMax = 60.0f;
    GameObject* loaded = Hitbox(Picture(barrel->transform(), "CannonBall", {130, 0}, {80, 80}, false));
    loaded->GetComponent<Image>()->SetEnabled(false);
    Zone(barrel->transform(), "trig", {-140, 40}, {60, 60});
    GameObject* fire = Picture(barrel->transform(), "FuseFire", {-140, 60}, {70, 90}, false);
    fire->SetActive(false);

    GameObject* loose = Picture(s.root, "LooseBall", {-420, -760}, {80, 80});
    Draggable(loose);
    GameObject* torchGo = Picture(s.root, "Torch", {300, -650}, {80, 260});
    Draggable(torchGo);

    auto* level = s.level->AddComponent<game::CaptainMary4>();
    level->expAudio = Sound("mary4_explosion", 1.2f);
    level->flyAudio = Sound("mary4_shot", 0.8f);
    level->torch = Emitter(torchGo);
    level->fire = fire;
    level->cannon = turn;
    level->ball = loaded->GetComponent<Image>();
    level->ballTarget = target->transform();
    level->exp = boom;
    level->pirate = pirate->transform();
    level->face1 = faces[0];
    level->face2 = faces[1];
    // The flight over the water takes about two seconds.
    level->ballSpeed = 600.0f;
    level->ballMoving = Emitter(loose);
}

}  // namespace

void RegisterCaptainMary4(SceneRegistry& registry) {
    registry.Register("CaptainMary4", BuildCaptainMary4);
    // Loaded, the barrel raised by 40 degrees about its middle (the helper stops it at 30), lit.
    content::RegisterSolution("CaptainMary4",
                              "drag LooseBall CannonBall\n"
                              "drag 420,510 382,587\n"
                              "drag Torch trig\n");
}

}  // namespace stories
