// The window's rows need a Qt application, offscreen unless a platform is
// set; a row rerun as nobody drops root before anything else.
#include <gtest/gtest.h>

#include "as_nobody.h"

#ifdef QUIVANTO_RELIABILITY_WINDOW
#include <QApplication>
#endif

int main(int argc, char** argv) {
  quivanto::testing::DropToNobodyIfAsked();
  ::testing::InitGoogleTest(&argc, argv);
#ifdef QUIVANTO_RELIABILITY_WINDOW
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
