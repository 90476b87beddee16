#include "engine/platform/WebTextRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace rf {
namespace {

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

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct WebTextRequest::Handles {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  std::string body;
};

WebTextRequest::WebTextRequest(const std::string& url, Limits limits)
    : handles_(std::make_unique<Handles>()) {
  GlobalInit();
  handles_->multi = curl_multi_init();
  handles_->easy = curl_easy_init();
  if (!handles_->multi || !handles_->easy) {
    state_ = State::Failed;
    error_ = "cannot start a web request";
    return;
  }
  CURL* easy = handles_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &handles_->body);
  curl_multi_add_handle(handles_->multi, easy);
}

WebTextRequest::~WebTextRequest() {
  if (!handles_) return;
  if (handles_->multi && handles_->easy) curl_multi_remove_handle(handles_->multi, handles_->easy);
  if (handles_->easy) curl_easy_cleanup(handles_->easy);
  if (handles_->multi) curl_multi_cleanup(handles_->multi);
}

WebTextRequest::State WebTextRequest::Poll() {
  if (state_ != State::Running) return state_;
  int running = 0;
  CURLMcode code = curl_multi_perform(handles_->multi, &running);
  if (code != CURLM_OK) {
    state_ = State::Failed;
    error_ = curl_multi_strerror(code);
    return state_;
  }
  if (running > 0) return state_;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(handles_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    if (message->data.result == CURLE_OK) {
      state_ = State::Done;
      text_ = std::move(handles_->body);
    } else {
      state_ = State::Failed;
      error_ = curl_easy_strerror(message->data.result);
    }
  }
  if (state_ == State::Running) {
    state_ = State::Failed;
    error_ = "the request ended without an answer";
  }
  return state_;
}

}  // namespace rf
