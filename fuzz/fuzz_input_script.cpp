// Input scripts: parsed, then played for a few seconds of frames on a running engine with an
// empty screen (every move aimed at an object misses, every wait is checked, long gestures run).
#include <cstdint>
#include <memory>
#include <string>

#include "base/Files.h"
#include "engine/core/Engine.h"
#include "engine/script/InputScript.h"
#include "fuzz/FuzzInput.h"

namespace {

engine::Engine& TheEngine() {
    static base::TemporaryDirectory data;
    static engine::Engine engine([] {
        engine::EngineOptions options;
        options.dataPath = data.Path();
        options.contentPath = data.Path();
        return options;
    }());
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = TheEngine();
    auto parsed = engine::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.error.empty()) {
        fuzz::Check(parsed.commands.empty());
        for (unsigned char c : parsed.error) fuzz::Check(c >= 0x20 && c != 0x7F);  // echoed bytes are escaped
        return 0;
    }
    engine::ScriptPlayer player(std::move(parsed.commands), [](const std::string&) {});
    // A frame is 1/60 s; every 30th frame jumps ten minutes ahead, so long waits and holds are
    // crossed too.
    double elapsed = 0.0;
    for (int frame = 0; frame < 240 && !player.finished() && !player.failed() && !player.quitRequested(); ++frame) {
        player.BeforeFrame(engine, elapsed);
        engine.Step(1.0f / 60.0f);
        elapsed += frame % 30 == 29 ? 600.0 : 1.0 / 60.0;
    }
    return 0;
}
