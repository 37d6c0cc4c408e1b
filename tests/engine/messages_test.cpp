#include <gtest/gtest.h>

#include <string>

#include "cp932.h"
#include "engine/messages.h"

namespace quivanto {
namespace {

using testing::ToCp932;

TEST(MessagesTest, ConstantsAreTheirTextsInCp932) {
  EXPECT_EQ(kScaleFoundPrefix, ToCp932("Quivanto - スケール名 : "));
  EXPECT_EQ(kScalePrompt, ToCp932("Quivanto - scに続けてスケール名を入力 [例]DscDorian"));
  EXPECT_EQ(kScaleUndefined, ToCp932("Quivanto - [エラー]未定義のスケールです Scale.txt参照"));
}

}  // namespace
}  // namespace quivanto
