// A basement: Bubba holding up his phone with one bar of signal, a window high on the wall with a
// vent in front of the hammer hung beside it, the phone's antenna and an eyebrow-shaped signal
// booster lying on the table.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba18_AntennaActor.h"
#include "stories/AgentBubba/AgentBubba18_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba18_EyeBrowActor.h"
#include "stories/AgentBubba/AgentBubba18_HammerActor.h"
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"
#include "stories/AgentBubba/AgentBubba18_VentActor.h"
#include "stories/AgentBubba/AgentBubba18_WindowActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba18() {
    ActorScreen a = BeginActorLevel(18, "agentbubba18_basement", {"signalGood"});
    Transform* root = a.root;
    Picture(root, "Table", {200, -760}, {640, 200}, false);

    // The window with its glass pieces (they fly when it breaks) and the area they fly in.
    GameObject* window = Picture(root, "Window", {-200, 520}, {420, 300}, false);
    auto* w = window->AddComponent<game::AgentBubba18_WindowActor>();
    w->brokenGlass = Hidden(Picture(window->transform(), "WindowBroken", {}, {420, 300}, false));
    GameObject* pieces = Group(window->transform(), "GlassPieces");
    for (int i = 0; i < 6; ++i)
        Hidden(Picture(pieces->transform(), "GlassPiece" + std::to_string(i), {-150.0f + 60.0f * i, (i % 2) * 60.0f - 30.0f},
                       {50, 60}, false));
    w->windowPieceContainer = pieces->transform();
    w->explosionLeftBorder = Point(root, "GlassLeftRef", {-500, 0});
    w->explosionRightBorder = Point(root, "GlassRightRef", {100, 0});
    w->explosionTopBorder = Point(root, "GlassTopRef", {0, 760});
    w->explosionBottomBorder = Point(root, "GlassBottomRef", {0, -880});
    w->levelActor = a.level;
    w->glassBreakSound = Source(a, "agentbubba18_glass_break");
    w->maxStartJitter = 0.05f;

    // Bubba and his phone: the first bar lit, the other three dark.
    GameObject* bubba = Picture(root, "Bubba", {-260, -420}, {300, 520}, false);
    auto* b = bubba->AddComponent<game::AgentBubba18_BubbaActor>();
    b->mouth1 = Picture(bubba->transform(), "BubbaMouthWorried", {0, 150}, {90, 40}, false);
    b->mouth2 = Hidden(Picture(bubba->transform(), "BubbaMouthSmile", {0, 150}, {90, 40}, false));
    b->levelActor = a.level;
    GameObject* phone = Picture(root, "Phone", {60, -120}, {180, 320}, false);
    auto* p = phone->AddComponent<game::AgentBubba18_PhoneActor>();
    for (int i = 0; i < 4; ++i) {
        auto* bar = Picture(phone->transform(), "SignalBar" + std::to_string(i), {-60.0f + 40.0f * i, 110},
                            {26, 20.0f + 14.0f * i}, false)
                        ->GetComponent<Image>();
        if (i > 0) bar->SetColor(Color{0.3f, 0.3f, 0.3f, 0.3f});
        p->signalLevels.push_back(bar);
    }
    p->bubbaActor = b;
    p->levelActor = a.level;
    p->boostSound = Source(a, "agentbubba18_signal_up");
    w->phoneActor = p;

    // The antenna and its socket on the phone.
    GameObject* socket = Group(phone->transform(), "AntennaSocket", {60, 200}, {60, 60});
    GameObject* antenna = Picture(root, "Antenna", {120, -700}, {40, 200});
    antenna->transform()->SetLocalEulerAngles({0, 0, 80});
    auto* antennaInput = Touchable(antenna, Kind::DragAndDrop);
    antennaInput->targetObject = socket;
    antennaInput->targetPointAcceptableDistance = 130.0f;
    antennaInput->getBackToStartPoint = true;
    auto* ant = antenna->AddComponent<game::AgentBubba18_AntennaActor>();
    ant->antennaRef = socket->transform();
    ant->phoneActor = p;

    // The eyebrow-shaped booster and where it clips onto the phone.
    GameObject* clip = Picture(phone->transform(), "EyeBrowTarget", {0, -40}, {140, 60}, false);
    GameObject* brow = Picture(root, "EyeBrow", {380, -700}, {160, 60});
    auto* browInput = Touchable(brow, Kind::DragAndDrop);
    browInput->targetObject = clip;
    browInput->targetPointAcceptableDistance = 130.0f;
    browInput->getBackToStartPoint = true;
    brow->AddComponent<game::AgentBubba18_EyeBrowActor>()->phoneActor = p;

    // The hammer on the wall, behind the vent; it is swung at the window.
    GameObject* hammer = Picture(root, "Hammer", {300, 420}, {120, 260});
    auto* hammerInput = Touchable(hammer, Kind::DragAndDrop, false);
    hammerInput->targetObject = window;
    hammerInput->targetPointAcceptableDistance = 220.0f;
    hammerInput->getBackToStartPoint = true;
    auto* ham = hammer->AddComponent<game::AgentBubba18_HammerActor>();
    ham->hitRef1 = Point(root, "HammerRaisedRef", {60, 560}, 40.0f);
    ham->hitRef2 = Point(root, "HammerStrikeRef", {60, 560}, 100.0f);
    ham->lastRef = Point(root, "HammerRestRef", {360, -820}, 90.0f);
    ham->windowActor = w;

    GameObject* vent = Picture(root, "Vent", {300, 420}, {260, 320});
    Touchable(vent, Kind::Touch);
    auto* v = vent->AddComponent<game::AgentBubba18_VentActor>();
    v->relatedLvlActor = a.level;
    v->hammerActor = ham;
    v->movedRef = Point(root, "VentMovedRef", {420, 120});
    v->swishSound = Source(a, "agentbubba18_vent_swish");
}

}  // namespace

void RegisterAgentBubba18(SceneRegistry& registry) {
    registry.Register("AgentBubba18", BuildAgentBubba18);
    // The vent aside first; while it slides the antenna and the booster go on the phone, then
    // the hammer, taken as soon as it is free.
    content::RegisterSolution("AgentBubba18", "tap Vent\ndrag Antenna AntennaSocket\ndrag EyeBrow EyeBrowTarget\n"
                                              "while AgentBubba18\ndrag Hammer Window\nend\n");
}

}  // namespace stories
