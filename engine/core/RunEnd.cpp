/*
 * Keeps a flag beside the exit status, since 0 is a valid status to ask for; once set, both stay
 * as they are until Reset.
 */
#include "engine/core/RunEnd.h"

namespace rf {
namespace {

bool requested = false;
int requestedStatus = 0;

}  // namespace

void RunEnd::Request(int status) {
  if (requested) return;
  requested = true;
  requestedStatus = status != 0 ? status : 1;
}

void RunEnd::RequestNormalEnd() {
  if (requested) return;
  requested = true;
  requestedStatus = 0;
}

bool RunEnd::Requested() { return requested; }

int RunEnd::Status() { return requestedStatus; }

void RunEnd::Reset() {
  requested = false;
  requestedStatus = 0;
}

}  // namespace rf
