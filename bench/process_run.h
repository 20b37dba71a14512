// Running a program as a user does, a whole process, and timing it: for benchmarks whose
// reference is another program run on the same file in the same run.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace tarvik::bench {

struct ProcessRun {
  double Seconds = 0;
  bool Ok = false;
};

// Runs argv with its standard output thrown away and times it.
inline ProcessRun Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

// GNU grep counting the "Edit " lines of a file: the reference a listing is held to. Read through
// a pipe, since grep stops at its first match when its output is /dev/null.
inline ProcessRun RunGrep(const std::string& path) {
  return Run({"/bin/sh", "-c", "grep -c '^Edit ' \"$0\" | cat", path});
}

}  // namespace tarvik::bench
