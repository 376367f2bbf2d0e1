// A storm at sea: the ship rolls in the middle of the screen, the crew huddled together on deck.
// The lookout's arrows at the rails show which side rides high when she heels over.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "stories/CaptainMary/CaptainMary7.h"
#include "stories/CaptainMary/CaptainMaryKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The ship's heel, -180..180 (counter-clockwise positive).
float Heel(const Ref<RectTransform>& ship) {
    return ship ? game::ExtensionMethods::ClampAngle_180(ship->localEulerAngles().z) : 0.0f;
}

void BuildCaptainMary7() {
    LevelScreen s = BeginLevel("mary7_storm");
    GameObject* ship = Picture(s.root, "Ship", {0, -250}, {900, 420}, false);
    ship->rectTransform()->SetPivot({0.5f, 0.3f});
    GameObject* crew = Picture(ship->transform(), "Crew", {0, -47.5f}, {220, 240});
    Draggable(crew)->dragType = game::DraggableItem::DragType::Horizontal;
    GameObject* port = Picture(ship->transform(), "PortCue", {-290, 200}, {120, 120}, false);
    GameObject* starboard = Picture(ship->transform(), "StarboardCue", {290, 200}, {120, 120}, false);
    port->SetActive(false);
    starboard->SetActive(false);
    Ref<RectTransform> hull = ship->rectTransform();
    auto* toPort = s.level->AddComponent<game::mary::Cue>();
    toPort->cue = port;
    toPort->when = [hull] { return Heel(hull) < -10.0f; };
    auto* toStarboard = s.level->AddComponent<game::mary::Cue>();
    toStarboard->cue = starboard;
    toStarboard->when = [hull] { return Heel(hull) > 10.0f; };

    auto* level = s.level->AddComponent<game::CaptainMary7>();
    level->guys = crew->rectTransform();
    level->ship = hull;
}

}  // namespace

void RegisterCaptainMary7(SceneRegistry& registry) {
    registry.Register("CaptainMary7", BuildCaptainMary7);
    // The crew runs to the high rail whenever the lookout points at it, until the storm is over.
    content::RegisterSolution("CaptainMary7",
                              "while CaptainMary7\n"
                              "drag Crew StarboardCue\n"
                              "drag Crew PortCue\n"
                              "end\n");
}

}  // namespace stories
