// A bedroom. Four socks hang on a line across the top, a book stuffed into one of them; the boy
// stands at the bottom left, his father reads the paper at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie6() {
    LevelScreen s = BeginLevel("eddie6_bedroom");
    Picture(s.root, "Clothesline", {0, 560}, {1000, 20}, false);
    auto boys = Looks(s.root, {"Boy", "BoyHolding"}, {-330, -420}, {220, 380});
    Zone(s.root, "kidTrig", {-330, -380}, {200, 300});
    auto fathers = Looks(s.root, {"Father", "FatherHit"}, {330, -400}, {260, 420});

    auto* level = s.level->AddComponent<game::Eddie6>();
    const char* names[] = {"sock1", "sock_book", "sock2", "sock3"};
    const float xs[] = {-360, -120, 120, 360};
    for (int i = 0; i < 4; ++i) {
        GameObject* sock = Picture(s.root, names[i], {xs[i], 460}, {110, 190});
        Draggable(sock);
        level->socks.push_back(Emitter(sock));
    }
    level->ballSprite = Sprite::Named("SockBall", 220, 220);
    level->boys = boys;
    level->fathers = fathers;
    level->boyHoldAudio = Sound("eddie6_hold", 0.6f);
    level->snapAudio = Sound("eddie6_snap", 0.3f);
    level->manLaugh = Sound("eddie6_man_laugh", 1.5f);
    level->boyLaugh = Sound("eddie6_boy_laugh", 1.2f);
    level->isimlerKayma = Sound("eddie6_back", 0.8f);
    level->coconutDusme = Sound("eddie6_fall", 1.0f);
}

}  // namespace

void RegisterEddie6(SceneRegistry& registry) {
    registry.Register("Eddie6", BuildEddie6);
    content::RegisterSolution("Eddie6",
                              "drag sock1 sock_book\n"
                              "drag sock2 sock1_book\n"
                              "drag sock1_book kidTrig\n");
}

}  // namespace stories
