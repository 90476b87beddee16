#pragma once
// A bare Box2D twin of a world: the same bodies (pose, velocity, damping, mass), shapes,
// filters and joints (limits, motors), with no bridge, no components and no listeners. The
// layer matrix becomes Box2D's category and mask bits, so Box2D's own filter decides.
//
// A fight drives its bodies (motors, forces, blows), a bare world does not: left alone the twin
// would fall limp and do less work. Sync (untimed) puts every twin body where its original is,
// with its velocity, and copies the joints' motors, so the timed Step solves the same scene.
#include <memory>
#include <utility>
#include <vector>

class b2World;
class b2Body;
class b2Joint;

namespace bench {

class BareTwin {
 public:
  explicit BareTwin(b2World& source);
  ~BareTwin();

  // Poses, velocities and motors from the source; the twin is built again when the source's
  // bodies or joints changed.
  void Sync();
  void Step(float seconds);
  b2World& World() { return *world_; }

 private:
  void Build();
  bool SameShape() const;

  b2World& source_;
  std::unique_ptr<b2World> world_;
  std::vector<std::pair<b2Body*, b2Body*>> bodies_;    // source, twin
  std::vector<std::pair<b2Joint*, b2Joint*>> joints_;  // source, twin
};

}  // namespace bench
