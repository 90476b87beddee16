/*
 * Steps input, UI routing and the engine in that fixed order, once per call.
 */
#include "engine/ui/GameFrame.h"

#include "engine/core/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRouter.h"

namespace rf {

void GameFrame::Run(double realSeconds) {
  Input::BeginFrame();
  UiRouter::Process();
  Engine::Tick(realSeconds);
}

}  // namespace rf
