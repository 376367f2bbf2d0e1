#pragma once
// Game code is written against the engine the way scripts are: engine types unqualified.
namespace engine {}
namespace base {
template <class... Args>
class Event;
}

namespace game {
using namespace engine;
using base::Event;
}  // namespace game
