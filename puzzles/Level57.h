#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// A dark room: what reaches the lantern lights it, and the darkness lifts in 3 s.
class Level57 : public Behaviour {
public:
    static constexpr float kFade = 3.0f;

    AudioClip ses;
    std::vector<Ref<Text>> texts;
    Ref<Button> cat;
    Ref<Image> black;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    bool whited = false;
};

}  // namespace game
