#pragma once
// A bare Box2D twin of the bridge's world for the benchmarks: the same bodies, shapes, filters
// (the layer matrix as category and mask bits) and joints, with sleeping off as the fighters'
// motors keep their bodies awake.
#include <memory>

class b2World;

namespace bench {

std::unique_ptr<b2World> CopyWorld(b2World& source);

}  // namespace bench
