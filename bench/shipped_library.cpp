/*
 * Loads the scale library from disk afresh on each ShippedLibrary call: the path is chosen, the
 * bytes are read unaltered in binary mode, decoded to CP932 and parsed. A build setting selects
 * which Decode is compiled. A file that cannot be opened gives a default library.
 */
#include "shipped_library.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef QUIVANTO_BENCH_HAVE_DATAFILE
#include "datafile/data_file.h"
#else
#include <iconv.h>
#endif

namespace quivanto::bench {

namespace {

#ifdef QUIVANTO_BENCH_HAVE_DATAFILE
std::string Decode(const std::string& bytes) { return DecodeDataText(bytes); }
#else
// Until the loader exists: the shipped file is UTF-8.
std::string Decode(const std::string& bytes) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string out(bytes.size() * 2 + 4, '\0');
  const std::size_t bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  char* in = const_cast<char*>(bytes.data()) + bom;
  std::size_t inLeft = bytes.size() - bom;
  char* to = out.data();
  std::size_t outLeft = out.size();
  // iconv stops at the input it cannot convert, with all four positions updated, so the loop
  // resumes one byte later and keeps the output so far.
  while (inLeft > 0 && iconv(cd, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) {
    ++in;  // an unconvertible byte is dropped; the benchmark needs only the shape
    --inLeft;
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}
#endif

}  // namespace

std::string ShippedLibraryPath() {
  // A variable set to an empty string counts as unset.
  if (const char* p = std::getenv("QUIVANTO_SCALE_FILE"); p != nullptr && *p != '\0') return p;
  return QUIVANTO_SOURCE_DIR "/data/Scale.txt";
}

ScaleLibrary ShippedLibrary() {
  std::ifstream in(ShippedLibraryPath(), std::ios::binary);
  if (!in) return ScaleLibrary();
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ScaleLibrary::FromText(Decode(bytes));
}

}  // namespace quivanto::bench
