#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// People walk one path to the shop's door; obstacles hold them back so that no two come closer
// than the safe distance. Three of them inside win.
class Virus8 : public Behaviour {
public:
    AudioClip enterAudio;
    float minDist = 100.0f;
    float speed = 200.0f;
    std::vector<Ref<RectTransform>> humans;
    // The path: its two waypoints.
    std::vector<Ref<Transform>> targets;
    // Drawn by height: lower pictures in front.
    std::vector<Ref<RectTransform>> items;
    int coun = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Walk(RectTransform* human);
    void Res();

    bool over = false;
    bool resetted = false;
};

}  // namespace game
