#pragma once
// A process-wide component found in the loaded scenes or created on first use, then kept
// across scene loads. T names itself with `static constexpr const char* kTypeName`.
// When the instance's object is destroyed the base marks the application as quitting, so no
// new instance is made afterwards; a class with its own destruction step overrides OnDestroy
// and does not mark it, so a later Instance() makes a fresh one.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace game {

template <class T>
class Singleton : public rf::Component {
 public:
  static T* Instance() {
    static_cast<void>(&processReset);
    if (applicationIsQuitting) {
      rf::Log::Warning(std::string("[Singleton] Instance '") + T::kTypeName +
                       "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::mutex> guard(Lock());
    if (!_instance) {
      std::vector<T*> found;
      for (rf::Scene* scene : rf::SceneManager::LoadedScenes()) scene->FindComponents<T>(found);
      if (found.size() > 1) {
        rf::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
        _instance.Reset(found.front());
        return found.front();
      }
      if (found.empty()) {
        rf::Object* object =
            rf::SceneManager::ActiveScene()->CreateObject(std::string("(singleton) ") + T::kTypeName);
        T* created = object->AddComponent<T>();
        _instance.Reset(created);
        rf::SceneManager::DontDestroyOnLoad(object);
        rf::Log::Info(std::string("[Singleton] An instance of ") + T::kTypeName +
                      " is needed in the scene, so '" + object->Name() +
                      "' was created with DontDestroyOnLoad.");
      } else {
        _instance.Reset(found.front());
        rf::Log::Info("[Singleton] Using instance already created: " + found.front()->Owner()->Name());
      }
    }
    return _instance.Get();
  }

  static bool HasInstance() { return static_cast<bool>(_instance); }
  static bool ApplicationIsQuitting() { return applicationIsQuitting; }
  // A new process's state (tests).
  static void ResetStatics() {
    _instance.Reset();
    applicationIsQuitting = false;
  }

 protected:
  void OnDestroy() override {
    static_cast<void>(&processReset);
    applicationIsQuitting = true;
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }

  static inline rf::Ref<T> _instance;
  static inline bool applicationIsQuitting = false;
  // A member of a class template is only made when used: Instance and OnDestroy use it, so
  // every singleton that can hold state registers its reset.
  static inline const rf::ProcessReset processReset{&ResetStatics};
};

}  // namespace game
