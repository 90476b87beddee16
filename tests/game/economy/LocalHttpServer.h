#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests of the web requests: it answers every
// request with a fixed status and body, or holds the connection without a word (a silent
// server). It stops when destroyed; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
 public:
  enum class Mode { Answer, Silent };

  LocalHttpServer(int status, std::string body, Mode mode = Mode::Answer)
      : status_(status), body_(std::move(body)), mode_(mode) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listen_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
    for (int client : held_) ::close(client);
    ::close(listen_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(const std::string& path = "/time") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int Requests() const { return requests_; }

  // A port on 127.0.0.1 where nothing listens: connections are refused at once.
  static int ClosedPort() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd waiting{listen_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      int client = ::accept(listen_, nullptr, nullptr);
      if (client < 0) continue;
      ReadRequest(client);
      ++requests_;
      if (mode_ == Mode::Silent) {
        held_.push_back(client);  // kept open, unanswered, until the server stops
        continue;
      }
      std::string response =
          "HTTP/1.1 " + std::to_string(status_) + (status_ == 200 ? " OK" : " Error") +
          "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body_.size()) +
          "\r\nConnection: close\r\n\r\n" + body_;
      ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }
  void ReadRequest(int client) {
    std::string request;
    char buffer[512];
    // Up to the blank line that ends the head, for at most about a second.
    for (int round = 0; round < 50 && request.find("\r\n\r\n") == std::string::npos; ++round) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 20) <= 0) continue;
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
  }

  int status_;
  std::string body_;
  Mode mode_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace testsupport
