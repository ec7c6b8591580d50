// The SZV-6-3 lists under the scripted user: the pack list takes a pack's counts and sums from
// its person list, splits a pack by 200 and copies one onto a number without a person file;
// the person list checks the pack before its file, removes cards without sums, renumbers in
// the order shown and writes the XML file of a corrective civil-law pack.
#include "forms/pfr-records/PersRecords63_11a/Adv64.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr-records/PersRecords63_11a/Plugin63.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <QLabel>

#include <map>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::PersonCardsWrite;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

class ListsTest : public pfrlegacy::test::WindowTest {
protected:
  TWindowEdition Edition;
  std::unique_ptr<TFormKard> Window;

  void SetUp() override {
    Edition.Values.ReportYearSet("2012");
    Edition.Values.ReportPeriodSet("12");
    Edition.Values.PackNumberBase = "3";
    Edition.BooksLoad(true);
    Window = std::make_unique<TFormKard>(Edition);
    Window->View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  }
  pfrlegacy::TKardUse &Kard() { return *Window->View->Use; }
  std::string Pack(const std::string &Number, const std::string &Svd = "исходные") {
    std::string code;
    EXPECT_TRUE(PackCardAdd(Kard(), code, {"2012", "0", Svd, FormName, "НР", Number}));
    return code;
  }
  std::string Value(const std::string &Code, const char *Key) {
    std::string v;
    Kard().CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  std::string File(const std::string &Number) { return Edition.PathJob() + Number + "Spis.LXB"; }
  void Cards(const std::string &Number, const std::vector<TCardItems> &C) {
    TSpisUse use;
    use.FileNameSet(File(Number));
    PersonCardsWrite(use, C);
  }
  // N cards of 100.00 each, 60.00 of it taxable.
  void Cards(const std::string &Number, int N) {
    std::vector<TCardItems> cards;
    for (int i = 1; i <= N; ++i)
      cards.push_back(
          {{"ТБН", StrOfInt(i)}, {"ФАМ", "Ф" + StrOfInt(i)}, {"Сум", "100.00"}, {"Соб", "60.00"}});
    Cards(Number, cards);
  }
  int CardCount(const std::string &Number) {
    TSpisUse use;
    use.FileNameSet(File(Number));
    return use.CardCountGet();
  }
  std::string CodeOf(const std::string &Number) {
    std::string code;
    Kard().CodeOfValueDefFind(0, "ПАЧ", Number, "", code);
    return code;
  }
  // Runs the pack list: Script with the window, after the pack of Code was selected.
  void Run(const std::string &Code, const std::function<void(TFormKard &)> &Script) {
    User().In("FormKard").Then([this, Code, Script](QDialog *d) {
      auto &w = *static_cast<TFormKard *>(d);
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, Code));
      w.View->SelectionUpdate();
      Script(w);
      ClickButton(d, "BitBtnCancel");
    });
  }
  void Lists(int N) {
    for (int i = 0; i < N; ++i)
      User().In("FormSpis").Wait();
  }
  void Box(const char *Caption, int Result) {
    User().In(Caption).Then([this, Result](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(Result);
    });
  }
  std::vector<std::string> Boxes;
};

// The pack list opens at the screen's size, its tool bar's leave and choose named as its menu's.
TEST_F(ListsTest, TheListOpensWholeWithItsToolBarNamedAsItsMenu) {
  const std::string code = Pack("00001");
  ASSERT_TRUE(Kard().BaseControl(true, true, true));
  std::map<std::string, std::string> seen;
  Run(code, [&seen](TFormKard &w) {
    seen["cancel"] = QtToCp(w.CmdCancel.Tool->text());
    seen["ok"] = QtToCp(w.CmdOK.Tool->text());
    seen["whole"] = w.isMaximized() ? "1" : "0";
    for (QLabel *l : w.findChildren<QLabel *>())
      if (l->isVisible() && l->width() < l->sizeHint().width())
        seen["cut"] += QtToCp(l->text()) + ";";
    // The period of the pack: its group shows the ticked box "год" and the year alone.
    seen["period"] = QtToCp(w.GroupBoxPeriod->title()) + "|";
    for (QCheckBox *b : w.GroupBoxPeriod->findChildren<QCheckBox *>())
      if (b->isVisible())
        seen["period"] += QtToCp(b->text()) + (b->isChecked() ? "+" : "-") + "|";
    seen["period"] += TextOf(w.EditYear) + (w.GroupBoxPeriod->isEnabled() ? "" : "|disabled");
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(seen["cancel"], "Выход");
  EXPECT_EQ(seen["ok"], "Работа с пачкой");
  EXPECT_EQ(seen["whole"], "1");
  EXPECT_EQ(seen["cut"], "");
  EXPECT_EQ(seen["period"], " Исходные сведения за период |год+|2012|disabled");
}

// An empty pack list: "Выход" leaves the report, and the period group already shows the
// report's yearly period, its box "год" ticked.
TEST_F(ListsTest, AnEmptyListShowsTheReportsYearAndLeavesTheReport) {
  ASSERT_TRUE(Kard().BaseControl(true, true, true));
  std::string hint, period;
  Run("", [&](TFormKard &w) {
    hint = QtToCp(w.BitBtnCancel->toolTip());
    period = QtToCp(w.GroupBoxPeriod->title()) + "|";
    for (QCheckBox *b : w.GroupBoxPeriod->findChildren<QCheckBox *>())
      if (b->isVisible())
        period += QtToCp(b->text()) + (b->isChecked() ? "+" : "-") + "|";
    period += TextOf(w.EditYear);
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  EXPECT_EQ(hint, "Выход из отчета");
  EXPECT_EQ(period, " Исходные сведения за период |год+|2012");
}

TEST_F(ListsTest, TheRecountTakesEachPacksTotalsFromItsPersonList) {
  const std::string a = Pack("00001"), b = Pack("00002");
  Cards("00001", {{{"ТБН", "1"}, {"Сум", "100.10"}, {"Соб", "50"}},
                  {{"ТБН", "2"}, {"Сум", "0.05"}, {"Соб", "0.05"}}});
  Cards("00002", 1);
  ASSERT_TRUE(Kard().CardValueUpdate(0, b, "КОЛ", "7")); // stale
  // "Обновить информацию по пачкам" found by the name the system gives the menu item.
  Run(a, [](TFormKard &w) {
    auto *update = w.findChild<QAction *>(QStringLiteral("MenuServUpdate"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(QtToCp(update->text()), "Обновить информацию по пачкам");
    update->trigger();
  });
  Lists(2);
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  const std::pair<const char *, const char *> expected[] = {
      {"КОЛ", "2"}, {"Сум", "100.15"}, {"Соб", "50.05"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(Value(a, key), value) << key;
  EXPECT_EQ(Value(b, "КОЛ"), "1");
  EXPECT_EQ(Value(b, "Соб"), "60.00");
  EXPECT_EQ(Edition.Values.PackNumberMax, "3");
}

// Without the periods module the person list is not shown: its message, and the pack card keeps
// the counts it had.
TEST_F(ListsTest, WithoutThePeriodsModuleThePackKeepsItsCounts) {
  const std::string a = Pack("00001");
  Cards("00001", 2);
  ASSERT_TRUE(Kard().CardValueUpdate(0, a, "КОЛ", "7"));
  Edition.Head.PathSysDll = Edition.PathJob() + "none/";
  Edition.Head.PathApplication = Edition.PathJob() + "none/Tolm/";
  Run(a, [this](TFormKard &w) {
    Box("Внимание!", mrCancel);
    w.MenuServUpdate->trigger();
  });
  EXPECT_FALSE(Window->ExecuteChoose(true, true, true));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].find("ServicePeriods08a.dll"), std::string::npos) << Boxes[0];
  EXPECT_EQ(Value(a, "КОЛ"), "7");
  EXPECT_EQ(Value(a, "Сум"), "<none>");
}

TEST_F(ListsTest, APackOf450SplitsInto200And200And50) {
  const std::string code = Pack("00001", "корректирующие");
  Cards("00001", 450);
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "450"));
  bool splitOn = false;
  Run(code, [&](TFormKard &w) {
    splitOn = w.BitBtnSplit200->isEnabled();
    ClickButton(&w, "BitBtnSplit");
  });
  Lists(3); // the recount after the split
  TTempFolder logs;
  const std::string log = logs / "";
  LogFileDefine(log, "PersRecords63_11a: ", 0, 20);
  LogFileEnable();
  Window->ExecuteChoose(true, true, true);
  LogFileDisable();
  EXPECT_TRUE(splitOn);
  // Each new pack is logged as it is made.
  std::string text;
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  const size_t fourth = text.find("(0)  Пачка (00004) создана\r");
  EXPECT_NE(fourth, std::string::npos) << text;
  EXPECT_NE(text.find("(0)  Пачка (00005) создана\r", fourth), std::string::npos) << text;
  EXPECT_EQ(CardCount("00001"), 200);
  EXPECT_EQ(CardCount("00004"), 200);
  EXPECT_EQ(CardCount("00005"), 50);
  EXPECT_EQ(Value(code, "КОЛ"), "200");
  const std::string last = CodeOf("00005");
  ASSERT_FALSE(last.empty());
  const std::pair<const char *, const char *> made[] = {
      {"КОЛ", "50"},      {"Сум", "5000.00"}, {"СВД", "корректирующие"},
      {"ФРМ", "СЗВ-6-3"}, {"ДГВ", "0"},       {"ГОД", "2012"},
      {"КАТ", "НР"}};
  for (const auto &[key, value] : made)
    EXPECT_EQ(Value(last, key), value) << key;
  EXPECT_EQ(Edition.Values.PackNumberMax, "5");
}

// A person file left over at the next number stays as it is: the split's new pack takes the
// number after it.
TEST_F(ListsTest, TheSplitPassesANumberWhosePersonFileIsLeftOver) {
  const std::string code = Pack("00001");
  Cards("00001", 201);
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "201"));
  FileBytesWrite(File("00004"), "left over");
  Run(code, [&](TFormKard &w) { ClickButton(&w, "BitBtnSplit"); });
  Lists(2);
  Window->ExecuteChoose(true, true, true);
  EXPECT_EQ(FileBytes(File("00004")), "left over");
  EXPECT_EQ(CodeOf("00004"), "");
  EXPECT_EQ(CardCount("00005"), 1);
  EXPECT_EQ(CardCount("00001"), 200);
}

TEST_F(ListsTest, AStaleCountIsNoReasonToSplit) {
  const std::string code = Pack("00001");
  Cards("00001", 150);
  ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "201"));
  Run(code, [&](TFormKard &w) { ClickButton(&w, "BitBtnSplit"); });
  Box("Сообщение", mrOK);
  Lists(1);
  Window->ExecuteChoose(true, true, true);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0], "\rДокументов в пачке не больше 200\rРазделять ее не нужно!\r");
  EXPECT_EQ(Value(code, "КОЛ"), "150");
  EXPECT_EQ(Kard().CardCountGet(), 1);
}

// The copy goes to the next number; a person file left over at the next number is never
// replaced: the copy names it and makes nothing.
TEST_F(ListsTest, ACopyTakesTheNextNumberAndNeverALeftOverPersonFile) {
  const std::string code = Pack("00001");
  Cards("00001", 2);
  Run(code, [&](TFormKard &w) {
    ClickButton(&w, "BitBtnCopy");
    FileBytesWrite(File("00005"), "left over");
    ClickButton(&w, "BitBtnCopy");
  });
  Box("Внимание", mrOK); // "Выполнить"
  Box("Сообщение", mrOK);
  Lists(2);
  Box("Внимание", mrOK); // "Выполнить"
  Box("Внимание", mrCancel);
  Lists(2);
  Window->ExecuteChoose(true, true, true);
  ASSERT_EQ(Boxes.size(), 4u);
  // The question on one line, as the SZV-6-3 list asks it.
  EXPECT_EQ(Boxes[0], "\rВыполнить копирование пачки (00001) в новую пачку?\r");
  EXPECT_EQ(Boxes[1], "\rКопирование в пачку \"00004\" выполнено.\r");
  EXPECT_EQ(CardCount("00004"), 2);
  EXPECT_EQ(Value(CodeOf("00004"), "КОЛ"), "2");
  EXPECT_EQ(
      Boxes[3],
      "\rФайл сведений пачки 00005 уже существует:\r\"00005Spis.LXB\"\r\rКопирование отменено.\r");
  EXPECT_EQ(FileBytes(File("00005")), "left over");
  EXPECT_EQ(CodeOf("00005"), "");
}

// Of the two hidden counts only "кор." sorts: a click on the head of "исх." leaves the list as
// it stands.
TEST_F(ListsTest, OnlyTheCorrectiveCountOfTheHiddenPairSorts) {
  const std::string code = Pack("00001");
  Pack("00002", "корректирующие");
  std::vector<TLxSortOrder> seen;
  Run(code, [&](TFormKard &w) {
    for (int col : {4, 5}) {
      w.View->HeaderSectionClick(col);
      seen.push_back(w.View->ColumnGet(col)->SortOrder);
      w.View->HeaderSectionClick(col);
      seen.push_back(w.View->ColumnGet(col)->SortOrder);
    }
  });
  Window->ExecuteChoose(true, true, true);
  EXPECT_EQ(seen, (std::vector<TLxSortOrder>{TLxSortOrder::None, TLxSortOrder::None,
                                             TLxSortOrder::Ascending, TLxSortOrder::Ascending}));
}

// The list opens sorted by category and pack number only; "кор." sorts ascending on a click of
// its head (it was a second key from the opening, putting an initial pack before a corrective
// one of a lower number).
TEST_F(ListsTest, TheCorrectiveCountSortsOnAClickOnly) {
  const std::string code = Pack("00001", "корректирующие");
  Pack("00002");
  std::string sorted;
  std::vector<std::string> orders;
  Run(code, [&](TFormKard &w) {
    const auto order = [&w] {
      std::string packs;
      for (int line = 0; line < 2; ++line)
        packs += w.View->Cell(Kard63ColPack, w.View->RowOfLine(line)) + " ";
      return packs;
    };
    for (int col = 0; col <= Kard63ColPack + 1; ++col)
      if (w.View->ColumnGet(col)->SortOrder != TLxSortOrder::None)
        sorted += StrOfInt(col) + " ";
    orders.push_back(order());
    w.View->HeaderSectionClick(Kard63ColCorrective);
    orders.push_back(order());
  });
  Window->ExecuteChoose(true, true, true);
  EXPECT_EQ(sorted, "2 10 ");
  EXPECT_EQ(orders, (std::vector<std::string>{"00001 00002 ", "00002 00001 "}));
}

class SpisListTest : public pfrlegacy::test::WindowTest {
protected:
  TWindowEdition Edition;
  TSpisUse Use;

  SpisListTest() {
    Edition.Values.ReportYearSet("2012");
    Edition.Values.ReportRegNumber = "087-001-000123";
    Edition.XmlProgram = "ТОЛМ: PERSRECORDS63_11A";
    Edition.XmlVersion = "2013.03.29";
    Use.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
    Use.PackCategory = "НР";
    Use.PackYear = "2012";
    Use.PeriodBegin = "20120101";
  }
  // The list of the cards, Script acting in it.
  void Run(const std::vector<TCardItems> &Cards, const std::function<void(TFormSpis &)> &Script) {
    PersonCardsWrite(Use, Cards);
    TFormSpis list(Edition, Use);
    list.PackNumber = "00007";
    list.InfoKind = Use.PackKind == 1 ? "корректирующие" : "исходные";
    User().In("FormSpis").Then([Script](QDialog *d) {
      Script(*static_cast<TFormSpis *>(d));
      ClickButton(d, "BitBtnCancel");
    });
    list.ExecuteEdit(true, true, true);
  }
  std::vector<std::string> Field(const char *Key) {
    std::vector<std::string> values;
    TLxBase base;
    base.FileNameSet(Use.FileName());
    if (base.BaseOpen()) {
      for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
        if (base.View())
          values.push_back(base.FieldGet(Key, "<none>"));
      base.BaseClose();
    }
    return values;
  }
  std::vector<std::string> Boxes;
  void Box(const char *Caption, int Result) {
    User().In(Caption).Then([this, Result](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(Result);
    });
  }
};

// "Выход" of the person list ends the work with the pack, as its hint says; every hint of
// the list's buttons and of the start number shows in the tool tip and on the status line.
TEST_F(SpisListTest, ItsExitEndsTheWorkWithThePack) {
  const std::map<std::string, std::string> hints = {
      {"BitBtnCancel", "Завершить работу с пачкой"},
      {"BitBtnZap", "Удалить нулевые записи без стажа"},
      {"EditRenum", "Начальный номер карточек при перенумерации"},
      {"BitBtnRenum", "Перенумерация карточек во всем списке"},
      {"BButtonRTF", "Формирование, просмотр и печать документа"},
      {"BitBtnXml", "Формирование и запись файла на магнитный носитель (формат 7.0)"},
  };
  std::map<std::string, std::pair<std::string, std::string>> seen;
  Run({{{"ТБН", "1"}, {"ФАМ", "А"}}}, [&](TFormSpis &w) {
    for (const auto &[name, hint] : hints)
      if (auto *c = w.findChild<QWidget *>(QString::fromLatin1(name.c_str())))
        seen[name] = {QtToCp(c->toolTip()), QtToCp(c->statusTip())};
  });
  for (const auto &[name, hint] : hints) {
    EXPECT_EQ(seen[name].first, hint) << name;
    EXPECT_EQ(seen[name].second, hint) << name;
  }
}

// The person list's tool bar reads as the pack list's: "Выход", "Да", then the card commands.
TEST_F(SpisListTest, TheToolBarReadsAsThePackLists) {
  std::vector<std::string> tools;
  Run({{{"ТБН", "1"}, {"ФАМ", "А"}}}, [&](TFormSpis &w) {
    for (QAction *a : {w.CmdCancel.Tool, w.CmdOK.Tool, w.CmdAdd.Tool, w.CmdEdit.Tool, w.CmdDel.Tool,
                       w.CmdUnlock.Tool})
      tools.push_back(QtToCp(a->iconText()));
  });
  EXPECT_EQ(tools,
            (std::vector<std::string>{"Выход", "Да", "Добавить карточку", "Исправить карточку",
                                      "Удалить карточку", "Разблокировать карточку"}));
}

// A click on a head sorts by that column: "N" toggles between ascending and unsorted, the
// names, the insurance number and the two sums stay ascending at every click.
TEST_F(SpisListTest, OnlyTheNumbersHeadTogglesItsSortOff) {
  const struct {
    int Col;
    TLxSortOrder First, Second;
  } heads[] = {
      {Spis63ColNumber, TLxSortOrder::None, TLxSortOrder::Ascending},
      {Spis63ColSurname, TLxSortOrder::Ascending, TLxSortOrder::Ascending},
      {Spis63ColSnils, TLxSortOrder::Ascending, TLxSortOrder::Ascending},
      {Spis63ColSum, TLxSortOrder::Ascending, TLxSortOrder::Ascending},
      {Spis63ColTaxable, TLxSortOrder::Ascending, TLxSortOrder::Ascending},
  };
  std::vector<std::pair<TLxSortOrder, TLxSortOrder>> seen;
  Run({{{"ТБН", "1"}, {"ФАМ", "Б"}, {"Сум", "5.00"}},
       {{"ТБН", "2"}, {"ФАМ", "А"}, {"Сум", "3.00"}}},
      [&](TFormSpis &w) {
        for (const auto &h : heads) {
          w.View->HeaderSectionClick(h.Col);
          const TLxSortOrder first = w.View->ColumnGet(h.Col)->SortOrder;
          w.View->HeaderSectionClick(h.Col);
          seen.emplace_back(first, w.View->ColumnGet(h.Col)->SortOrder);
        }
      });
  ASSERT_EQ(seen.size(), std::size(heads));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(heads[i].Col);
    EXPECT_EQ(seen[i].first, heads[i].First);
    EXPECT_EQ(seen[i].second, heads[i].Second);
  }
}

TEST_F(SpisListTest, EmptyInsuranceNumbersAreDuplicatesAndStopTheFile) {
  Run({{{"ТБН", "1"}, {"ФАМ", "А"}}, {{"ТБН", "2"}, {"ФАМ", "Б"}}}, [&](TFormSpis &w) {
    Box("Внимание!", mrCancel); // "Остановить"
    ClickButton(&w, "BitBtnXml");
  });
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].find("Обнаружено совпадение страховых номеров!"), std::string::npos)
      << Boxes[0];
}

TEST_F(SpisListTest, ClearingKeepsACardWithAnySumAndRenumberingFollowsTheList) {
  Run({{{"ТБН", "3"}, {"ФАМ", "Б"}, {"у05", "0.01"}},
       {{"ТБН", "1"}, {"ФАМ", "В"}, {"У01", "0.00"}, {"Сум", "0"}},
       {{"ТБН", "2"}, {"ФАМ", "А"}, {"Соб", "1.00"}},
       {{"ТБН", "4"}, {"ФАМ", "Г"}, {"У12", "5"}}},
      [&](TFormSpis &w) {
        Box("Внимание", mrOK);
        ClickButton(&w, "BitBtnZap");
        w.View->ChangesCheck();
        TextSet(w.EditRenum, "10");
        Box("Внимание", mrOK);
        Box("Сообщение", mrOK);
        ClickButton(&w, "BitBtnRenum");
      });
  EXPECT_EQ(Field("ФАМ"), (std::vector<std::string>{"Б", "А", "Г"}));
  // Shown by number: А (2), Б (3), Г (4).
  EXPECT_EQ(Field("ТБН"), (std::vector<std::string>{"11", "10", "12"}));
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[1], "\rВыполнить перенумерацию карточек с номера \"10\"?\r");
}

TEST_F(SpisListTest, ACorrectiveCivilLawPackWritesItsYearAndContract) {
  Use.PackKind = 1;
  Use.PackYear = "2011";
  Use.PackContract = "1";
  std::vector<std::string> lines;
  Run({{{"ТБН", "1"},
        {"ФАМ", "ИВАНОВ"},
        {"СРН", "112-233-445 95"},
        {"У03", "10.00"},
        {"у03", "10.00"},
        {"Сум", "10.00"},
        {"Соб", "10.00"}}},
      [&](TFormSpis &w) {
        User().In("SpisXml").Then([&](QDialog *d) {
          ASSERT_TRUE(EFFileBuiltWait(d));
          lines = static_cast<pfrlegacy::TSzv63Xml *>(d)->Lines;
          ClickButton(d, "BitBtnCancel");
        });
        ClickButton(&w, "BitBtnXml");
      });
  const auto has = [&lines](const std::string &Text) {
    for (const std::string &l : lines)
      if (l.find(Text) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(has("<ТипДоговора>ГРАЖДАНСКО-ПРАВОВОЙ</ТипДоговора>"));
  EXPECT_TRUE(has("<ОтчетныйГод>2011</ОтчетныйГод>"));
  EXPECT_TRUE(has("<ТипСведений>КОРРЕКТИРУЮЩАЯ</ТипСведений>"));
  EXPECT_TRUE(has("<Месяц>3</Месяц>"));
}

// The pack's file as the fund gets it, saved under its prescribed name: the golden file holds
// a person with March only (one month block and the total) and one without sums (no block),
// the name with "&" as the entity, names in capitals. A registration number holding a
// separator writes nothing.
TEST_F(SpisListTest, ThePacksFileIsWrittenAsTheFundReadsIt) {
  Edition.XmlProgram = Plugin63().XmlProgram;
  Edition.XmlVersion = Plugin63().XmlVersion;
  Edition.Values.ReportINN = "7701234567";
  Edition.Values.ReportKPP = "770101001";
  Edition.Values.ReportFirmName = "ООО \"Ромашка & сыновья\"";
  Edition.Values.ReportNameShort = "Ромашка";
  Edition.Values.ReportForma = "ооо";
  Edition.Values.ReportDateSet("20130115");
  const std::string name = "PFR-700-Y-2012-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";
  const std::vector<TCardItems> cards = {
      {{"ТБН", "1"},
       {"ФАМ", "Иванов"},
       {"ИМЯ", "Иван"},
       {"ОТЧ", "Иванович"},
       {"СРН", "112-233-445 95"},
       {"У03", "1234.5"},
       {"у03", "1000"},
       {"Сум", "1234.5"},
       {"Соб", "1000"}},
      {{"ТБН", "2"}, {"ФАМ", "ПЕТРОВ"}, {"ИМЯ", "ПЕТР"}, {"ОТЧ", ""}, {"СРН", "112-233-446 96"}}};
  const std::string folder = Edition.PathJob() + "out/";
  ASSERT_TRUE(OsFolderCreate(folder));
  std::vector<std::string> boxes;
  // The file built and saved into the folder; the box after the save answered.
  const auto save = [&](TFormSpis &w, const char *Box) {
    User().In("SpisXml").Then([&, Box](QDialog *d) {
      ASSERT_TRUE(EFFileBuiltWait(d));
      User().In("SaveDialog1").Then([&](QDialog *f) {
        auto *dialog = static_cast<QFileDialog *>(f);
        dialog->setDirectory(CpToQt(folder));
        dialog->selectFile(dialog->selectedFiles().value(0));
        f->accept();
      });
      User().In(Box).Then([&](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrOK);
      });
      ClickButton(d, "BitBtnSave");
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(&w, "BitBtnXml");
  };
  Run(cards, [&](TFormSpis &w) {
    save(w, "Сообщение");
    EXPECT_EQ(
        FileBytes(folder + name),
        FileBytes(SourceFolder() + "/forms/pfr-records/PersRecords63_11a/tests/data/" + name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", folder + name}, out), 0) << out;
    Edition.Values.ReportRegNumber = "087/001-000123";
    save(w, "Внимание!");
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("Файл не может быть записан."), std::string::npos) << boxes[1];
  EXPECT_EQ(OsFolderList(folder, true, true), std::vector<std::string>{name});
}

// The inventory of a pack: the list's figures and the user's fields saved into the pack card,
// nothing on cancel; the year of an initial pack is the report's whatever the card says.
TEST_F(ListsTest, TheInventorySavesIntoThePackCard) {
  const std::string initial = Pack("00001"), corrective = Pack("00002", "корректирующие");
  for (const std::string &code : {initial, corrective}) {
    ASSERT_TRUE(Kard().CardValueUpdate(0, code, "ГОД", "2011"));
    ASSERT_TRUE(Kard().CardValueUpdate(0, code, "КОЛ", "9"));
  }
  ASSERT_TRUE(Kard().BaseControl(true, true, true));
  std::map<std::string, std::string> seen;
  for (const auto &[code, answer] : {std::pair{initial, mrOK}, {corrective, mrCancel}}) {
    User().In("FormAdv64").Then([&, code, answer](QDialog *d) {
      auto &f = *static_cast<TFormAdv64 *>(d);
      seen[code + " year"] = TextOf(f.EditYear);
      seen[code + " count"] = TextOf(f.EditKol);
      // The documents' table: its two heads over the names and the counts.
      for (const char *name : {"LabelDocHead", "LabelKolHead"})
        if (auto *l = f.findChild<QLabel *>(QString::fromLatin1(name)))
          seen[name] = QtToCp(l->text());
      // The pack's number, contract and year stand on a panel the user cannot enter; the
      // other header boxes and the count are read-only boxes.
      for (QWidget *w : std::initializer_list<QWidget *>{f.EditPach, f.ComboBoxDg, f.EditYear,
                                                         f.EditKt, f.EditFr, f.EditSv, f.EditKol})
        seen[QtToCp(w->objectName()) + " enabled"] = w->isEnabled() ? "yes" : "no";
      TypeInto(d, "EditPrim", "без замечаний");
      TypeInto(d, "EditDocKol", "02");
      EditExitRun(f.EditDocKol);
      ClickButton(d, answer == mrOK ? "BitBtnOK" : "BitBtnCancel");
    });
    TFormAdv64 adv(Edition, code, "3", "300.00", "180.00");
    EXPECT_EQ(adv.Execute(), answer == mrOK);
  }
  EXPECT_EQ(seen["LabelDocHead"], "Наименование входящих документов");
  EXPECT_EQ(seen["LabelKolHead"], "Количество документов в пачке");
  EXPECT_EQ(seen[initial + " year"], "2012");
  EXPECT_EQ(seen[corrective + " year"], "2011");
  EXPECT_EQ(seen[initial + " count"], "3");
  for (const char *name : {"EditPach", "ComboBoxDg", "EditYear"})
    EXPECT_EQ(seen[std::string(name) + " enabled"], "no") << name;
  for (const char *name : {"EditKt", "EditFr", "EditSv", "EditKol"})
    EXPECT_EQ(seen[std::string(name) + " enabled"], "yes") << name;
  const std::pair<const char *, const char *> saved[] = {
      {"Прим", "без замечаний"}, {"Ик", "2"},      {"КОЛ", "3"},   {"Сум", "300.00"},
      {"Соб", "180.00"},         {"Ид", "<none>"}, {"ГОД", "2011"}};
  for (const auto &[key, value] : saved)
    EXPECT_EQ(Value(initial, key), value) << key;
  EXPECT_EQ(Value(corrective, "Прим"), "<none>");
  EXPECT_EQ(Value(corrective, "КОЛ"), "9");
}

// "Открыть папку" only in the special mode: the person file copied where the user saves it,
// refused onto itself, and never over another file.
TEST_F(ListsTest, ThePersonFileIsCopiedWhereTheUserSavesItInTheSpecialModeOnly) {
  const std::string code = Pack("00001");
  Cards("00001", 2);
  const std::string elsewhere = Edition.PathJob() + "elsewhere/";
  ASSERT_TRUE(OsFolderCreate(elsewhere));
  FileBytesWrite(elsewhere + "taken.LXB", "someone's");
  const struct {
    std::string Target, Box;
  } cases[] = {
      {elsewhere + "copy.LXB", "\rКопирование файла \"" + elsewhere + "copy.LXB\" выполнено.\r"},
      {File("00001"), "\rФайл нельзя скопировать сам в себя!\r"},
      {elsewhere + "taken.LXB",
       "\rКопирование файла \"" + elsewhere + "taken.LXB\" НЕ выполнено.\r"},
  };
  bool offBefore = true;
  std::vector<std::string> proposed;
  Run(code, [&](TFormKard &w) {
    offBefore = !w.BitBtnOpen->isEnabled();
    w.MenuServSpec->setChecked(true);
    for (const auto &c : cases) {
      ASSERT_TRUE(w.BitBtnOpen->isEnabled());
      User().In("SaveDialog1").Then([&, Target = c.Target](QDialog *d) {
        auto *dialog = static_cast<QFileDialog *>(d);
        proposed.push_back(QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1)));
        dialog->selectFile(CpToQt(OsNativePath(Target)));
        d->accept();
      });
      Box("Сообщение", mrOK);
      ClickButton(&w, "BitBtnOpen");
    }
    w.MenuServSpec->setChecked(false);
    EXPECT_FALSE(w.BitBtnOpen->isEnabled());
  });
  Window->ExecuteChoose(true, true, true);
  EXPECT_TRUE(offBefore);
  ASSERT_EQ(Boxes.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Boxes[i], cases[i].Box) << i;
  ASSERT_FALSE(proposed.empty());
  EXPECT_EQ(proposed[0], "00001Spis.LXB");
  EXPECT_EQ(FileBytes(elsewhere + "copy.LXB"), FileBytes(File("00001")));
  EXPECT_EQ(FileBytes(elsewhere + "taken.LXB"), "someone's");
}

// Saving a pack aside twice: the second save asks before it replaces the saved pack, keeps it
// on "Отменить" and replaces all three files on "Заменить".
TEST_F(ListsTest, SavingAPackAsideTwiceAsksBeforeReplacing) {
  const std::string code = Pack("00002");
  Cards("00002", 1);
  FileBytesWrite(Edition.PathJob() + "Rekv.LXB", "first");
  const std::string saved = pfrlegacy::PackSaveFolder(Edition);
  ASSERT_FALSE(saved.empty());
  Run(code, [&](TFormKard &w) {
    Box("Сообщение", mrOK);
    ClickButton(&w, "BitBtnSave");
    FileBytesWrite(Edition.PathJob() + "Rekv.LXB", "second");
    Box("Внимание", mrCancel); // "Отменить"
    Box("Сообщение", mrOK);
    ClickButton(&w, "BitBtnSave");
    EXPECT_EQ(FileBytes(saved + "00002Rekv.LXB"), "first");
    Box("Внимание", mrOK); // "Заменить"
    Box("Сообщение", mrOK);
    ClickButton(&w, "BitBtnSave");
  });
  Window->ExecuteChoose(true, true, true);
  ASSERT_EQ(Boxes.size(), 5u);
  EXPECT_EQ(Boxes[0], "\rСохранение пачки выполнено!\r");
  EXPECT_NE(Boxes[1].find("уже сохранена пачка 00002!"), std::string::npos) << Boxes[1];
  EXPECT_EQ(Boxes[2], "\rСохранение пачки НЕ выполнено!\r");
  EXPECT_EQ(Boxes[4], "\rСохранение пачки выполнено!\r");
  EXPECT_EQ(FileBytes(saved + "00002Rekv.LXB"), "second");
  EXPECT_EQ(FileBytes(saved + "00002Spis.LXB"), FileBytes(File("00002")));
  // The register as it stood, its header stamped anew since.
  EXPECT_NE(FileBytes(saved + "00002Pachki.LXB").find("00002"), std::string::npos);
}

} // namespace
} // namespace persrecords63_11a
