// The DSV-3 person list window over a real person file, driven by the scripted user: the
// import from the payroll and personnel products, "Очистить" and "Нумерация" on the rows
// shown, the check before the print, and the outside modules it needs to open.
#include "forms/pfr-records/common/dsv3/Dsv3Spis.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/personlist/tests/BoxesTest.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <algorithm>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace pfrrecords;

// Tests share one person file. A test fills it through ForeignFileMake or an import, ListRun shows
// the list over it and closes it, and Cards reads it back from disk afterwards. Whatever a test
// needs from the window itself must be copied out inside Work, because the list is destroyed when
// ListRun returns.
class Dsv3SpisTest : public TBoxesTest {
protected:
  // File is declared before Use, so both are built when this body runs, and Use is bound to the
  // file before a test body starts.
  Dsv3SpisTest() { Use.FileNameSet(File); }
  // The list shown to the scripted user, who does Work in it and leaves with "Выход"; Boxes
  // are the steps of the windows Work brings up.
  void ListRun(TSpisParams Params, const std::function<void(QDialog *)> &Work,
               const std::function<void(TScriptedUser &)> &Boxes = {}) {
    // Params is a copy, so the caller's set stays as it was. The pack number matches the prefix of
    // File, 00001Spis.LXB.
    Params.PackNumber = "00001";
    Params.PathJob = Tmp / "";
    TFormSpis list(Dsv3Edition16a, Use, Params);
    // The steps are queued before ListShow because that call does not return until the list is
    // closed. This is also why Work can be captured by reference: the step runs while ListRun is
    // still on the stack.
    User().In("FormSpis").Then([&Work](QDialog *w) {
      Work(w);
      ClickButton(w, "BitBtnCancel");
    });
    // Steps for the inner windows are queued after the list's own step, the order in which the
    // windows come up.
    if (Boxes)
      Boxes(User());
    // mrCancel shows that the list ended through BitBtnCancel and not through another command
    // pressed by Work.
    EXPECT_EQ(list.ListShow(true, true, true), mrCancel);
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // Every card of the file as "number|surname|name|patronymic|insurance number|sum|sum", in
  // file order.
  std::vector<std::string> Cards() {
    std::vector<std::string> cards;
    TLxBase base;
    base.FileNameSet(File);
    // A file that cannot be opened gives no cards, so an empty result alone does not tell a
    // missing file from one without rows.
    if (!base.BaseOpen())
      return cards;
    // RecordNext runs before the first read, so the first card comes from RecordNext and
    // RecordFirst only sets the start.
    if (base.RecordFirst())
      while (base.RecordNext() && base.View()) {
        std::string line;
        // The bar goes before each field but the first, and a field the card lacks reads as empty.
        // A card with only a number and a first sum therefore gives "13|||||40|", seven fields and
        // six bars.
        for (int f = 0; f < dfCount; ++f)
          line += (f ? "|" : "") + base.FieldGet(Dsv3Keys[f].Key, "");
        cards.push_back(line);
      }
    base.BaseClose();
    return cards;
  }
  // Line counts the rows as displayed, from 0; their order can differ from the file order that
  // Cards follows. The cast holds only for the list window, not for the boxes it opens.
  static std::string Shown(QDialog *w, int Line) {
    return static_cast<TFormSpis *>(w)->View->RowOfLine(Line)[dfNumber];
  }

  // Keep this above Use: members are built in the order of declaration, and Tmp, which comes from
  // the base class, is ready before both.
  const std::string File = Tmp / "00001Spis.LXB";
  TSpisUse Use;
};

// Five totals go in and four rows come out: the total of accrual 7 is skipped, and the two totals
// of person 10 stay separate rows, 1000 and 200. Person 99 has no personnel card, so that row
// keeps only its number and its sum of 40.
TEST_F(Dsv3SpisTest, ImportAddsEveryTotalOfTheAccrualNamedInCapitalsAndTheNextAddStartsEmpty) {
  TProductsRoot root(Tmp / "", {"2016"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(
      PayTotalsMake(PayTotalsFile(root.DataOf("Mirvan"), "2016", 3), {{"5", "10", "", "1000"},
                                                                      {"7", "20", "", "999"},
                                                                      {"5", "20", "", "300.50"},
                                                                      {"5", "10", "", "200"},
                                                                      {"5", "99", "", "40"}}));
  // The personnel cards stand in the opposite order to the totals, 20 before 10, so correct names
  // prove a lookup by code and not by position. Person 20 has no patronymic or insurance number,
  // which must come out as empty fields.
  ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                                {{{"К", "20"}, {"ФФ", "Петров"}, {"ФИ", "Пётр"}},
                                 {{"К", "10"},
                                  {"ФФ", "Иванов"},
                                  {"ФИ", "Иван"},
                                  {"ФО", "Иванович"},
                                  {"ФПФН", "112-233-445 95"}}}));
  TSpisParams p;
  p.AccrualCode = "5";
  p.ImportYear = "2016";
  p.ImportMonth = "03";
  p.PayrollData = root.DataOf("Mirvan");
  p.PersonnelData = root.DataOf("Ordel");
  std::vector<std::string> editor;
  int lines = -1, selected = -1;
  ListRun(
      p,
      [&lines, &selected](QDialog *w) {
        // The starting number has to be typed before the import, which numbers its rows from it:
        // 10, 11, 12, 13.
        TypeInto(w, "EditRenum", "10");
        ClickButton(w, "BitBtnImport");
        lines = static_cast<TFormSpis *>(w)->View->ListBox->Lines.Count();
        selected = static_cast<TFormSpis *>(w)->View->LineSelected();
        // This opens the row editor, answered by the FormSpisJob step below. That step cancels, so
        // no fifth card reaches the file.
        ClickButton(w, "BitBtnAdd");
      },
      [&editor](TScriptedUser &U) {
        U.In("FormSpisJob").Then([&editor](QDialog *e) {
          for (const char *name : {"EditTbn", "EditFio", "EditPFN", "EditProSum1"})
            editor.push_back(QtToCp(static_cast<QLineEdit *>(ChildNamed(e, name))->text()));
          ClickButton(e, "BitBtnCancel");
        });
      });
  EXPECT_EQ(lines, 4);
  // The list comes back on its first line.
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(Cards(), (std::vector<std::string>{
                         "10|ИВАНОВ|ИВАН|ИВАНОВИЧ|112-233-445 95|1000|", "11|ПЕТРОВ|ПЁТР|||300.50|",
                         "12|ИВАНОВ|ИВАН|ИВАНОВИЧ|112-233-445 95|200|", "13|||||40|"}));
  // The last person imported is not offered to the next row typed in by hand.
  EXPECT_EQ(editor, (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(Dsv3SpisTest, ImportWithoutThePayrollProductAddsNothingAndDoesNotReportCompletion) {
  // PayrollData stays empty while the accrual, year and month are given, so the refusal comes from
  // the absent product and not from an incomplete request.
  TSpisParams p;
  p.AccrualCode = "5";
  p.ImportYear = "2016";
  p.ImportMonth = "03";
  std::string text;
  ListRun(
      p, [](QDialog *w) { ClickButton(w, "BitBtnImport"); },
      [&text](TScriptedUser &U) {
        U.In("Внимание!").Then([&text](QDialog *d) {
          text = LabelText(d, "Label1");
          ClickButton(d, "OKButton");
        });
      });
  EXPECT_NE(text.find("Импорт невозможен!"), std::string::npos) << text;
  EXPECT_TRUE(Cards().empty());
}

// "Выход" in every place of the command, each with its hint.
TEST_F(Dsv3SpisTest, TheCloseCommandIsExitEverywhere) {
  std::vector<std::string> exits;
  ListRun({}, [&](QDialog *w) {
    auto &list = *static_cast<TFormSpis *>(w);
    // Three actions and the panel button below make the four equal strings expected at the end.
    for (QAction *a : {list.CmdCancel.Menu, list.CmdCancel.Popup, list.CmdCancel.Tool})
      exits.push_back(QtToCp(a->text()) + " / " + QtToCp(a->toolTip()) + " / " +
                      QtToCp(a->statusTip()));
    exits.push_back(QtToCp(list.BitBtnCancel->text()) + " / " +
                    QtToCp(list.BitBtnCancel->toolTip()) + " / " +
                    QtToCp(list.BitBtnCancel->statusTip()));
  });
  EXPECT_EQ(exits, std::vector<std::string>(
                       4, "Выход / Завершить работу с пачкой / Завершить работу с пачкой"));
}

// The menus' captions take the row word; the tool bar keeps its captions and takes the word in
// its hints.
TEST_F(Dsv3SpisTest, TheToolBarKeepsItsCaptionsAndTheMenusTakeTheWord) {
  std::vector<std::string> seen;
  ListRun({}, [&](QDialog *w) {
    auto &list = *static_cast<TFormSpis *>(w);
    for (TLxListCommand *c :
         {&list.CmdOK, &list.CmdAdd, &list.CmdEdit, &list.CmdDel, &list.CmdUnlock})
      seen.push_back(QtToCp(c->Tool->text()) + " / " + QtToCp(c->Tool->toolTip()) + " / " +
                     QtToCp(c->Menu->text()));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Да / Выбрать сведения / Выбрать сведения",
                      "Добавить карточку / Добавить сведения / Добавить сведения",
                      "Исправить карточку / Исправить сведения / Исправить сведения",
                      "Удалить карточку / Удалить сведения / Удалить сведения",
                      "Разблокировать карточку / Разрешить доступ к сведениям / "
                      "Разрешить доступ к сведениям"}));
}

// Choosing is off: "Да" stays in the menu, the tool bar and the panel, disabled, and only the
// popup drops it.
TEST_F(Dsv3SpisTest, TheChooseCommandStaysDisabledAndOnlyThePopupHidesIt) {
  // With a row in the list, the disabled state cannot be put down to there being nothing to
  // choose.
  ASSERT_TRUE(ForeignFileMake(File, {{{"К", "1"}, {"ТБН", "1"}, {"ФАМ", "А"}, {"СРН", "1"}}}));
  std::vector<std::string> seen;
  ListRun({}, [&](QDialog *w) {
    auto &list = *static_cast<TFormSpis *>(w);
    const auto state = [](bool Enabled, bool Visible) {
      return std::string(Enabled ? "on" : "off") + (Visible ? " shown" : " hidden");
    };
    // The order here is menu, tool bar, popup, so "off hidden" in third place belongs to the
    // popup; the panel button is added last.
    for (QAction *a : {list.CmdOK.Menu, list.CmdOK.Tool, list.CmdOK.Popup})
      seen.push_back(state(a->isEnabled(), a->isVisible()));
    seen.push_back(state(list.BitBtnOK->isEnabled(), list.BitBtnOK->isVisible()));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"off shown", "off shown", "off hidden", "off shown"}));
}

// The result panel reads from the left: the print, the file, the progress, then "Да" and
// "Выход".
TEST_F(Dsv3SpisTest, TheResultPanelStartsWithThePrintThenTheFile) {
  std::vector<std::string> order;
  ListRun({}, [&](QDialog *w) {
    auto &list = *static_cast<TFormSpis *>(w);
    std::vector<std::pair<int, std::string>> placed;
    // The widgets are listed out of their screen order on purpose, so the expected sequence can
    // only come from the sorting by left edge.
    for (QWidget *c : std::initializer_list<QWidget *>{
             list.BitBtnXml, list.BitBtnCancel, list.BButtonRTF, list.LabelProgress, list.BitBtnOK})
      placed.emplace_back(c->geometry().left(), c->objectName().toStdString());
    std::sort(placed.begin(), placed.end());
    for (const auto &p : placed)
      order.push_back(p.second);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"BButtonRTF", "BitBtnXml", "LabelProgress", "BitBtnOK",
                                             "BitBtnCancel"}));
}

// The edit panel's hints show as tool tips and on the status line alike.
TEST_F(Dsv3SpisTest, TheEditPanelsHintsShowOnTheStatusLineToo) {
  const std::pair<const char *, const char *> hints[] = {
      {"BitBtnZap", "Удалить нулевые записи без стажа"},
      {"LabelRenum", "Начальный номер карточек при перенумерации / импорте"},
      {"EditRenum", "Начальный номер карточек при перенумерации / импорте"},
      {"BitBtnRenum", "Перенумерация карточек во всем списке"}};
  std::vector<std::string> seen;
  ListRun({}, [&](QDialog *w) {
    // A child that is not found is skipped here and shows up as a short list. The size check after
    // the run then stops the test before hints is compared by index with the wrong entry.
    for (const auto &[name, hint] : hints)
      if (auto *c = w->findChild<QWidget *>(QString::fromLatin1(name)))
        seen.push_back(QtToCp(c->toolTip()) + " / " + QtToCp(c->statusTip()));
  });
  ASSERT_EQ(seen.size(), std::size(hints));
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], std::string(hints[i].second) + " / " + hints[i].second) << hints[i].first;
}

// The file window, which has no owner, runs inside the list's hold: the list opens on its rows,
// and when the file window closes the list is enabled again with the focus where the hold found
// it, on the button that opened the file.
TEST_F(Dsv3SpisTest, TheFocusComesBackToTheFileButtonWhenItsWindowCloses) {
  ASSERT_TRUE(ForeignFileMake(File, {{{"К", "1"}, {"ТБН", "1"}, {"ФАМ", "А"}, {"СРН", "1"}}}));
  const auto focused = [](QWidget *w) {
    return w->focusWidget() ? w->focusWidget()->objectName().toStdString() : "";
  };
  std::string atStart, atEnd;
  // It starts as true so that the test fails if the file window never appears and its step does
  // not run.
  bool owned = true;
  ListRun(
      {},
      [&](QDialog *w) {
        auto &list = *static_cast<TFormSpis *>(w);
        // The focus at opening has to be read before setFocus moves it to the button.
        atStart = focused(w);
        // A click gives the button the focus.
        list.BitBtnXml->setFocus();
        // The file window opens and closes within this click, so the next line already sees the
        // focus that was given back.
        ClickButton(w, "BitBtnXml");
        atEnd = focused(w);
      },
      [&](TScriptedUser &U) {
        U.In("SpisXml").Then([&](QDialog *x) {
          owned = x->parentWidget() != nullptr;
          ClickButton(x, "BitBtnCancel");
        });
      });
  EXPECT_EQ(atStart, "PanelMainLxColLiListBox");
  EXPECT_FALSE(owned);
  EXPECT_EQ(atEnd, "BitBtnXml");
}

// The file holds numbers 3, 1, 5, 2 and the list shows them as 1, 2, 3, 5. Clearing drops 3, whose
// sum is "0", and 5, which has no sum; 1 and 2 then become 10 and 11. Row 2 has only its second
// sum, 150, so a value in either sum is enough to keep a row.
TEST_F(Dsv3SpisTest, ClearRemovesTheZeroRowsAndNumberingFollowsTheListShown) {
  ASSERT_TRUE(ForeignFileMake(File, {{{"К", "1"}, {"ТБН", "3"}, {"ФАМ", "В"}, {"У01", "0"}},
                                     {{"К", "2"}, {"ТБН", "1"}, {"ФАМ", "А"}, {"У01", "100"}},
                                     {{"К", "3"}, {"ТБН", "5"}, {"ФАМ", "Г"}},
                                     {{"К", "4"}, {"ТБН", "2"}, {"ФАМ", "Б"}, {"у01", "150"}}}));
  std::vector<std::string> before, after;
  // The boxes answer the two clicks in turn: the question of the clearing, the question of the
  // numbering, then a message. The questions are titled "Внимание" without the exclamation mark
  // that other tests match, and the two titles are not interchangeable.
  const auto boxes = [](TScriptedUser &U) {
    U.In("Внимание")
        .Press("OK2Button") // "Очистить"
        .In("Внимание")
        .Press("OK2Button") // "Выполнить"
        .In("Сообщение")
        .Press("OKButton");
  };
  ListRun(
      {},
      [&](QDialog *w) {
        for (int line = 0; line < 4; ++line)
          before.push_back(Shown(w, line));
        ClickButton(w, "BitBtnZap");
        TypeInto(w, "EditRenum", "10");
        ClickButton(w, "BitBtnRenum");
        // The count is read again because the clearing has shortened the list; the four lines read
        // before no longer all exist.
        const int lines = static_cast<TFormSpis *>(w)->View->ListBox->Lines.Count();
        for (int line = 0; line < lines; ++line)
          after.push_back(Shown(w, line));
      },
      boxes);
  EXPECT_EQ(before, (std::vector<std::string>{"1", "2", "3", "5"}));
  EXPECT_EQ(after, (std::vector<std::string>{"10", "11"}));
  EXPECT_EQ(Cards(), (std::vector<std::string>{"10|А||||100|", "11|Б|||||150"}));
}

TEST_F(Dsv3SpisTest, PrintIsRefusedForRowsWithTheSameInsuranceNumber) {
  // The two cards differ in number and share only the insurance number, so that is the one thing
  // the check can object to.
  ASSERT_TRUE(ForeignFileMake(File, {{{"К", "1"}, {"ТБН", "1"}, {"СРН", "112-233-445 95"}},
                                     {{"К", "2"}, {"ТБН", "2"}, {"СРН", "112-233-445 95"}}}));
  ListRun(
      {}, [](QDialog *w) { ClickButton(w, "BButtonRTF"); },
      [](TScriptedUser &U) { U.In("Внимание!").Press("Cancel2Button"); }); // "Остановить"
  EXPECT_FALSE(OsFileExists(Tmp / "00001DSV3.rtf"));
}

TEST_F(Dsv3SpisTest, TheListDoesNotOpenWithoutItsOutsideModules) {
  TSpisParams p;
  // Nothing in this test creates these folders, so the modules cannot be found there.
  p.PathSysDll = Tmp / "SysDll/";
  p.PathApplication = Tmp / "Tolm/";
  std::string text;
  // The box comes from ExecuteEdit itself, before a list is shown, so its step is queued first and
  // no FormSpis step is needed.
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    d->done(mrOK);
  });
  TFormSpis list(Dsv3Edition16a, Use, p);
  EXPECT_FALSE(list.ExecuteEdit());
  // The text is compared whole. It names one module, although the next test supplies two before
  // the list opens.
  EXPECT_EQ(text, "\nВыполнение невозможно!\nНеобходим модуль \"ServicePeriods08a.dll\".\n\n"
                  "Обратитесь к обслуживающему персоналу.\n");
}

TEST_F(Dsv3SpisTest, APackOfMoreThan200RowsIsToldWhenTheListCloses) {
  // 201 cards are the smallest pack over 200, so the test sits right at the limit.
  std::vector<TFixtureItems> cards;
  for (int i = 1; i <= 201; ++i)
    cards.push_back({{"К", StrOfInt(i)}, {"ТБН", StrOfInt(i)}});
  ASSERT_TRUE(ForeignFileMake(File, cards));
  TSpisParams p;
  p.PackNumber = "00001";
  p.PathSysDll = Tmp / "SysDll/";
  // The folder must exist before the module files are written into it. Without them ExecuteEdit
  // would refuse, as in the test above, and the count would never be told.
  OsFolderCreate(p.PathSysDll);
  for (const char *module : {"ServicePeriods08a.so", "AddrDir08a.so"})
    FileBytesWrite(p.PathSysDll + module, FileBytes(TreeFolder() + "SysDll/" + module));
  std::string text;
  // The message is chained after the list's cancel because it comes on closing; a step placed
  // before it would wait for a box that is not there yet.
  User().In("FormSpis").Press("BitBtnCancel").In("Внимание!").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    d->done(mrOK);
  });
  TFormSpis list(Dsv3Edition16a, Use, p);
  // The message about the size only informs: ExecuteEdit still returns true, unlike the refusal
  // for a missing module.
  EXPECT_TRUE(list.ExecuteEdit());
  EXPECT_NE(text.find("Документов в пачке: 201"), std::string::npos) << text;
}

TEST_F(Dsv3SpisTest, TheRowWordAndTitle) {
  // The second argument selects the grammatical form of the row word, and a number without a form
  // of its own, such as 6, gives an empty string.
  EXPECT_EQ(Use.WordFormGetCall(KindCard, 1), "сведений");
  EXPECT_EQ(Use.WordFormGetCall(KindCard, 260), "сведениями");
  EXPECT_EQ(Use.WordFormGetCall(KindCard, 6), "");
  // The card is built in memory, so the title depends on these four fields alone and no file is
  // opened.
  TLxBInfo card;
  card.FieldSet("ТБН", "5");
  card.FieldSet("ФАМ", "ПЕТРОВ");
  card.FieldSet("ИМЯ", "ПЁТР");
  card.FieldSet("ОТЧ", "ПЕТРОВИЧ");
  EXPECT_EQ(Use.CardTitleGetCall(KindCard, card), "5 - \"ПЕТРОВ ПЁТР ПЕТРОВИЧ\"");
}

} // namespace
