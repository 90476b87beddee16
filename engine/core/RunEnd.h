#pragma once
// A request from inside the game that the run end after the current frame, with the process
// status the front end should exit with (a headless battle whose content cannot be read, say).
// The first request wins; whoever asks has logged why.
namespace rf {

class RunEnd {
 public:
  // Content the run needs (a level, its enemy queue, a hero) cannot be read.
  static constexpr int kContentUnreadable = 4;

  // A failure: a status of 0 is taken as 1.
  static void Request(int status);
  // The run did what it was asked (a --battles limit reached): exit status 0.
  static void RequestNormalEnd();
  static bool Requested();
  static int Status();
  // No request (a new run, tests).
  static void Reset();
};

}  // namespace rf
