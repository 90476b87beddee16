#pragma once
// A shared library opened when a run first needs it (dlopen) instead of linked: every linked
// library is loaded and relocated at each start, with all the libraries it needs in turn, so
// one that only some runs use (the web, the sound device) is opened here, by its soname.
#include <string>

namespace rf {

class SharedLibrary {
 public:
  // `what` names it in the error for a player ("the web library").
  SharedLibrary(const char* soname, const char* what);

  // Sets `out` to the function `name`; a missing one (or a library that did not open) leaves
  // it null and is told by Error().
  template <class F>
  void Resolve(const char* name, F& out) {
    out = reinterpret_cast<F>(Find(name));
  }
  // Empty while the library opened and had every function asked for; else why not, once.
  const std::string& Error() const { return error_; }

 private:
  void* Find(const char* name);

  void* handle_ = nullptr;
  std::string soname_;
  std::string what_;
  std::string error_;
};

}  // namespace rf
