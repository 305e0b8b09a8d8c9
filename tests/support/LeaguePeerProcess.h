#pragma once
// The league peer (tests/peer/LeaguePeer.cpp) in a process of its own, driven
// a command at a time: a second copy of the program, optionally run as
// another user, for the tests of two programs or two users and one league.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vexa::test {

class Peer {
 public:
  // `uid` other than 0: the peer switches to that user (and group) before it
  // reads a command, which takes a test that runs as root.
  explicit Peer(const std::string& programDir, unsigned uid = 0) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
      const std::string user = std::to_string(uid);
      ::execl(VEXA_LEAGUE_PEER, VEXA_LEAGUE_PEER, programDir.c_str(), user.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~Peer() {
    if (pid_ > 0) End(!answered_);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // The peer's answer; "(no answer)" when it gives none within `limit` (it
  // hangs, and is killed when the peer ends).
  std::string Do(const std::string& command, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::fprintf(to_, "%s\n", command.c_str());
    std::fflush(to_);
    pollfd ready{::fileno(from_), POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(limit.count())) != 1) {
      answered_ = false;
      return "(no answer)";
    }
    char line[4096];
    if (!std::fgets(line, sizeof line, from_)) return "(no answer)";
    std::string answer(line);
    if (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
  }

  // Ends the program as the user would; Kill ends it as a crash would.
  void Quit() { End(false); }
  void Kill() { End(true); }

 private:
  void End(bool kill) {
    if (kill) {
      ::kill(pid_, SIGKILL);
    } else {
      std::fprintf(to_, "quit\n");
    }
    std::fclose(to_);
    std::fclose(from_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
  bool answered_ = true;
};

}  // namespace vexa::test
