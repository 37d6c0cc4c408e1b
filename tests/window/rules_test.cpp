// The window's rules that need no widget: typing aids, hint ticks, arguments.
#include <gtest/gtest.h>

#include <string>

#include "window/hint_cycle.h"
#include "window/program_args.h"
#include "window/typing_rules.h"
#include "window/window_texts.h"

namespace quivanto {
namespace {

TEST(ChordTypingRulesTest, SayWhatBecomesOfOneCharacter) {
  const struct {
    const char* text;
    int caret;
    bool selected;
    char key;
    char out;
    const char* rewrite;  // nullptr: none
    bool atStart;
  } cases[] = {
      {"", 0, false, 'd', 'D', nullptr, true},
      {"Dm7", 0, true, 'e', 'E', nullptr, true},      // all selected by Tab
      {"Con", 0, true, 'd', 'D', nullptr, true},      // a selection stops "on" becoming "/"
      {"Con", 3, false, 'e', 'E', "C/", false},
      {"Con", 2, false, '\b', '\b', "C/", false},
      {"C", 1, false, '3', '#', nullptr, false},
      {"C#", 2, false, '3', '3', nullptr, false},
      {"Am/", 3, false, 'g', 'G', nullptr, false},
      {"Am/G", 4, false, 'B', 'b', nullptr, false},
      {"/", 1, false, 'B', 'B', nullptr, false},
      {"Dsc", 3, false, 'd', 'D', nullptr, false},
      {"CscIo", 5, false, 'n', 'n', nullptr, false},  // a scale request is never rewritten
      {"", 0, false, '\r', '\r', nullptr, true},
  };
  for (const auto& c : cases) {
    const ChordKey k = ChordTypingRules(c.text, c.caret, c.selected, c.key);
    SCOPED_TRACE(std::string(c.text) + " caret " + std::to_string(c.caret) + " key " + c.key);
    EXPECT_EQ(k.key, c.out);
    EXPECT_EQ(k.rewrite.has_value(), c.rewrite != nullptr);
    if (c.rewrite && k.rewrite) EXPECT_EQ(*k.rewrite, c.rewrite);
    EXPECT_EQ(k.atStart, c.atStart);
  }
}

TEST(TuningTypingRuleTest, CapitalOnlyAtTheStart) {
  EXPECT_EQ(TuningTypingRule(0, 'e'), 'E');
  EXPECT_EQ(TuningTypingRule(0, '#'), '#');
  EXPECT_EQ(TuningTypingRule(1, 'b'), 'b');
}

TEST(HintCycleTest, TicksThroughTheCounter) {
  EXPECT_EQ(TickHintCycle(0).counter, 1);
  EXPECT_EQ(TickHintCycle(0).title, "");
  for (int c = 1; c <= 13; ++c) {
    const HintTick t = TickHintCycle(c);
    EXPECT_EQ(t.counter, c + 1);
    EXPECT_EQ(t.title, kHints[static_cast<std::size_t>(c - 1)]) << "counter " << c;
    EXPECT_FALSE(t.stop);
  }
  const HintTick last = TickHintCycle(14);
  EXPECT_EQ(last.counter, 0);
  EXPECT_EQ(last.title, kHints[12]);
  EXPECT_TRUE(last.stop);
}

TEST(ProgramArgsTest, HelpVersionAndAnythingElse) {
  EXPECT_EQ(ParseProgramArgs({}).action, ProgramAction::kRun);
  EXPECT_EQ(ParseProgramArgs({"--version"}).message, std::string("quivanto ") + QUIVANTO_VERSION + "\n");
  const ProgramRequest help = ParseProgramArgs({"--help"});
  EXPECT_EQ(help.action, ProgramAction::kHelp);
  EXPECT_EQ(help.message.rfind("Usage: quivanto [--help | --version]\n", 0), 0u);
  for (const char* key : {"Up, Down", "Enter", "F3", "F4", "PageDown, PageUp", "F5", "Delete", "Ctrl+S", "Instruments.txt"}) {
    EXPECT_NE(help.message.find(key), std::string::npos) << key;
  }
  const ProgramRequest bad = ParseProgramArgs({"-platform"});
  EXPECT_EQ(bad.action, ProgramAction::kUsageError);
  EXPECT_EQ(bad.message, "quivanto: unknown argument '-platform'\nTry 'quivanto --help'.\n");
  EXPECT_EQ(ParseProgramArgs({"--help", "x"}).message, "quivanto: unexpected argument 'x'\nTry 'quivanto --help'.\n");
}

}  // namespace
}  // namespace quivanto
