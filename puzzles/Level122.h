#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class TriggerEmitter;

// Rock, paper, scissors: paper wraps the rocks, the scissors cut the papers, and only the
// scissors stay.
class Level122 : public Behaviour {
public:
    Sprite clothSprite;
    Ref<TriggerEmitter> paper1, paper2, rock1, rock2, scissors;  // named "paper…", "rock…", "scissors"
    AudioClip scissorsAudio, paperAudio, rockAudio;
    Ref<AudioSource> _as;
    Vector3 paper1StartPos, paper2StartPos, rock1StartPos, rock2StartPos, scissorsStartPos;

protected:
    void Start() override;

private:
    void Sound(const AudioClip& clip);
    void Reset();
};

}  // namespace game
