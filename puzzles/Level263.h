#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Pick only the apples, through three stages of fruit (3, 5 and 10 apples).
class Level263 : public Behaviour {
public:
    AudioClip ses;
    std::vector<Ref<GameObject>> stages;  // stage 0 shown at the start
    std::vector<Ref<ButtonExtended>> apples;
    std::vector<Ref<ButtonExtended>> otherFruits;
    int count = 0;

protected:
    void Start() override;

private:
    void ApplePicked(ButtonExtended& apple);
    void Reset();
    bool StageShown(int stage) const;
    void ShowStage(int stage);
};

}  // namespace game
