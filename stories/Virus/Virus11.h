#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class RotateableItem;

// A man sneezes three seconds in: his arm raised above 70 degrees by then, he sneezes into his
// elbow; otherwise the droplets spread.
class Virus11 : public Behaviour {
public:
    AudioClip hapsuAudio;
    // Hidden on a win.
    std::vector<Ref<GameObject>> all;
    Ref<GameObject> winImg;
    Ref<RotateableItem> arm;
    Ref<GameObject> head1, head2;
    Ref<Image> drops;
    bool over = false;
    bool snapped = false;
    float timer = 0.0f;
    float timerMax = 3.0f;
    bool resetted = false;

protected:
    void Update() override;

private:
    void Sneeze();
};

}  // namespace game
