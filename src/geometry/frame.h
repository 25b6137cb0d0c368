// The client rectangle a layout is fitted into. Its size fixes the scale, and so the effective limit
// radius and the tube count: a layout belongs to the frame it was computed for.
#pragma once

namespace ruvo {

// A surface's client rectangle in pixels. A W x H box reports left 0, top 0, right W, bottom H.
struct ClientRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

using Frame = ClientRect;

// A width x height pixel box: left 0, top 0, right width, bottom height.
constexpr Frame FrameOfSize(int width, int height) { return {0, 0, width, height}; }

// The window's diagram, 740 x 688 pixels: the frame of every count the window shows.
inline constexpr int kDiagramWidth = 740;
inline constexpr int kDiagramHeight = 688;
inline constexpr Frame kDiagramFrame = FrameOfSize(kDiagramWidth, kDiagramHeight);

}  // namespace ruvo
