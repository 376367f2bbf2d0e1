#pragma once
// What the screen shows now, as a draw list: the live canvases and sprite renderers of the loaded
// scenes, back to front.
//
// Order: first what the main camera sees, sorted by sorting layer ("Default" first, other layers
// after it by name), then sorting order, then distance along the camera's view (farther first),
// then the order they were found in; camera and world canvases (and nested canvases that override
// the sorting) take part as one piece each, on the default layer. Then the overlay canvases by
// sorting order. Inside a canvas, parents before children and earlier siblings before later ones.
//
// A canvas element shows its colour with the alpha of the canvas groups above it, clipped by the
// RectMask2Ds above it (their padded rectangles' screen bounds); an image its sprite, fill and
// preserved aspect; a raw image its texture's part; a text its rich-text runs. A sprite renderer
// shows its sprite at its size in world units, flipped and tinted. Nothing is drawn without a
// main camera except the overlay canvases.
#include "engine/render/DrawList.h"

namespace engine::view {

render::DrawList DrawScene();

}  // namespace engine::view
