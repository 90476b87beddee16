#pragma once
// A pool of instances of one template. Starts with three inactive ones; Current() hands out a
// free (inactive) one, growing when all are in use. Deactivating an instance returns it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectPool : public rf::Component {
 public:
  std::string path;  // template of the pooled object
  std::vector<rf::Ref<rf::Object>> listGo;

  static constexpr int kInitialCount = 3;

  rf::Object* CreateGo();
  rf::Object* Current();
  rf::Object* NewGo();

 protected:
  void Start() override;
};

}  // namespace game
