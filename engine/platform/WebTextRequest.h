#pragma once
// One plain GET of a text over HTTP, polled from the frame loop so the game never waits on
// the network: Poll() does what can be done without blocking and tells whether the answer is
// in. Every request has a connect and a total time limit; an HTTP error status is a failure.
#include <memory>
#include <string>

namespace rf {

class WebTextRequest {
 public:
  enum class State { Running, Done, Failed };

  struct Limits {
    long connectTimeoutMs = 2000;
    long totalTimeoutMs = 4000;
  };

  WebTextRequest(const std::string& url, Limits limits);
  ~WebTextRequest();
  WebTextRequest(const WebTextRequest&) = delete;
  WebTextRequest& operator=(const WebTextRequest&) = delete;

  State Poll();
  State Current() const { return state_; }
  // The body of a finished request.
  const std::string& Text() const { return text_; }
  // Why a failed request failed, for the log.
  const std::string& Error() const { return error_; }

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  State state_ = State::Running;
  std::string text_;
  std::string error_;
};

}  // namespace rf
