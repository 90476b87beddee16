#pragma once
// A profile store that hands every call to another one, and can stop the process in the middle
// of an action: after `writesBeforeDeath` more writes, the next write ends the process at once
// (as a killed game would, with nothing flushed), for tests that fork a child to die. It can also
// lose every write, as a store that cannot save and keeps nothing would.
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace testsupport {

class ForwardingStore final : public rf::PrefsStore {
 public:
  explicit ForwardingStore(std::unique_ptr<rf::PrefsStore> inner) : inner_(std::move(inner)) {}

  // The write after the next `writes` ends the process with status 0.
  void DieAfterWrites(int writes) { writesLeft_ = writes; }
  // From now on writes are dropped without a word: reads give the old values.
  void LoseWrites() { loseWrites_ = true; }

  int GetInt(std::string_view key, int defaultValue) override { return inner_->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override {
    return inner_->GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    return inner_->GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) override { return inner_->HasKey(key); }
  void SetInt(std::string_view key, int value) override {
    if (Write()) inner_->SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    if (Write()) inner_->SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    if (Write()) inner_->SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    if (Write()) inner_->DeleteKey(key);
  }
  void Save() override { inner_->Save(); }
  void BeginTransaction() override { inner_->BeginTransaction(); }
  void EndTransaction() override { inner_->EndTransaction(); }
  std::string SaveProblem() const override { return inner_->SaveProblem(); }
  std::size_t UnsavedWrites() const override { return inner_->UnsavedWrites(); }
  std::vector<rf::PrefEntry> All() override { return inner_->All(); }
  const std::string& Path() const override { return inner_->Path(); }
  std::optional<rf::PrefEntry> Find(std::string_view key) override { return inner_->Find(key); }
  bool AppendAnalyticsRow(std::string_view name, std::int64_t unixTime) override {
    return inner_->AppendAnalyticsRow(name, unixTime);
  }
  std::vector<rf::AnalyticsRow> AnalyticsRows() override { return inner_->AnalyticsRows(); }

 private:
  // Whether the write goes on to the inner store.
  bool Write() {
    if (writesLeft_ >= 0 && writesLeft_-- == 0) _exit(0);
    return !loseWrites_;
  }

  std::unique_ptr<rf::PrefsStore> inner_;
  int writesLeft_ = -1;
  bool loseWrites_ = false;
};

}  // namespace testsupport
