# SPDX-License-Identifier: GPL-3.0-or-later
# The tool benchmarks' input, sourced by them: COUNT lines of values with 1 to
# 7 digits and two decimals, the same lines every time (a fixed seed).
#   write_benchmark_lines COUNT FILE
write_benchmark_lines() {
  awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) {
    d = 1 + int(rand() * 7); s = ""; for (j = 0; j < d; j++) s = s int(rand() * 10);
    printf "%s.%02d\n", s, int(rand() * 100) } }' > "$2"
}
