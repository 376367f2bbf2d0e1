#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// Ploughing: three ropes untied free the field, which then goes under Emily's tractor until
// its nine dirty patches are clean.
class Emily15 : public Behaviour {
public:
    AudioClip kutukAudio;
    AudioClip traktorAudio;
    Ref<TriggerEmitter> emily;
    Sprite farmCleanSprite;
    std::vector<Ref<ButtonExtended>> ropes;
    std::vector<Sprite> ropeSprites;
    Ref<DraggableItem> farm;

    int ropeCount = 0;
    int farmCount = 0;

protected:
    void Start() override;

private:
    void OnRope(int i);
    void OnEnter(Collider2D& other);
    Ref<AudioSource> engine_;
};

}  // namespace game
