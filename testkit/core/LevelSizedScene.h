#pragma once
// A scene of the size of a busy level, shared by the determinism test and the frame benchmark:
// about 100 canvas elements, 20 colliders (falling boxes and a floor), 15 running tweens (shakes
// among them, drawing random numbers) and 10 routines.
namespace testkit {

struct LevelSizedScene {
    // Builds it under a new overlay canvas in the active scene.
    static void Build();
};

}  // namespace testkit
