#pragma once
// Right-to-left text for display: Arabic letters take their joining forms (presentation forms)
// and the line is put into visual order, so a renderer that draws left to right shows it right.
// Done by GNU FriBidi.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// One line of logical UTF-8 text in visual order with Arabic shaping; the paragraph direction
// is taken from the text (a line that starts with Arabic reads right to left).
std::string ShapeRightToLeft(std::string_view logicalUtf8);

// One line as ShapeRightToLeft gives it, back in logical order with the plain letters (joining
// forms undone): what a reader types, for prints and searches.
std::string LogicalFromVisual(std::string_view visualUtf8);

// Breaks one line as ShapeRightToLeft gives it into lines no wider than `width`, so that the
// text's logical start is on the first line and each line is in visual order again. Breaks fall
// at spaces; a word wider than the width stands on a line of its own. Each line is given as the
// positions, in the order drawn, of the input's characters (code points, from 0).
// measure: the width of a stretch of the input (its characters' positions, in logical order).
// The logical order is read back from the visual one, which says it for all but a number right
// after a Latin word: the two are read as one left-to-right run.
std::vector<std::vector<std::size_t>> WrapVisualLine(std::string_view visualUtf8, float width,
                                                     const std::function<float(const std::vector<std::size_t>&)>& measure);

// True when the text holds any right-to-left letter (Arabic, Hebrew and their presentation forms).
bool HasRightToLeft(std::string_view utf8);

}  // namespace engine::text
