// A picture of the practice arena with both fighters standing, as the game draws it headless
// (software render) and, under a display, in a real window.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/RunGame.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::RunGame;

// Pixels of the picture near a colour, per third of the width (left, middle, right).
struct Census {
  int thirds[3] = {0, 0, 0};
  int Total() const { return thirds[0] + thirds[1] + thirds[2]; }
};

class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      image_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (image_) SDL_FreeSurface(image_);
  }
  bool Ok() const { return image_ != nullptr; }
  int Width() const { return image_->w; }
  int Height() const { return image_->h; }

  Census Near(uint32_t rgb, int tolerance = 12) const {
    Census census;
    for (int y = 0; y < image_->h; y += 2) {
      for (int x = 0; x < image_->w; x += 2) {
        const uint8_t* p = Pixel(x, y);
        if (std::abs(p[0] - static_cast<int>(rgb >> 16 & 255)) <= tolerance &&
            std::abs(p[1] - static_cast<int>(rgb >> 8 & 255)) <= tolerance &&
            std::abs(p[2] - static_cast<int>(rgb & 255)) <= tolerance) {
          ++census.thirds[std::min(2, 3 * x / image_->w)];
        }
      }
    }
    return census;
  }

 private:
  const uint8_t* Pixel(int x, int y) const {
    return static_cast<const uint8_t*>(image_->pixels) + y * image_->pitch + x * 4;
  }
  SDL_Surface* image_ = nullptr;
};

// The hero on the left (C5: brown shirt), the dummy on the right (C12: orange shirt), both
// standing on the grass.
void ExpectBothFightersStanding(const std::string& path) {
  Picture picture(path);
  ASSERT_TRUE(picture.Ok()) << path;
  Census hero = picture.Near(0x6d4c41);
  Census dummy = picture.Near(0xf57c00);
  Census grass = picture.Near(0x5f8f3a);
  EXPECT_GT(hero.thirds[0], 150) << "the hero's shirt on the left";
  EXPECT_LT(hero.thirds[2], 20);
  EXPECT_GT(dummy.thirds[2], 150) << "the dummy's shirt on the right";
  EXPECT_LT(dummy.thirds[0], 20);
  EXPECT_GT(grass.Total(), 500) << "the ground";
}

TEST(PracticeScreenshot, HeadlessPictureShowsTheArenaWithBothFightersStanding) {
  testsupport::TempDir dir;
  std::string shot = dir.File("practice.png");
  testsupport::GameRun run = RunGame("--headless --scene Practice --hero C5 --frames 40 --profile " + dir.File("p.db") +
                    " --screenshot " + shot);
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectBothFightersStanding(shot);
}

TEST(PracticeScreenshot, WindowShowsTheSameArena) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
  testsupport::TempDir dir;
  std::string shot = dir.File("window.png");
  testsupport::GameRun run = RunGame("--scene Practice --hero C5 --seconds 0.7 --profile " + dir.File("p.db") + " --screenshot " + shot,
                    "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.status, 0) << run.output;
  ExpectBothFightersStanding(shot);
}

TEST(PracticeScreenshot, UnknownHeroFallsBackToTheProfilesHeroWithOneLine) {
  testsupport::TempDir dir;
  testsupport::GameRun run = RunGame("--headless --scene Practice --hero C99 --frames 5 --profile " + dir.File("p.db"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("unknown hero \"C99\""), std::string::npos) << run.output;
}

}  // namespace
