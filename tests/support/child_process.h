// SPDX-License-Identifier: GPL-3.0-or-later
// A child process with pipes to its standard input and output, for tests that run the
// built tools (the headless driver) the way other programs use them.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvaro::test {

class ChildProcess {
 public:
  // Starts `program` with `args`; standard error is left to the test's own.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  void CloseInput();
  // The next line of standard output, or nothing at its end or after `timeoutMs`.
  std::optional<std::string> ReadLine(int timeoutMs = 20000);
  // Waits for the process to end and gives its exit status (-1 when it did not end in time).
  int Wait(int timeoutMs = 20000);

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool exited_ = false;
  int status_ = -1;
};

}  // namespace kelvaro::test
