#pragma once
// A document folder of the book for the family's tests: the globals and values a window of the
// book reads, cards written into a section's file as the card form would write them, and the
// card "Основные" of a settings file read back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/usn-book/common/BookEdition.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace usnbook::test {

// The 2017 edition's switches, as its Exports.cpp sets them.
inline const TBookEdition Edition17{.Module = "SimpleBook17a",
                                    .Caption = "Книга (2017)",
                                    .YearLabel = true,
                                    .Gate = TYearGate::RefuseBefore2017,
                                    .Section5 = true,
                                    .StepSelects = true};

class TBookFixture : public testing::Test {
protected:
  TBookFixture() {
    LxMsgInstall();
    G.PathJob = Tmp.Path();
    Values[dvName] = "Книга";
    Values[dvYear] = "2017";
    Values[dvDate] = "20170110";
  }
  ~TBookFixture() override {
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // The text of a message box.
  static std::string BoxText(QDialog *d) {
    auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
    return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
  }
  // A card of code Code with the items written into the section file through Use.
  static void CardWrite(TLxBUse &Use, const std::string &Code, const TFixtureItems &Items) {
    ASSERT_TRUE(Use.RecordWrite("К", Code, true, [&](TLxBase &b) {
      b.FieldSet("К", Code);
      for (const auto &[k, v] : Items)
        b.FieldSet(k, v);
    }));
  }
  std::map<std::string, std::string> Card(const std::string &File, const std::string &Code) {
    return FixtureCardRead(Tmp / File, Code);
  }

  TTempFolder Tmp;
  THeadVar G{"USN.rtf", "Orgs08a.dll"};
  TDocValues Values;
  TBookDoc Doc{Edition17, G, nullptr, Values, "Книга"};
};

} // namespace usnbook::test
