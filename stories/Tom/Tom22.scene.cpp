// A rope bridge over the canyon. Tom runs across with the lion at his heels; the planks creak
// when the lion alone is on them, and a shake then snaps the ropes under it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/Tom22.h"
#include "stories/Tom/TomKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildTom22() {
    LevelScreen s = BeginLevel("tom22_canyon");
    Picture(s.root, "CliffLeft", {-390, -300}, {300, 700}, false);
    Picture(s.root, "CliffRight", {390, -300}, {300, 700}, false);
    auto* level = s.level->AddComponent<game::Tom22>();
    s.level->AddComponent<game::ShakeDetector>();
    for (int i = 0; i < 3; ++i)
        level->bridges[i] = Picture(s.root, "Bridge" + std::to_string(i + 1), {-134.0f + 134.0f * static_cast<float>(i), 40},
                                    {134, 40}, false)
                                ->rectTransform();
    // One span for the runners to be on: the three pieces together.
    GameObject* span = Zone(s.root, "bridge", {0, 60}, {400, 60});
    GameObject* creak = Picture(s.root, "BridgeCreaks", {0, 200}, {220, 90}, false);
    creak->SetActive(false);
    GameObject* tom = Picture(s.root, "Tom", {300, 120}, {120, 160}, false);
    GameObject* lion = Picture(s.root, "Lion", {650, 120}, {200, 160}, false);
    level->tom = Emitter(tom);
    level->lion = Emitter(lion);
    level->breakeAudio = Sound("tom22_bridge_break", 1.0f);
    level->fallAudio = Sound("tom22_fall", 1.2f);

    auto* mark = s.level->AddComponent<game::tom::ContactCue>();
    mark->area = Emitter(span);
    mark->present = lion;
    mark->absent = tom;
    mark->cue = creak;
}

}  // namespace

void RegisterTom22(SceneRegistry& registry) {
    registry.Register("Tom22", BuildTom22);
    content::RegisterSolution("Tom22", "waitfor BridgeCreaks\nshake\n");
}

}  // namespace stories
