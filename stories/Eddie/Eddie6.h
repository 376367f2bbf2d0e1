#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Socks rolled into balls, one of them round the book; the boy throws the ball at his father,
// and only the book brings him down.
class Eddie6 : public LevelBase {
public:
    AudioClip boyHoldAudio;
    AudioClip snapAudio;
    AudioClip manLaugh;
    AudioClip boyLaugh;
    AudioClip isimlerKayma;
    AudioClip coconutDusme;
    std::vector<Ref<TriggerEmitter>> socks;
    Sprite ballSprite;
    std::vector<Ref<GameObject>> boys;
    std::vector<Ref<GameObject>> fathers;
    int count = 0;
    bool bookDone = false;

protected:
    void Start() override;

private:
    static bool Contains(const GameObject& go, const char* part);
    base::Task<> OnSock(Ref<TriggerEmitter> sock, Ref<GameObject> other);
    void Join(TriggerEmitter& sock, GameObject& other);
    base::Task<> Throw(TriggerEmitter& sock);
};

}  // namespace game
