// SPDX-License-Identifier: GPL-3.0-or-later
/* Runs a command as the only child of a small parent and writes its wall time, peak resident
 * memory and exit status to a file: "SECONDS KIB STATUS".
 *
 * The child's peak is read from wait4. Linux counts in a child's peak the resident memory of
 * the process it was started from (at exec, the old image's high-water mark is kept), so a
 * command started straight from Python reads at least Python's size (about 14 MiB) however
 * small it is; started from this parent it reads its own.
 *
 * Usage: kelvaro_measure RESULT_FILE COMMAND [ARGS...]; standard input and output pass through. */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: kelvaro_measure RESULT_FILE COMMAND [ARGS...]\n");
    return 2;
  }
  struct timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child < 0) {
    perror("fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[2], argv + 2);
    perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (wait4(child, &status, 0, &usage) < 0) {
    perror("wait4");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE* out = fopen(argv[1], "w");
  if (!out) {
    perror(argv[1]);
    return 2;
  }
  fprintf(out, "%.6f %ld %d\n",
          (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) / 1e9,
          usage.ru_maxrss, code);
  fclose(out);
  return code;
}
