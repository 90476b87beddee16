/*
 * Start fills listGo with inactive instances, and Current scans it in order for one to reuse
 * before NewGo adds another. Being inactive is the only mark of a free instance, so a caller must
 * activate what it gets before asking again, or it receives the same one.
 */
#include "game/shell/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace game {

void ObjectPool::Start() {
  for (int i = 0; i < kInitialCount; ++i) {
    if (rf::Object* go = NewGo()) go->SetActive(false);
  }
}

rf::Object* ObjectPool::CreateGo() {
  rf::Object* parent = Owner()->Parent();
  return parent ? rf::Templates::Instantiate(path, parent)
                : rf::Templates::InstantiateInScene(path, *Owner()->GetScene());
}

rf::Object* ObjectPool::Current() {
  for (const rf::Ref<rf::Object>& go : listGo) {
    if (go && !go->ActiveSelf()) return go.Get();
  }
  return NewGo();
}

rf::Object* ObjectPool::NewGo() {
  rf::Object* go = CreateGo();
  if (go) listGo.emplace_back(go);
  return go;
}

}  // namespace game
