#pragma once
// Named pipes for the tests of files that must not hold the program up. A
// program that opens a named pipe the ordinary way waits until another
// program opens its other end, so a test that meets that fault would hang
// instead of failing. PipeWatch frees such a call: once its time is up it
// opens the other end of the pipe, again and again until the watch ends, and
// records that it had to.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace vexa::test {

inline void MakeNamedPipe(const std::string& path) {
  if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed: " + path);
}

class PipeWatch {
 public:
  explicit PipeWatch(std::string pipe, std::chrono::milliseconds limit = std::chrono::seconds(3))
      : pipe_(std::move(pipe)), watcher_([this, limit] { Watch(limit); }) {}
  ~PipeWatch() { Blocked(); }
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;

  // Ends the watch: true when the call watched was still held by the pipe
  // when its time ran out.
  bool Blocked() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    return freed_;
  }

 private:
  void Watch(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, limit, [this] { return done_; })) return;
    freed_ = true;
    // Read and write at once: this frees a reader and a writer alike, and
    // never blocks the watch itself. What a writer sent is taken away, so
    // that a full pipe does not hold it either.
    while (!done_) {
      const int fd = ::open(pipe_.c_str(), O_RDWR | O_NONBLOCK);
      wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
      if (fd < 0) continue;
      char drain[4096];
      while (::read(fd, drain, sizeof drain) > 0) {
      }
      ::close(fd);
    }
  }

  std::string pipe_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool freed_ = false;
  std::thread watcher_;
};

// The two things that tests put where a file belongs: each with its name in
// the trace and the call that makes it.
struct NotAFileKind {
  const char* kind;
  std::function<void(const std::string&)> make;
};
inline const NotAFileKind kNotAFileKinds[] = {
    {"a named pipe", MakeNamedPipe},
    {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
};

}  // namespace vexa::test
