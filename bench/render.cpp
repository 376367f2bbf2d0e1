// The cost of drawing a frame offscreen at the phone's full 1080 x 1920: a level-sized scene
// (about 100 canvas elements drawn as named tiles, a full-screen background, 10 texts) against
// an empty frame of the same size (clearing and copying nothing). A headless run draws nothing:
// the frame benchmarks (bench_frame) pay none of this.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/view/SceneView.h"
#include "engine/view/ScreenShots.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/LevelSizedScene.h"

namespace {

using namespace engine;

void BuildDrawnLevel() {
    testkit::LevelSizedScene::Build();
    Transform* root = GameObject::Find("Canvas")->transform();
    GameObject* background = GameObject::CreateUI("Background", root);
    background->rectTransform()->SetSizeDelta({1080, 1920});
    background->AddComponent<Image>()->SetSprite(Sprite::Named("level_background", 1080, 1920));
    background->transform()->SetAsFirstSibling();
    for (int i = 0; i < 10; ++i) {
        GameObject* label = GameObject::CreateUI("Label" + std::to_string(i), root);
        label->rectTransform()->SetSizeDelta({600, 80});
        label->rectTransform()->SetAnchoredPosition({0, 800.0f - 90.0f * i});
        label->AddComponent<Text>()->SetText("Level " + std::to_string(i + 1) + ": <color=#FFCC00>drag</color> the hat");
    }
}

void DrawFrames(benchmark::State& state, bool level) {
    testkit::EngineHarness h;
    if (level) {
        h.scenes().Register("Drawn", BuildDrawnLevel);
        h.LoadScene("Drawn");
    }
    h.Steps(30);
    view::ScreenShots shots;
    shots.Draw();  // fonts opened, textures made
    for (auto _ : state) benchmark::DoNotOptimize(&shots.Draw());
}

void BM_EmptyFrameDrawn(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_EmptyFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_LevelSizedFrameDrawn(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_LevelSizedFrameDrawn)->Unit(benchmark::kMillisecond);

// The walk over canvases and sprites alone, without painting.
void BM_LevelSizedDrawList(benchmark::State& state) {
    testkit::EngineHarness h;
    h.scenes().Register("Drawn", BuildDrawnLevel);
    h.LoadScene("Drawn");
    h.Steps(30);
    for (auto _ : state) benchmark::DoNotOptimize(view::DrawScene());
}
BENCHMARK(BM_LevelSizedDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
