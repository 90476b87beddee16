/*
 * Makes file faults by changing system state or holding a lock: constructors save the old
 * capabilities or file-size limit and lower it, and destructors put it back. Guards of one kind
 * must therefore end in reverse order. The SQLite parts open connections of their own, so they
 * contend with the code under test.
 */
#include "tests/support/FileFaults.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {
namespace {

// The capabilities that let root write any file.
constexpr unsigned int kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Version 3 spreads the capability bits over two 32-bit words, hence the array of two; pid 0 means
// the calling thread.
bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

HeldToFilePermissions::HeldToFilePermissions() {
  __user_cap_data_struct data[2]{};
  if (!Capabilities(data, false)) return;
  saved_[0] = data[0].effective;
  saved_[1] = data[1].effective;
  // Only the effective set shrinks; the permitted set stays, which lets the destructor raise the
  // bits again.
  data[0].effective &= ~kOverrides;
  dropped_ = Capabilities(data, true);
}

HeldToFilePermissions::~HeldToFilePermissions() {
  if (!dropped_) return;
  __user_cap_data_struct data[2]{};
  if (!Capabilities(data, false)) return;
  data[0].effective = saved_[0];
  data[1].effective = saved_[1];
  Capabilities(data, true);
}

FullDisk::FullDisk(const std::string& growingFile, long slackBytes) {
  std::error_code ec;
  auto size = std::filesystem::file_size(growingFile, ec);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  savedSoft_ = limit.rlim_cur;
  // A write past the limit fails with EFBIG instead of killing the process.
  signal(SIGXFSZ, SIG_IGN);
  // The hard limit stays, so the soft one can be raised again later. A 4096-byte file with slack
  // 100 gives 4196; an unreadable size counts as 0.
  limit.rlim_cur = (ec ? 0 : size) + static_cast<rlim_t>(slackBytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = savedSoft_;
  // Raised before SIGXFSZ regains its default action, which would kill the process.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);
}

void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // Copied before sqlite3_free releases the text.
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

HeldWriteLock::HeldWriteLock(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) return;
  // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement.
  held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

HeldWriteLock::~HeldWriteLock() {
  if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db_);
}

}  // namespace testsupport
