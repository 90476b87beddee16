#pragma once
// Faults a profile file meets on a player's device, made on purpose: a file the game may not
// write (also when the tests run as root, whose file permissions are otherwise not checked), a
// disk that is full (a file-size limit), and another program holding the write lock.
#include <string>

struct sqlite3;

namespace testsupport {

// While it lives, this process is held to file permissions like any user's.
class HeldToFilePermissions {
 public:
  HeldToFilePermissions();
  ~HeldToFilePermissions();
  HeldToFilePermissions(const HeldToFilePermissions&) = delete;
  HeldToFilePermissions& operator=(const HeldToFilePermissions&) = delete;

 private:
  unsigned int saved_[2] = {0, 0};
  bool dropped_ = false;
};

// While it lives, no file of this process may grow past its size now (+ `slackBytes`).
class FullDisk {
 public:
  explicit FullDisk(const std::string& growingFile, long slackBytes = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  unsigned long savedSoft_ = 0;
};

// Runs `sql` on the file with a plain connection, as another program would (a failed statement
// fails the test).
void RunSql(const std::string& path, const std::string& sql);

// While it lives, another connection holds the database's write lock.
class HeldWriteLock {
 public:
  explicit HeldWriteLock(const std::string& path);
  ~HeldWriteLock();
  HeldWriteLock(const HeldWriteLock&) = delete;
  HeldWriteLock& operator=(const HeldWriteLock&) = delete;
  bool Held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace testsupport
