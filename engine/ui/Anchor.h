#pragma once
// Pins a UI object to a side or corner of the screen: every frame its local position becomes
// `anchor` (-1..1 of the visible canvas's half size on each axis: (-1, 1) is the top left
// corner, (0, 0) the centre) plus `offset` in canvas units. Its parent must sit at the canvas
// centre (a screen's root). The layout follows a resized window in the same frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rf {

class Object;

class Anchor : public Component {
 public:
  Vec2 anchor;
  Vec2 offset;

  // Places the object now.
  void Apply();
  // Pins to the nearest side in each direction of `at` (a position on the reference canvas,
  // 1280 x 720), beyond `band` canvas units from the centre, so that it lands on `at` there.
  void PinAt(Vec2 at, Vec2 band = {200, 120});
  // Adds an anchor to `object` that keeps it where it is on the reference canvas (1280 x 720)
  // and pins it to the nearest side in each direction beyond `band` canvas units from the
  // centre (the middle stays centred).
  static Anchor* PinNearest(Object* object, Vec2 band = {200, 120});

 protected:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

// Makes a widget cover the whole visible canvas (times `scale`), every frame: backgrounds and
// dimmers that must stay edge to edge when the window changes shape.
class FillScreen : public Component {
 public:
  float scale = 1.02f;
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

// Keeps every direct child of its object pinned to its nearest side (Anchor::PinNearest), children
// added later included: a HUD laid out on the reference canvas spreads to the edges of any
// screen. Children that carry their own Anchor keep it.
class PinChildren : public Component {
 public:
  Vec2 band{200, 120};

 protected:
  void Start() override { PinNew(); }
  void Update() override { PinNew(); }

 private:
  void PinNew();
};

}  // namespace rf
