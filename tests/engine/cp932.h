// UTF-8 to CP932 with iconv, the way the program converts at its edges, so
// the byte constants in the sources can be checked against readable text.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace quivanto::testing {

// CP932 bytes of a UTF-8 text; "<iconv failed>" when it has no CP932 form.
//   ToCp932("例") == "\x97\xe1"
inline std::string ToCp932(std::string_view utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv failed>";
  std::string in(utf8);
  std::string out(in.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t srcLeft = in.size();
  std::size_t dstLeft = out.size();
  const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) return "<iconv failed>";
  out.resize(out.size() - dstLeft);
  return out;
}

}  // namespace quivanto::testing
