#pragma once
// Object templates by resource path ("Manager/Manager", "UI/UIUpdate", ...). A template is a
// registered builder that fills a new root object; instantiating creates the whole tree, then
// wakes it, so every component exists before any Awake runs.
#include <functional>
#include <string>
#include <string_view>

namespace rf {

class Object;
class Scene;

class Templates {
 public:
  using Builder = std::function<void(Object& root)>;

  static void Register(std::string path, Builder builder);
  static bool Exists(std::string_view path);
  // A new object named after the path's last part, under `parent` (or a root of the active
  // scene). An unknown path logs one line and gives nullptr.
  static Object* Instantiate(std::string_view path, Object* parent = nullptr);
  static Object* InstantiateInScene(std::string_view path, Scene& scene);
};

}  // namespace rf
