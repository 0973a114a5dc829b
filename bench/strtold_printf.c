// SPDX-License-Identifier: GPL-3.0-or-later
/* The plain C way for comparison: strtold and printf("%.3Lf") per line,
   mm to cm at 1 / 50. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void) {
  static char line[4096];
  static char out[1 << 16];
  setvbuf(stdout, out, _IOFBF, sizeof out);
  puts("***** Skala 1 / 50 *****");
  while (fgets(line, sizeof line, stdin)) {
    line[strcspn(line, "\r\n")] = '\0';
    char* end;
    long double v = strtold(line, &end);
    if (end == line || *end != '\0') continue;
    long double r = v * 0.1L * 1.0L / 50.0L;
    printf("%s mm = %.3Lf cm\n", line, r);
  }
  return 0;
}
