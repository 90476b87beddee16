#include "engine/platform/WebTextRequest.h"

#include <curl/curl.h>

#include "engine/platform/SharedLibrary.h"

namespace rf {
namespace {

// The web library is opened when the first request is made, not when the game starts: it
// brings some thirty libraries of its own (TLS, Kerberos, LDAP ...), and a run that asks
// nothing of the web (every headless run, a game without a date-time service) would load and
// relocate them all for nothing.
struct CurlApi {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_strerror) multi_strerror = nullptr;
  std::string error;  // why it could not be opened; empty when it was
};

const CurlApi& Curl() {
  static const CurlApi api = [] {
    CurlApi a;
    SharedLibrary library("libcurl.so.4", "the web library");
    library.Resolve("curl_global_init", a.global_init);
    library.Resolve("curl_easy_init", a.easy_init);
    library.Resolve("curl_easy_setopt", a.easy_setopt);
    library.Resolve("curl_easy_cleanup", a.easy_cleanup);
    library.Resolve("curl_easy_strerror", a.easy_strerror);
    library.Resolve("curl_multi_init", a.multi_init);
    library.Resolve("curl_multi_add_handle", a.multi_add_handle);
    library.Resolve("curl_multi_remove_handle", a.multi_remove_handle);
    library.Resolve("curl_multi_perform", a.multi_perform);
    library.Resolve("curl_multi_info_read", a.multi_info_read);
    library.Resolve("curl_multi_cleanup", a.multi_cleanup);
    library.Resolve("curl_multi_strerror", a.multi_strerror);
    if (!library.Error().empty()) {
      a = CurlApi{};
      a.error = library.Error();
      return a;
    }
    a.global_init(CURL_GLOBAL_DEFAULT);
    return a;
  }();
  return api;
}

// The body grows with each piece; a time service answers a few bytes, so a long answer is
// cut off rather than kept.
constexpr size_t kMaxBody = 64 * 1024;

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  size_t bytes = size * count;
  if (body->size() + bytes > kMaxBody) return 0;  // makes the transfer fail
  body->append(data, bytes);
  return bytes;
}

}  // namespace

struct WebTextRequest::Handles {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::string body;
};

WebTextRequest::WebTextRequest(const std::string& url, Limits limits)
    : handles_(std::make_unique<Handles>()) {
  const CurlApi& curl = Curl();
  if (!curl.error.empty()) {
    state_ = State::Failed;
    error_ = curl.error;
    return;
  }
  handles_->multi = curl.multi_init();
  handles_->easy = curl.easy_init();
  if (!handles_->multi || !handles_->easy) {
    state_ = State::Failed;
    error_ = "cannot start a web request";
    return;
  }
  CURL* easy = handles_->easy;
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &handles_->body);
  curl.multi_add_handle(handles_->multi, easy);
}

WebTextRequest::~WebTextRequest() {
  if (!handles_) return;
  const CurlApi& curl = Curl();
  if (handles_->multi && handles_->easy) curl.multi_remove_handle(handles_->multi, handles_->easy);
  if (handles_->easy) curl.easy_cleanup(handles_->easy);
  if (handles_->multi) curl.multi_cleanup(handles_->multi);
}

WebTextRequest::State WebTextRequest::Poll() {
  if (state_ != State::Running) return state_;
  const CurlApi& curl = Curl();
  int running = 0;
  CURLMcode code = curl.multi_perform(handles_->multi, &running);
  if (code != CURLM_OK) {
    state_ = State::Failed;
    error_ = curl.multi_strerror(code);
    return state_;
  }
  if (running > 0) return state_;
  int left = 0;
  while (CURLMsg* message = curl.multi_info_read(handles_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    if (message->data.result == CURLE_OK) {
      state_ = State::Done;
      text_ = std::move(handles_->body);
    } else {
      state_ = State::Failed;
      error_ = curl.easy_strerror(message->data.result);
    }
  }
  if (state_ == State::Running) {
    state_ = State::Failed;
    error_ = "the request ended without an answer";
  }
  return state_;
}

}  // namespace rf
