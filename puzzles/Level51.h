#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/StaticState.h"
#include "game/Prelude.h"

namespace game {

// The car over the cracked bridge: its moving parts come fresh from a template after each
// crash.
class Level51 : public Behaviour {
public:
    Prefab itemsPrefab;
    Ref<GameObject> curItems;

    static Level51* instance();
    // Throws the live copy of the parts away and makes a fresh one.
    void Inst();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::RunStatic<Ref<Level51>> instance_;
};

}  // namespace game
