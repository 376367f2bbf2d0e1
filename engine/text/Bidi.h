#pragma once
// Right-to-left text for display: Arabic letters take their joining forms (presentation forms)
// and the line is put into visual order, so a renderer that draws left to right shows it right.
// Done by GNU FriBidi.
#include <string>
#include <string_view>

namespace engine::text {

// One line of logical UTF-8 text in visual order with Arabic shaping; the paragraph direction
// is taken from the text (a line that starts with Arabic reads right to left).
std::string ShapeRightToLeft(std::string_view logicalUtf8);

// True when the text holds any right-to-left letter (Arabic, Hebrew and their presentation forms).
bool HasRightToLeft(std::string_view utf8);

}  // namespace engine::text
