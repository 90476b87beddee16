#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace rf {

SharedLibrary::SharedLibrary(const char* soname, const char* what) : soname_(soname), what_(what) {
  // Kept open for the rest of the process: the functions taken from it stay valid.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = what_ + " " + soname_ + " cannot be loaded (" + (why ? why : "unknown") + ")";
  }
}

void* SharedLibrary::Find(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = dlsym(handle_, name);
  if (!symbol && error_.empty()) error_ = what_ + " " + soname_ + " lacks " + name + ", which this game uses";
  return symbol;
}

}  // namespace rf
