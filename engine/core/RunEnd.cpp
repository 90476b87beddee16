#include "engine/core/RunEnd.h"

namespace rf {
namespace {

int requested = 0;

}  // namespace

void RunEnd::Request(int status) {
  if (requested == 0) requested = status != 0 ? status : 1;
}

bool RunEnd::Requested() { return requested != 0; }

int RunEnd::Status() { return requested; }

void RunEnd::Reset() { requested = 0; }

}  // namespace rf
