#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// The screw of the wagon coupling: the crowbar loosens it and the back wagon rolls away, with
// whichever hero is still on it.
class SmithJoe28 : public LevelBase {
public:
    Ref<TriggerEmitter> crow;
    Ref<RectTransform> agent, joe;
    float minx = 317.0f;
    Ref<RectTransform> vagon2;
    float vagon2Speed = 100.0f;
    std::vector<Ref<GameObject>> face1, face2;
    AudioClip sopaSokAudio, gevsetmeAudio, kilitOpenAudio;

protected:
    void Start() override;

private:
    void OnCrowEnter(Collider2D& other);
    void Uncoupled();
};

}  // namespace game
