// The nursery at night: the baby cries in the crib at the top; the music box stands below with its
// big crank, a sock caught in the crank's gear at its lower right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family5.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

AudioSource* CrankSound(Transform* parent, const char* name, const char* clip, float seconds) {
    auto* source = Group(parent, name)->AddComponent<AudioSource>();
    source->clip = Sound(clip, seconds);
    source->playOnAwake = false;
    return source;
}

void BuildFamily5() {
    LevelScreen s = BeginLevel("family5_nursery_night");
    Picture(s.root, "Crib", {0, 560}, {700, 500}, false);
    Picture(s.root, "MusicBox", {0, -250}, {640, 420}, false);
    GameObject* crank = Picture(s.root, "Crank", {0, -150}, {400, 400});
    auto* turn = crank->AddComponent<game::RotateableItem>();
    turn->Reset();
    Zone(s.root, "blockTrig", {150, -250}, {100, 100});
    GameObject* sock = Picture(s.root, "Sock", {150, -250}, {130, 130});
    Draggable(sock);
    // What jams the gear: a small piece that goes wherever the sock goes.
    GameObject* plug = Group(s.root, "SockPlug", {150, -250}, {60, 60});

    auto* level = s.level->AddComponent<game::Family5>();
    level->audioShort = CrankSound(crank->transform(), "Rattle", "family5_crank_rattle", 0.5f);
    level->audioLong = CrankSound(crank->transform(), "Tune", "family5_music_box", 3.0f);
    level->item = turn;
    level->block = Emitter(plug);
    level->block2 = sock->transform();
}

}  // namespace

void RegisterFamily5(SceneRegistry& registry) {
    registry.Register("Family5", BuildFamily5);
    // The sock pulled out of the gear, then the crank wound round and round without a stop.
    content::RegisterSolution("Family5",
                              "drag Sock 900,300\n"
                              "drag 390,660 690,660 0.5\n"
                              "drag 690,660 690,960 0.5\n"
                              "drag 690,960 390,960 0.5\n"
                              "drag 390,960 390,660 0.5\n"
                              "drag 390,660 690,660 0.5\n"
                              "drag 690,660 690,960 0.5\n");
}

}  // namespace stories
