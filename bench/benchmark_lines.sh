# SPDX-License-Identifier: GPL-3.0-or-later
# The tool benchmarks' inputs, sourced by them, the same lines every time (a
# fixed seed).

# COUNT lines of values with 1 to 7 digits and two decimals.
#   write_benchmark_lines COUNT FILE
write_benchmark_lines() {
  awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) {
    d = 1 + int(rand() * 7); s = ""; for (j = 0; j < d; j++) s = s int(rand() * 10);
    printf "%s.%02d\n", s, int(rand() * 100) } }' > "$2"
}

# COUNT lines of mixed notations for --read-units: labels, metric and imperial
# units, feet and inches, inch fractions and plain numbers, one kind after
# another.
#   write_unit_lines COUNT FILE
write_unit_lines() {
  awk -v n="$1" 'BEGIN { srand(11); for (i = 0; i < n; i++) {
    k = i % 8; a = int(rand() * 1000); b = int(rand() * 12); c = 1 + int(rand() * 63)
    if (k == 0) printf "Hull length: %d.%d m\n", a, int(rand() * 10)
    else if (k == 1) printf "Mast: %d'"'"' %d\"\n", a % 100, b
    else if (k == 2) printf "Railing post: %d %d/64\"\n", b, c
    else if (k == 3) printf "%d/64\"\n", c
    else if (k == 4) printf "Deck\t%d ft %d-1/2 in\n", a % 50, b
    else if (k == 5) printf "%d.%02d\n", a, int(rand() * 100)
    else if (k == 6) printf "Beam: %d.%dmm\n", a, int(rand() * 10)
    else printf "Stanchion %d: %d.%d cm\n", i % 100, a % 30, int(rand() * 10) } }' > "$2"
}
