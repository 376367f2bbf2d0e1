#pragma once
// The tags the canvas component types give themselves when they are made (Component::kindTag),
// so the draw order is built without asking each component what it is.
#include <cstdint>

namespace engine::ui_kind {

inline constexpr std::uint8_t kGraphic = 1;
inline constexpr std::uint8_t kMask = 2;
inline constexpr std::uint8_t kGroup = 3;
inline constexpr std::uint8_t kCanvas = 4;

}  // namespace engine::ui_kind
