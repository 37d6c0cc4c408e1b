// bench_chord_lines N: N mixed chord texts on standard output, one a line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chord_texts.h"

// The fixed seed makes a shorter run a prefix of a longer one.
int main(int argc, char** argv) {
  const unsigned long long n = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000ULL;
  std::uint64_t rng = 2026;
  std::string buffer;
  buffer.reserve(1 << 20);
  for (unsigned long long i = 0; i < n; ++i) {
    buffer += quivanto::bench::MixedChordText(rng);
    buffer += '\n';
    // Flushing 64 bytes early leaves room for the next text and its newline, so the reserved
    // buffer need not grow.
    if (buffer.size() > (1 << 20) - 64) {
      std::fwrite(buffer.data(), 1, buffer.size(), stdout);
      buffer.clear();
    }
  }
  std::fwrite(buffer.data(), 1, buffer.size(), stdout);
  return 0;
}
