#pragma once
// The coin counter, kept up to date while its screen is open.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class CoinsPanel : public Behaviour {
public:
    Ref<Text> coinsTextField;

protected:
    void Start() override;

private:
    void Write();
};

}  // namespace game
