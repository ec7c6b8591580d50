#pragma once
// A fresh organisations card file for the window tests, with the real message box and the
// scripted user, and the fields of its items read straight from the file.
#include "catalogues/orgs/common/MainUse.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "testkit/TestKit.h"

#include <QTest>
#include <string>
#include <utility>
#include <vector>

// The text of a message box as the suite writes it, with CR between its lines.
inline std::string BoxText(QWidget *Box) {
  std::string text = LabelText(Box, "Label1");
  for (char &c : text)
    if (c == '\n')
      c = '\r';
  return text;
}

// Makes a shown window the active one, so that the focus moves inside it as a user moves it.
inline void WindowActivate(QWidget *Window) {
  Window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(Window));
}

// Waits until the window that opened a box is the active one again, as the box closed.
inline void ActiveAgain(QWidget *Window) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window; }));
  QApplication::processEvents();
}

class TOrgsWindowTest : public TLxMsgTest {
protected:
  using TItems = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    TLxMsgTest::SetUp();
    Use.FileNameSet(Name);
    ASSERT_TRUE(Use.BaseControl(false, false, false));
  }
  // Appends records as another program would.
  void Append(const std::vector<TItems> &Records) {
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    for (const TItems &items : Records) {
      base.ItemsClear();
      for (const auto &[n, v] : items)
        base.ItemAdd(n, v);
      ASSERT_TRUE(base.Append());
    }
    ASSERT_TRUE(base.BaseClose());
  }
  // The values of a field of the item whose code field Key holds Code, joined by ","; "-"
  // when there is no such item.
  std::string Field(const std::string &Key, const std::string &Code, const std::string &Field_) {
    TLxBase base;
    base.FileNameSet(Name);
    std::string out = "-";
    EXPECT_TRUE(base.BaseOpen());
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext()) {
      base.View();
      if (base.FieldCount(Key) == 0 || base.FieldGet(Key, "") != Code)
        continue;
      out.clear();
      for (const TLxBInfoList &item : base.Items())
        if (item.Name == Field_)
          out += (out.empty() ? "" : ",") + item.Value;
      break;
    }
    base.BaseClose();
    return out;
  }
  std::string Group(const std::string &Code, const std::string &Field_) {
    return Field("Г", Code, Field_);
  }
  std::string Card(const std::string &Code, const std::string &Field_) {
    return Field("К", Code, Field_);
  }

  TTempFolder Tmp;
  const std::string Name = Tmp / "Firm.LXB";
  orgs::TMainUse Use;
};
