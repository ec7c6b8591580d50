// The code pickers over the dated books: the rows valid at the report year's first day, the
// rate letter and the deduction groups, the attribute column, the two switches; the picker
// window's chosen code, its quick search, Enter, and the reload when the table file changes.
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/tests/CodeBooksFixture.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

using Strings = std::vector<std::string>;

bool BookWrite(const std::string &File, const std::vector<Strings> &Rows) {
  return ModBookWrite(File, Rows);
}

// The codes a shown picker lists, in file order, and their attribute cells.
struct TListed {
  Strings Codes, Attributes;
};
TListed Listed(TDBF_View &List) {
  TListed l{List.Codes, {}};
  for (size_t r = 0; r < List.Codes.size(); ++r) {
    std::string a;
    List.CellGet(3, int(r), "", a);
    l.Attributes.push_back(a);
  }
  return l;
}

class CodeRefsTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    ASSERT_TRUE(BookWrite(Profit, {{"2000", "Заработная плата", "", "", "П", "Б", "С"},
                                   {"2010", "Договоры", "20100101", "20101231", "П", "Б", ""},
                                   {"1010", "Дивиденды", "", "", "Д", "Д", ""},
                                   {"2300", "Пособие", "20100601", "", "П", "Б", "С"},
                                   {"1530", "Ценные бумаги", "", "20091231", "П", "Б", "И"}}));
    ASSERT_TRUE(BookWrite(Deduct, {{"103", "Стандартный", "", "", "П", "", "С"},
                                   {"311", "Имущественный", "", "", "П", "", "И"},
                                   {"501", "Прочий", "", "", "П", "", "9"},
                                   {"403", "Профессиональный", "", "", "П", "", "Н"},
                                   {"999", "Старый", "", "20091231", "П", "", "С"}}));
  }
  void TearDown() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // The stop question answered "Прервать", its text kept.
  static std::function<void(QDialog *)> StopAnswered(std::string &Question) {
    return [&Question](QDialog *d) {
      Question = BoxText(d);
      d->done(mrYes);
    };
  }
  TTempFolder Tmp;
  const std::string Profit = Tmp / "Profit.mod", Deduct = Tmp / "Deduct.mod";
};

TEST_F(CodeRefsTest, IncomeCodesValidAtTheDateOfTheRate) {
  struct TCase {
    const char *Date, *RateField, *Letter, *GroupField;
    TListed Expected;
  } cases[] = {
      {"20100101", "NDFLRUS", "П", "NDFL2DED", {{"2000", "2010"}, {"П-С", "П-"}}},
      // 2010 expired, 2300 valid from June 2010 on.
      {"20110101", "NDFLRUS", "П", "NDFL2DED", {{"2000", "2300"}, {"П-С", "П-С"}}},
      {"20100101", "NDFLNOT", "Б", "", {{"2000", "2010"}, {"Б", "Б"}}},
      {"20100101", "NDFLRUS", "", "NDFL2DED", {{"2000", "2010", "1010"}, {"П-С", "П-", "Д-"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Date) + " " + c.RateField + " " + c.Letter);
    TFormDPro picker(Profit);
    TListed seen;
    User().In("FormDPro").Then([&](QDialog *) {
      seen = Listed(picker.List());
      ClickButton(&picker, "BitBtnCancel");
    });
    EXPECT_FALSE(picker.Execute(c.Date, c.RateField, c.Letter, c.GroupField));
    EXPECT_EQ(seen.Codes, c.Expected.Codes);
    EXPECT_EQ(seen.Attributes, c.Expected.Attributes);
  }
}

TEST_F(CodeRefsTest, DeductionCodesByGroupAndTheSwitches) {
  struct TCase {
    const char *Name, *RateField, *Letter, *GroupField, *Groups, *Switch;
    Strings Before, After;
  } cases[] = {
      {"a line of the whole year",
       "NDFLRUS",
       "П",
       "NDFL2DED",
       "СИ9",
       "CheckBoxStav",
       {"103", "311", "501"},
       {"103", "311", "501", "403"}},
      {"an income of standard deductions",
       "NDFLRUS",
       "П",
       "NDFL2DED",
       "С",
       "CheckBoxAll",
       {"103"},
       {"103", "311", "501", "403"}},
      {"an income without groups",
       "NDFLRUS",
       "П",
       "NDFL2DED",
       "?",
       "CheckBoxStav",
       {},
       {"103", "311", "501", "403"}},
      {"a non-resident", "NDFLNOT", "Б", "", "?", "CheckBoxAll", {}, {"103", "311", "501", "403"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TFormDDed picker(Deduct);
    Strings before, after;
    User().In("FormDDed").Then([&](QDialog *) {
      before = picker.List().Codes;
      ClickButton(&picker, c.Switch);
      after = picker.List().Codes;
      ClickButton(&picker, "BitBtnCancel");
    });
    EXPECT_FALSE(picker.Execute("20100101", c.RateField, c.Letter, c.GroupField, c.Groups));
    EXPECT_EQ(before, c.Before);
    EXPECT_EQ(after, c.After);
  }
  EXPECT_EQ(DeductionGroupsOf("00", "С"), "СИ9");
  EXPECT_EQ(DeductionGroupsOf("03", "С"), "С");
  EXPECT_EQ(DeductionGroupsOf("03", ""), "?");
}

// The code to start on is selected; "Выбор" hands back the row's code. A code not listed
// selects nothing and leaves "Выбор" disabled.
TEST_F(CodeRefsTest, TheChosenCode) {
  for (const auto &[start, shown] :
       {std::pair<const char *, const char *>{"2010", "2010"}, {"2300", ""}, {"", ""}}) {
    SCOPED_TRACE(start);
    TFormDPro picker(Profit);
    picker.Table().ChosenCode = start;
    bool enabled = false;
    User().In("FormDPro").Then([&](QDialog *) {
      enabled = picker.BitBtnOK->isEnabled();
      ClickButton(&picker, enabled ? "BitBtnOK" : "BitBtnCancel");
    });
    EXPECT_EQ(picker.Execute("20100101", "NDFLRUS", "П", "NDFL2DED"), *shown != 0);
    EXPECT_EQ(enabled, *shown != 0);
    if (*shown) {
      EXPECT_EQ(picker.Table().ChosenCode, shown);
    }
  }
}

// Typing opens the quick search on the code column; Enter chooses the row found.
TEST_F(CodeRefsTest, QuickSearchAndEnter) {
  TFormDPro picker(Profit);
  User().In("FormDPro").Then([&](QDialog *) {
    TDProView &l = picker.List();
    QTest::keyClick(l.ListBox, '2');
    QTest::keyClick(l.EditSearch, '0');
    EXPECT_EQ(QtToCp(l.EditSearch->text()), "20");
    EXPECT_EQ(l.Codes[size_t(l.RowSelected())], "2000") << "the first of 2000 and 2010";
    l.EditSearch->setText(QStringLiteral("201"));
    EXPECT_EQ(l.Codes[size_t(l.RowSelected())], "2010");
    l.EditSearch->clear();
    EXPECT_EQ(l.RowSelected(), -1);
    l.EditSearch->setText(QStringLiteral("201"));
    l.SearchClose();
    QTest::keyClick(l.ListBox, Qt::Key_Return);
  });
  EXPECT_TRUE(picker.Execute("20100101", "NDFLRUS", "", "NDFL2DED"));
  EXPECT_EQ(picker.Table().ChosenCode, "2010");
}

// The window opens on the screen's middle, not over the window that opened it; a letter typed
// on its buttons or switches opens the quick search as one typed into the list does.
TEST_F(CodeRefsTest, ThePickerOnTheScreenAndTypingAnywhere) {
  QDialog owner;
  owner.setGeometry(10, 10, 200, 150);
  owner.show();
  TFormDDed picker(Deduct, &owner);
  QPoint at, centre;
  QSize size;
  std::string typed, found;
  bool searching = false;
  User().In("FormDDed").Then([&](QDialog *) {
    at = picker.pos();
    size = picker.size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    centre = {screen.x() + (screen.width() - picker.width()) / 2,
              screen.y() + (screen.height() - picker.height()) / 2};
    TDDedView &l = picker.List();
    picker.CheckBoxAll->setFocus();
    QTest::keyClick(picker.CheckBoxAll, '3');
    searching = l.EditSearch->isVisible();
    typed = QtToCp(l.EditSearch->text());
    found = l.RowSelected() >= 0 ? l.Codes[size_t(l.RowSelected())] : "";
    l.SearchClose();
    ClickButton(&picker, "BitBtnCancel");
  });
  EXPECT_FALSE(picker.Execute("20100101", "NDFLRUS", "П", "NDFL2DED", "СИ9"));
  EXPECT_EQ(size, QSize(540, 360));
  EXPECT_EQ(at, centre);
  EXPECT_TRUE(searching);
  EXPECT_EQ(typed, "3");
  EXPECT_EQ(found, "311");
}

// The name column sorted descending: the search still takes the alphabetically first name.
TEST_F(CodeRefsTest, SearchOfANameSortedDescending) {
  class TNames : public TFormDBF_ {
  public:
    TNames() { ListSet(std::make_unique<TDBF_View>(PanelMain), std::make_unique<TDBF_Use>()); }
  };
  ASSERT_TRUE(
      BookWrite(Tmp / "Names.dbf", {{"1", "Мост"}, {"2", "Мука"}, {"3", "Мир"}, {"4", "Аист"}}));
  TNames picker;
  picker.ListView()->Table->FileNameSet(Tmp / "Names.dbf");
  User().In("FormDBF_").Then([&](QDialog *) {
    TDBF_View &l = *picker.ListView();
    l.HeaderSectionClick(1);                      // ascending to descending
    l.SearchOpen(QtToCp(QString(QChar(0x043C)))); // "м"
    EXPECT_EQ(l.Codes[size_t(l.RowSelected())], "3");
    EXPECT_EQ(l.LineSelected(), 2) << "Мука, Мост, Мир, Аист";
    ClickButton(&picker, "BitBtnCancel");
  });
  EXPECT_EQ(picker.Execute("Названия", "", "", ""), 2);
}

// Cancel while the list loads asks whether to stop the scan; the window stays open.
TEST_F(CodeRefsTest, CancelWhileLoading) {
  TFormDPro picker(Profit);
  bool stopped = false, open = false;
  std::string question;
  User()
      .In("FormDPro")
      .Then([&](QDialog *) {
        picker.ListView()->Loading = true;
        ClickButton(&picker, "BitBtnCancel");
        stopped = picker.Table().Stop;
        open = picker.isVisible();
        picker.ListView()->Loading = false;
        ClickButton(&picker, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(StopAnswered(question));
  EXPECT_FALSE(picker.Execute("20100101", "NDFLRUS", "П", "NDFL2DED"));
  EXPECT_EQ(question, "\rПрервать выполнение операции?\r");
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(open);
}

// The first load runs with the window on the screen: "Отмена" pressed during it asks, and
// "Прервать" keeps the rows read so far with the window open.
TEST_F(CodeRefsTest, TheOpeningLoadStopped) {
  TFormDPro picker(Profit);
  bool shownWhileLoading = false;
  int rowsKept = -1;
  std::string question;
  // Pressed at the first pending messages of the scan, after its first record.
  QTimer::singleShot(0, &picker, [&] {
    shownWhileLoading = picker.isVisible() && picker.ListView()->Loading;
    ClickButton(&picker, "BitBtnCancel");
  });
  User()
      .In("FormDPro")
      .Then([&](QDialog *) {
        rowsKept = int(picker.ListView()->Codes.size());
        ClickButton(&picker, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(StopAnswered(question));
  EXPECT_FALSE(picker.Execute("20100101", "NDFLRUS", "", "NDFL2DED"));
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_EQ(question, "\rПрервать выполнение операции?\r");
  EXPECT_EQ(rowsKept, 1) << "the scan stops after the record in hand";
}

// The book rewritten while the picker is open: the list reloads keeping the chosen row, and
// selects nothing once the row is gone.
TEST_F(CodeRefsTest, ReloadWhenTheFileChanges) {
  TFormDPro picker(Profit);
  picker.Table().ChosenCode = "2010";
  Strings reloaded, gone;
  std::string kept;
  User().In("FormDPro").Then([&](QDialog *) {
    TDProView &l = picker.List();
    ASSERT_TRUE(BookWrite(Profit, {{"2010", "Договоры", "", "", "П", "Б", ""},
                                   {"2001", "Премия", "", "", "П", "Б", "С"},
                                   {"2000", "Заработная плата", "", "", "П", "Б", "С"}}));
    OsFileTimeSet(Profit, OsFileTimeGet(Profit) + 5000);
    l.TimerTick();
    reloaded = l.Codes;
    kept = l.Codes[size_t(l.RowSelected())];
    ASSERT_TRUE(BookWrite(Profit, {{"2000", "Заработная плата", "", "", "П", "Б", "С"}}));
    OsFileTimeSet(Profit, OsFileTimeGet(Profit) + 10000);
    l.TimerTick();
    gone = l.Codes;
    EXPECT_EQ(l.RowSelected(), -1);
    EXPECT_FALSE(picker.BitBtnOK->isEnabled());
    ClickButton(&picker, "BitBtnCancel");
  });
  EXPECT_FALSE(picker.Execute("20100101", "NDFLRUS", "П", "NDFL2DED"));
  EXPECT_EQ(reloaded, (Strings{"2010", "2001", "2000"}));
  EXPECT_EQ(kept, "2010");
  EXPECT_EQ(gone, (Strings{"2000"}));
}

// The books of a certificate by the person's residency, and their pickers opened on the code.
TEST_F(CodeRefsTest, CodeBooksOfTheResidency) {
  const TDbfCodes resident(Profit, Deduct, "20100101", true),
      other(Profit, Deduct, "20100101", false);
  struct TCase {
    const char *Code;
    std::string Tax, Reduction, OtherTax, OtherReduction, Name;
  } incomes[] = {
      {"2000", "П", "С", "Б", "С", "Заработная плата"},
      {"1010", "Д", "", "Д", "", "Дивиденды"},
      {"1530", "", "", "", "", ""}, // expired before 2010
      {"9999", "", "", "", "", ""},
  };
  for (const TCase &c : incomes) {
    SCOPED_TRACE(c.Code);
    EXPECT_EQ(resident.IncomeTax(c.Code), c.Tax);
    EXPECT_EQ(resident.IncomeReduction(c.Code), c.Reduction);
    EXPECT_EQ(other.IncomeTax(c.Code), c.OtherTax);
    EXPECT_EQ(other.IncomeReduction(c.Code), c.OtherReduction);
    EXPECT_EQ(resident.IncomeName(c.Code), c.Name);
  }
  EXPECT_EQ(resident.DeductionTax("311"), "П");
  EXPECT_EQ(resident.DeductionReduction("311"), "И");
  EXPECT_EQ(resident.DeductionName("103"), "Стандартный");
  EXPECT_EQ(resident.DeductionReduction("999"), "");

  Strings listed;
  User()
      .In("FormDPro")
      .Then([&](QDialog *d) {
        auto &l = static_cast<TFormDPro *>(d)->List();
        listed = l.Codes;
        l.RowSelect(l.RowOfCode("1010"));
        ClickButton(d, "BitBtnOK");
      })
      .In("FormDDed")
      .Then([&](QDialog *d) {
        auto &l = static_cast<TFormDDed *>(d)->List();
        EXPECT_EQ(l.Codes, (Strings{"103", "311"}));
        EXPECT_EQ(l.Codes[size_t(l.RowSelected())], "311") << "opened on the code";
        ClickButton(d, "BitBtnCancel");
      });
  std::string code = "2000";
  EXPECT_TRUE(resident.IncomeChoose("", "Д", code));
  EXPECT_EQ(listed, (Strings{"1010"}));
  EXPECT_EQ(code, "1010");
  code = "311";
  EXPECT_FALSE(resident.DeductionChoose("", "П", "СИ", code));
  EXPECT_EQ(code, "311");
}

} // namespace
} // namespace ndfl2
