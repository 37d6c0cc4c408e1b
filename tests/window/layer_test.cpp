// The platform layer on real Qt widgets: what the window's handlers rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "../datafile/temp_dir.h"
#include "window/layer/application.h"
#include "window/layer/edit.h"
#include "window/layer/form.h"
#include "window/layer/label.h"
#include "window/layer/memo.h"
#include "window/layer/paint_box.h"
#include "window/layer/popup_menu.h"
#include "window/layer/save_dialog.h"
#include "window/layer/timer.h"
#include "window/layer/track_bar.h"
#include "window/layer/virtual_keys.h"

namespace quivanto::ui {
namespace {

// "ド" in CP932.
constexpr char kDo[] = "\x83\x68";

// A shown, active form with two edits, in that tab order, recording events.
class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = form.Add<Edit>("EFirst");
    first->SetBounds(0, 0, 100, 20);
    second = form.Add<Edit>("ESecond");
    second->SetBounds(0, 30, 100, 20);
    for (Edit* e : {first, second}) {
      e->OnEnter = [this](Component* s) { log.push_back("enter " + s->Name()); };
      e->OnExit = [this](Component* s) { log.push_back("exit " + s->Name()); };
    }
    form.SetTabOrder({first, second});
    form.SetWidth(200);
    form.SetHeight(100);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  }

  // Records key-down, key-press and change of `first`.
  void RecordKeys() {
    first->OnKeyDown = [this](Component*, std::uint16_t& key, ShiftState shift) {
      log.push_back("down " + std::to_string(key) + (shift & kShift ? " shift" : ""));
    };
    first->OnKeyPress = [this](Component*, char& key) { log.push_back("press " + std::to_string(key)); };
    first->OnChange = [this](Component*) { log.push_back("change " + first->Text()); };
  }

  Form form{"TestForm"};
  Edit* first = nullptr;
  Edit* second = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(LayerTest, FirstActivationEntersTheFirstControlInTabOrder) {
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(log, (Log{"enter EFirst"}));
}

TEST_F(LayerTest, KeyDownComesBeforeKeyPressThenTheChange) {
  RecordKeys();
  log.clear();
  QTest::keyClick(first->Widget(), Qt::Key_X);
  QTest::keyClick(first->Widget(), Qt::Key_Backspace);
  QTest::keyClick(first->Widget(), Qt::Key_Return);
  QTest::keyClick(first->Widget(), Qt::Key_Up, Qt::ShiftModifier);
  QTest::keyClick(first->Widget(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(log, (Log{"down 88", "press 120", "change x",  // x
                      "down 8", "press 8", "change ",      // Backspace
                      "down 13", "press 13",               // Enter types nothing
                      "down 38 shift",                     // Shift+Up is still Up
                      "down 114"}));
}

TEST_F(LayerTest, KeyPressMayReplaceOrDropTheCharacter) {
  first->SetText("abc");
  QTest::keyClick(first->Widget(), Qt::Key_Tab);
  QTest::keyClick(first->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);  // back, all selected
  ASSERT_EQ(first->SelLength(), 3);
  first->OnKeyPress = [](Component*, char& key) { key = key == 'x' ? 'Y' : 0; };
  QTest::keyClick(first->Widget(), Qt::Key_X);
  EXPECT_EQ(first->Text(), "Y");  // in place of the selection
  QTest::keyClick(first->Widget(), Qt::Key_Z);
  EXPECT_EQ(first->Text(), "Y");
}

TEST_F(LayerTest, KeyDownMayDropTheKey) {
  first->OnKeyDown = [](Component*, std::uint16_t& key, ShiftState) { key = 0; };
  QTest::keyClicks(first->Widget(), "ab");
  EXPECT_EQ(first->Text(), "");
}

TEST_F(LayerTest, ChangeRaisedAtOnceOnlyForARealChange) {
  first->SetText("Am7");
  first->SetSelStart(1);
  int changes = 0;
  first->OnChange = [&](Component*) { ++changes; };
  first->SetText("Am7");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(first->SelStart(), 1);  // the caret stays where it was
  first->SetText("A");
  EXPECT_EQ(changes, 1);
  first->SetText("");
  EXPECT_EQ(changes, 2);
}

TEST_F(LayerTest, CaretPositionCountsCp932Bytes) {
  first->SetText(std::string(kDo) + "C");
  EXPECT_EQ(first->SelStart(), 3);
  first->SetSelStart(2);
  EXPECT_EQ(static_cast<QLineEdit*>(first->Widget())->cursorPosition(), 1);
  EXPECT_EQ(first->SelStart(), 2);
  QTest::keyClick(first->Widget(), Qt::Key_X);
  EXPECT_EQ(first->Text(), std::string(kDo) + "xC");
}

TEST_F(LayerTest, LengthLimitHoldsForTypingAndPastingOnly) {
  first->SetMaxLength(4);
  QTest::keyClicks(first->Widget(), "abcdef");
  EXPECT_EQ(first->Text(), "abcd");
  first->SetText("a longer text set by the program");
  EXPECT_EQ(first->Text(), "a longer text set by the program");

  first->SetText("ab");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\xE3\x83\x89xyz"));  // "ドxyz"
  QTest::keyClick(first->Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first->Text(), std::string("ab") + kDo);  // cut at the limit, never inside a character
  first->SetText("ab");
  first->SetSelStart(1);
  QGuiApplication::clipboard()->setText("x");
  QTest::keyClick(first->Widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(first->Text(), "axb");
}

TEST_F(LayerTest, TabFocusSelectsTheWholeText) {
  second->SetText("E1string");
  QTest::keyClick(first->Widget(), Qt::Key_Tab);
  ASSERT_TRUE(second->Focused());
  EXPECT_EQ(second->SelStart(), 0);
  EXPECT_EQ(second->SelLength(), 8);
}

TEST_F(LayerTest, EnterAndExitFollowFocusBetweenTheFormsControlsOnly) {
  QTest::keyClick(first->Widget(), Qt::Key_Tab);
  EXPECT_EQ(log, (Log{"enter EFirst", "exit EFirst", "enter ESecond"}));

  QWidget other;  // another program's window
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QApplication::setActiveWindow(form.Widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(log.size(), 3u);

  second->Hide();  // focus moves on to a control that can take it
  QApplication::processEvents();
  EXPECT_EQ(log.back(), "enter EFirst");
}

TEST_F(LayerTest, FindsControlsByNameIgnoringCase) {
  EXPECT_EQ(form.FindComponent("efirst"), first);
  EXPECT_EQ(form.Find<Edit>("ESECOND"), second);
  EXPECT_EQ(form.Find<Label>("ESecond"), nullptr);
  EXPECT_EQ(form.FindComponent("EThird"), nullptr);
}

TEST_F(LayerTest, TitleIsExactlyTheCaption) {
  // "Quivanto - A～G" with the wave dash of CP932
  const std::string title = "Quivanto - A\x81\x60G";
  form.SetCaption(title);
  EXPECT_EQ(form.Caption(), title);
  EXPECT_EQ(form.Widget()->windowTitle(), QString::fromUtf8("Quivanto - A\xEF\xBD\x9EG"));
}

TEST_F(LayerTest, HeightIsTheOuterHeight) {
  form.SetHeight(544);
  EXPECT_EQ(form.Height(), 544);
  form.SetHeight(206);
  EXPECT_EQ(form.Height(), 206);
}

TEST_F(LayerTest, EditsTakeLatinInputWithoutComposition) {
  first->SetLatinInput(true);
  EXPECT_FALSE(first->Widget()->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST(VirtualKeyTest, MapsQtKeysToTheHandlersCodes) {
  const struct {
    int qt;
    std::uint16_t vk;
  } cases[] = {{Qt::Key_Up, 38},     {Qt::Key_Down, 40},      {Qt::Key_F3, 114}, {Qt::Key_Delete, 46},
               {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},     {Qt::Key_Backspace, 8},
               {Qt::Key_A, 65},      {Qt::Key_7, 55},         {Qt::Key_F12, 123}, {Qt::Key_CapsLock, 0}};
  for (const auto& c : cases) EXPECT_EQ(VirtualKey(c.qt), c.vk) << "Qt key " << c.qt;
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), kShift | kCtrl);
}

TEST(TimerTest, SwitchingOnTwiceKeepsTheRunningInterval) {
  Form form("TimerForm");
  auto* timer = form.Add<Timer>("Timer1");
  timer->SetInterval(7000);
  EXPECT_FALSE(timer->Enabled());
  timer->SetEnabled(true);
  QTest::qWait(30);
  const QTimer* q = form.Widget()->findChild<QTimer*>();
  const int left = q->remainingTime();
  timer->SetEnabled(true);
  EXPECT_LE(q->remainingTime(), left);  // not restarted
  EXPECT_TRUE(timer->Enabled());
  timer->SetTag(6);
  timer->SetEnabled(false);
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Tag(), 6);
}

TEST(TimerTest, TicksRaiseOnTimer) {
  Form form("TimerForm");
  auto* timer = form.Add<Timer>("Timer1");
  int ticks = 0;
  timer->OnTimer = [&](Component* s) {
    EXPECT_EQ(s, timer);
    ++ticks;
  };
  timer->SetInterval(5);
  timer->SetEnabled(true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
}

TEST(MemoTest, LinesAreReadReplacedAndAppended) {
  Form form("MemoForm");
  auto* memo = form.Add<Memo>("Memo1");
  EXPECT_EQ(memo->Count(), 0);
  memo->Add("MemoForBar");
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"MemoForBar"}));
  memo->SetLines({"E", "", std::string(kDo) + " "});
  memo->Add("B");
  memo->SetLine(1, "G");
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"E", "G", std::string(kDo) + " ", "B"}));
  EXPECT_EQ(memo->Line(4), "");
  EXPECT_EQ(memo->Line(-1), "");
  EXPECT_EQ(memo->Text(), "E\nG\n" + std::string(kDo) + " \nB\n");
}

TEST(LabelTest, CaptionCrossesAsCp932) {
  Form form("LabelForm");
  auto* label = form.Add<Label>("Label3");
  label->SetCaption("\x96\xbc\x91\x4f");  // "名前"
  EXPECT_EQ(label->Caption(), "\x96\xbc\x91\x4f");
  EXPECT_EQ(static_cast<QLabel*>(label->Widget())->text(), QString::fromUtf8("\xE5\x90\x8D\xE5\x89\x8D"));
}

TEST(FontTest, TheDesktopFixedFaceBecomesAFixedPitchJapaneseFont) {
  Form form("FontForm");
  auto* label = form.Add<Label>("L1string");
  label->SetFont({"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e", 17, true, Pitch::kFixed});  // "ＭＳ ゴシック"
  const QFontMetrics metrics(label->Widget()->font());
  EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
  EXPECT_EQ(metrics.horizontalAdvance(' '), metrics.horizontalAdvance('p'));
  EXPECT_TRUE(metrics.inFont(QChar(0x540D)));  // 名
}

TEST(TrackBarTest, RangePositionAndTicks) {
  Form form("SliderForm");
  auto* slider = form.Add<TrackBar>("TrBar_LowNote");
  int changes = 0;
  slider->OnChange = [&](Component*) { ++changes; };
  slider->SetRange(0, 12);
  slider->SetPosition(3);
  slider->SetPosition(3);
  slider->SetTabStop(false);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(slider->Position(), 3);
  EXPECT_EQ(slider->Max(), 12);
  const auto* q = static_cast<QSlider*>(slider->Widget());
  EXPECT_EQ(q->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(q->tickInterval(), 1);
  EXPECT_EQ(q->focusPolicy(), Qt::ClickFocus);
}

TEST(ErrorBoxTest, CaptionErrorIconTextAndOk) {
  const auto box = MakeErrorBox("Quivanto", "\x83\x74\x83\x40\x83\x43\x83\x8b Scale.txt");  // "ファイル Scale.txt"
  EXPECT_EQ(box->windowTitle(), "Quivanto");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->text(), QString::fromUtf8("\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB Scale.txt"));
}

TEST(VirtualKeyTest, MapsThePagingKeysAndF4) {
  EXPECT_EQ(VirtualKey(Qt::Key_PageUp), kVkPageUp);
  EXPECT_EQ(VirtualKey(Qt::Key_PageDown), kVkPageDown);
  EXPECT_EQ(VirtualKey(Qt::Key_F4), kVkF4);
  EXPECT_EQ(kVkPageUp, 33);
  EXPECT_EQ(kVkPageDown, 34);
  EXPECT_EQ(kVkF4, 115);
}

TEST_F(LayerTest, PaintBoxHandsItsPaintHandlerThePainterAndItsSize) {
  auto* box = form.Add<PaintBox>("PBox");
  box->SetBounds(10, 60, 40, 20);
  box->Show();
  std::vector<QSizeF> sizes;
  box->OnPaint = [&](QPainter& painter, QSizeF size) {
    sizes.push_back(size);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::red);
  };
  const QImage shot = box->Widget()->grab().toImage();
  EXPECT_EQ(sizes, (std::vector<QSizeF>{QSizeF(40, 20)}));
  EXPECT_EQ(box->PaintCount(), 1);
  EXPECT_EQ(shot.pixelColor(39, 19), QColor(Qt::red));
  EXPECT_EQ(box->Widget()->focusPolicy(), Qt::NoFocus);  // never in the tab cycle

  box->Repaint();
  box->Repaint();
  QApplication::processEvents();
  EXPECT_EQ(box->PaintCount(), 2);  // asks gathered into one paint
}

TEST_F(LayerTest, PopupMenuRaisesClicksWithTheItemsIndex) {
  auto* menu = form.Add<PopupMenu>("PMenu");
  std::vector<int> clicks;
  menu->OnClick = [&](Component* sender, int index) {
    EXPECT_EQ(sender, menu);
    clicks.push_back(index);
  };
  menu->SetItems({"guitar", kDo});
  menu->AddDisabled("none");
  ASSERT_EQ(menu->Count(), 3);
  EXPECT_EQ(menu->Caption(1), kDo);
  EXPECT_EQ(menu->Menu()->actions()[1]->text(), QString::fromUtf8("ド"));
  EXPECT_FALSE(menu->Enabled(2));
  EXPECT_EQ(menu->Caption(3), "");

  menu->Click(1);
  menu->Click(2);   // disabled
  menu->Click(-1);  // out of range
  menu->Click(3);
  menu->Menu()->actions()[0]->trigger();
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));

  menu->SetItems({"drop-d"});  // replaced, indexes counted anew
  menu->Click(0);
  EXPECT_EQ(menu->Count(), 1);
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 0}));
}

TEST_F(LayerTest, RightClickOnAnEditShowsItsPopupMenuInPlaceOfItsOwn) {
  const auto rightClick = [](Edit* edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit->Widget(), &event);
  };
  auto* menu = form.Add<PopupMenu>("PMenu");
  menu->SetItems({"guitar", "drop-d"});
  int clicked = -1;
  menu->OnClick = [&](Component*, int index) { clicked = index; };
  first->SetPopupMenu(menu);

  rightClick(first);  // the menu shows without waiting for the choice
  ASSERT_TRUE(menu->Menu()->isVisible());
  EXPECT_EQ(QApplication::activePopupWidget(), menu->Menu());
  menu->Menu()->actions()[1]->trigger();
  menu->Menu()->close();
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(log, (Log{"enter EFirst"}));  // the popup raised no exit

  // Without one, the edit's own menu (which waits) comes up.
  QTimer::singleShot(0, [] {
    QWidget* own = QApplication::activePopupWidget();
    EXPECT_NE(own, nullptr);
    if (own) own->close();
  });
  rightClick(second);
  EXPECT_FALSE(menu->Menu()->isVisible());
}

TEST_F(LayerTest, ShortcutGoesToTheFormNotToTheFocusedEdit) {
  RecordKeys();
  form.AddShortcut('S', kCtrl);
  form.AddShortcut(kVkF4 + 100, kCtrl);  // no such key: nothing registered
  std::vector<std::string> shortcuts;
  form.OnShortcut = [&](Form* sender, std::uint16_t key, ShiftState shift) {
    EXPECT_EQ(sender, &form);
    shortcuts.push_back(std::to_string(key) + " " + std::to_string(shift));
  };
  QTest::keyClick(first->Widget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shortcuts, (Log{"83 2"}));
  EXPECT_EQ(log, (Log{"enter EFirst"}));  // the edit saw no key
  QTest::keyClick(second->Widget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shortcuts, (Log{"83 2", "83 2"}));

  QTest::keyClick(first->Widget(), Qt::Key_S);  // without Ctrl a plain letter
  EXPECT_EQ(shortcuts.size(), 2u);
  EXPECT_EQ(first->Text(), "s");
}

TEST_F(LayerTest, SaveDialogAsksItsChooserWithTheOfferedName) {
  auto* dialog = form.Add<SaveDialog>("SDialog");
  dialog->SetFileName("C.svg");
  std::vector<std::string> offered;
  dialog->SetChooser([&](std::string& name) {
    offered.push_back(name);
    name = "/tmp/ド.png";
    return true;
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "/tmp/ド.png");  // UTF-8, as the file system takes it
  dialog->SetChooser([&](std::string& name) {
    offered.push_back(name);
    return false;
  });
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(offered, (Log{"C.svg", "/tmp/ド.png"}));
}

TEST_F(LayerTest, SaveDialogWithoutAChooserIsQtsOwnWithTheFirstFiltersEnding) {
  const quivanto::testing::TempDir dir;
  auto* dialog = form.Add<SaveDialog>("SDialog");
  dialog->SetTitle("\x90\x7d");  // "図"
  dialog->SetFilters({"\x90\x7d (*.svg *.png)"});
  dialog->SetFileName(dir / "chord");
  QString title;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    title = shown->windowTitle();
    filters = shown->nameFilters();
    static_cast<QDialog*>(shown)->accept();  // as the Save button
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(title, QString::fromUtf8("図"));
  EXPECT_EQ(filters, QStringList{QString::fromUtf8("図 (*.svg *.png)")});
  EXPECT_EQ(dialog->FileName(), dir / "chord.svg");
  EXPECT_FALSE(std::filesystem::exists(dir / "chord.svg"));  // the dialog only names it

  QTimer::singleShot(0, [] {
    if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) static_cast<QDialog*>(shown)->reject();
  });
  EXPECT_FALSE(dialog->Execute());
}

}  // namespace
}  // namespace quivanto::ui
