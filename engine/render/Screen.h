#pragma once
// The size of the game's screen in pixels, as the front end last reported it (headless: the
// fixed size of its frames). Game code reads it for aspect-ratio decisions.
namespace rf {

class Screen {
 public:
  static int Width();
  static int Height();
  // Width / height.
  static float AspectRatio();
  // Front ends only.
  static void SetSize(int widthPx, int heightPx);
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
};

}  // namespace rf
