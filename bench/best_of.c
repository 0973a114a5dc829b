// SPDX-License-Identifier: GPL-3.0-or-later
/* Runs a command several times with a file on standard input and its output
   discarded. Prints the best wall time and the best processor time (user +
   system) in seconds, and the largest peak resident memory in kB. Written in
   C so that the launcher's own memory does not count in the child's peak.
   Usage: best_of INPUT RUNS COMMAND [ARG...] */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Seconds(struct timeval t) { return (double)t.tv_sec + (double)t.tv_usec / 1e6; }

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: best_of INPUT RUNS COMMAND [ARG...]\n");
    return 2;
  }
  const int runs = atoi(argv[2]);
  double bestWall = 1e30, bestCpu = 1e30;
  long peak = 0;
  for (int i = 0; i < runs; ++i) {
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
      const int in = open(argv[1], O_RDONLY), out = open("/dev/null", O_WRONLY);
      if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(127);
      execvp(argv[3], argv + 3);
      _exit(127);
    }
    int status;
    struct rusage usage;
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "best_of: %s failed\n", argv[3]);
      return 1;
    }
    const double wall = Now() - start, cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    if (wall < bestWall) bestWall = wall;
    if (cpu < bestCpu) bestCpu = cpu;
    if (usage.ru_maxrss > peak) peak = usage.ru_maxrss;
  }
  printf("%.3f %.3f %ld\n", bestWall, bestCpu, peak);
  return 0;
}
