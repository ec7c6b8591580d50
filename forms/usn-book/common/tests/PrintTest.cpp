// The seven prints of a small book read back by LibreOffice: the list prints in the order and
// with the sums of their windows, the card prints with the window's current values, values
// with RTF's own characters printed literally, and the files named after the working year.
#include "forms/usn-book/common/BookCardWindow.h"
#include "forms/usn-book/common/BookEntries.h"
#include "forms/usn-book/common/BookSectionWindow.h"
#include "forms/usn-book/common/PeriodTotalsView.h"
#include "forms/usn-book/common/RashCard.h"
#include "forms/usn-book/common/tests/BookFixture.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxText.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace usnbook::test {
namespace {

class BookPrintTest : public TBookFixture {
protected:
  // Prints the window's list and closes it.
  static void PrintAndClose(TBookSectionWindow &Window) {
    User().In(QtToCp(Window.windowTitle())).Then([](QDialog *w) {
      ClickButton(w, "BitBtnPrint");
      ClickButton(w, "BitBtnCancel");
    });
    Window.ExecuteShow(true, true, true);
  }
  // A day of the working year as the window shows it, "DD.MM.2017".
  static std::string Day(int D, int M) {
    return StrPadLeft(StrOfInt(D), '0', 2) + "." + StrPadLeft(StrOfInt(M), '0', 2) + ".2017";
  }
  std::string Printed(const std::string &Suffix) {
    EXPECT_TRUE(Opener.WasOpened(Tmp / ("2017" + Suffix))) << Suffix;
    return TOffice::Text(Tmp / ("2017" + Suffix));
  }
  TOpenerStandIn Opener;
};

TEST_F(BookPrintTest, PrintFileNamesLoseTheirDoubleQuotes) {
  Values[dvYear] = "20\"17";
  EXPECT_EQ(Doc.PrintFile("_R1.rtf"), Tmp / "2017_R1.rtf");
  EXPECT_EQ(G.FilePrint, Tmp / "2017_R1.rtf");
}

TEST_F(BookPrintTest, SectionOneInBookOrderWithItsTotals) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1",
              {{"ДД", "20170305"},
               {"ДН", "12"},
               {"ДС", "Выручка {от} \\ продажи"},
               {"УД", "1500.00"},
               {"УР", "0.00"}});
    CardWrite(
        use, "2",
        {{"ДД", "20170401"}, {"ДН", "3"}, {"ДС", "Аренда"}, {"УД", "0.00"}, {"УР", "200.50"}});
  }
  auto window = FormBookMake(Doc);
  PrintAndClose(*window);
  const std::string text = Printed("_R1.rtf");
  EXPECT_EQ(TextsMissingInOrder(text, {"I. Доходы и расходы.",
                                       "Регистрация",
                                       "Сумма",
                                       "1",
                                       "05.03.2017 12",
                                       "Выручка {от} \\ продажи",
                                       "1500.00",
                                       "Итого за Март",
                                       "1500.00",
                                       "Итого за I квартал",
                                       "1500.00",
                                       "01.04.2017 3",
                                       "Аренда",
                                       "200.50",
                                       "Итого за Апрель",
                                       "ИТОГО ЗА ПОЛУГОДИЕ",
                                       "1500.00",
                                       "200.50",
                                       "ИТОГО ЗА 9 МЕСЯЦЕВ",
                                       "Итого за IV квартал",
                                       "ИТОГО ЗА ГОД",
                                       "1500.00",
                                       "200.50"}),
            "")
      << text;
  EXPECT_EQ(TOffice::Sheets(Tmp / "2017_R1.rtf"), 1);
}

// A year of entries runs over several sheets: each line whole on one sheet and in book order,
// every sheet but the last filled to its foot, no sheet without lines.
TEST_F(BookPrintTest, SectionOneRunsOverSheetsWithEachLineWhole) {
  static const char *const Months[] = {"Январь",   "Февраль", "Март",   "Апрель",
                                       "Май",      "Июнь",    "Июль",   "Август",
                                       "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
  static const char *const Quarters[] = {"I", "II", "III", "IV"};
  constexpr int PerMonth = 16;
  std::vector<std::vector<std::string>> lines;
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= PerMonth; ++d) {
        const int n = (m - 1) * PerMonth + d;
        const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
        const std::string day = Day(d, m);
        CardWrite(use, StrOfInt(n),
                  {{"ДД", DateTextToYMD(day, "")},
                   {"ДН", "д" + three},
                   {"ДС", "Операция " + three},
                   {"УД", "100.00"},
                   {"УР", "0.00"}});
        lines.push_back({day, "Операция " + three, "д" + three});
      }
      lines.push_back({std::string("Итого за ") + Months[m - 1]});
      if (m % 3 == 0)
        lines.push_back({std::string("Итого за ") + Quarters[m / 3 - 1] + " квартал"});
      if (m == 6)
        lines.push_back({"ИТОГО ЗА ПОЛУГОДИЕ"});
      if (m == 9)
        lines.push_back({"ИТОГО ЗА 9 МЕСЯЦЕВ"});
    }
    lines.push_back({"ИТОГО ЗА ГОД"});
  }
  auto window = FormBookMake(Doc);
  PrintAndClose(*window);
  ASSERT_TRUE(Opener.WasOpened(Tmp / "2017_R1.rtf"));
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(Tmp / "2017_R1.rtf");
  ASSERT_GE(sheets.size(), 3u);
  // The heads carry the mark that repeats them on every sheet; LibreOffice's reader of RTF
  // repeats no row, so only the first sheet shows them here.
  EXPECT_EQ(TextsMissingInOrder(sheets[0].Text, {"I. Доходы и расходы.", "Регистрация", "Сумма",
                                                 "Содержание операции", "Операция 001"}),
            "");
  for (size_t s = 1; s < sheets.size(); ++s)
    EXPECT_EQ(TextCount(sheets[s].Text, "I. Доходы и расходы."), 0u) << s;
  // An entry's date and number take two lines of its cell, and the entry stays whole.
  EXPECT_EQ(OfficeFlowFault(sheets, OfficeRowsPerSheet(sheets, lines), 567, 600), "");
}

// Sections 4 (landscape) and 5 with ten documents a month run over their sheets as section 1
// does: each document's line whole on one sheet in book order, every sheet but the last filled.
TEST_F(BookPrintTest, SectionsFourAndFiveRunOverSheetsWithEachLineWhole) {
  std::vector<std::vector<std::string>> lines;
  {
    TRaz4Use raz4;
    raz4.FileNameSet(Tmp / "Raz4.LXB");
    ASSERT_TRUE(raz4.BaseControl(true, true, true));
    TTorgUse torg;
    torg.FileNameSet(Tmp / "Torg.LXB");
    ASSERT_TRUE(torg.BaseControl(true, true, true));
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 10; ++d) {
        const int n = (m - 1) * 10 + d;
        const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
        const std::string day = Day(d, m);
        CardWrite(raz4, StrOfInt(n),
                  {{"ДД", DateTextToYMD(day, "")},
                   {"ДН", "д" + three},
                   {"ДС", "Период " + three},
                   {"УП", "100.00"},
                   {"УИ", "100.00"}});
        CardWrite(torg, StrOfInt(n),
                  {{"ДД", DateTextToYMD(day, "")},
                   {"ДН", "д" + three},
                   {"ДП", "Период " + three},
                   {"ДУ", "10.00"}});
        lines.push_back({day, "д" + three, "Период " + three});
      }
  }
  const struct {
    std::unique_ptr<TFormPeriod> Window;
    const char *Suffix;
    int Margin;
  } cases[] = {{FormRaz4Make(Doc), "_R4.rtf", 567}, {FormTorgMake(Doc), "_R5.rtf", 567}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Suffix);
    PrintAndClose(*c.Window);
    ASSERT_TRUE(Opener.WasOpened(Tmp / ("2017" + std::string(c.Suffix))));
    const std::vector<TOfficeSheet> sheets =
        TOffice::SheetsRead(Tmp / ("2017" + std::string(c.Suffix)));
    ASSERT_GE(sheets.size(), 3u);
    EXPECT_EQ(OfficeFlowFault(sheets, OfficeRowsPerSheet(sheets, lines), c.Margin, 600), "");
    EXPECT_NE(sheets.back().Text.find("ИТОГО ЗА ГОД"), std::string::npos);
  }
}

TEST_F(BookPrintTest, SectionsFourAndFiveNumberTheirDocumentsAcrossThePrint) {
  {
    TRaz4Use use;
    use.FileNameSet(Tmp / "Raz4.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1",
              {{"ДД", "20170120"},
               {"ДН", "5"},
               {"ДС", "Декабрь 2016"},
               {"УП", "100.00"},
               {"УИ", "100.00"}});
    CardWrite(
        use, "2",
        {{"ДД", "20170215"}, {"ДН", "6"}, {"ДС", "Январь 2017"}, {"УО", "30.00"}, {"УИ", "30.00"}});
    TTorgUse torg;
    torg.FileNameSet(Tmp / "Torg.LXB");
    ASSERT_TRUE(torg.BaseControl(true, true, true));
    CardWrite(torg, "1",
              {{"ДД", "20170215"}, {"ДН", "77"}, {"ДП", "I квартал 2017"}, {"ДУ", "900.00"}});
  }
  auto raz4 = FormRaz4Make(Doc);
  PrintAndClose(*raz4);
  const std::string four = Printed("_R4.rtf");
  EXPECT_EQ(TextsMissingInOrder(four, {"IV", "за __________________________ 2017 год",
                                       "отчетный (налоговый) период", "1", "20.01.2017 5",
                                       "Декабрь 2016", "100.00", "Итого за Январь", "100.00", "2",
                                       "15.02.2017 6", "Январь 2017", "30.00", "Итого за Февраль",
                                       "ИТОГО ЗА ГОД", "100.00", "30.00", "130.00"}),
            "")
      << four;
  // The documents are numbered across the print: each number stands in the cell before its
  // date, with the January total between them.
  auto numberBefore = [&four](const std::string &Date) {
    std::string before = four.substr(0, four.find(Date));
    while (!before.empty() && (before.back() == '\n' || before.back() == '\r'))
      before.pop_back();
    return before.substr(before.find_last_of("\r\n") + 1);
  };
  EXPECT_EQ(numberBefore("20.01.2017 5"), "1");
  EXPECT_EQ(numberBefore("15.02.2017 6"), "2");
  auto torg = FormTorgMake(Doc);
  PrintAndClose(*torg);
  const std::string five = Printed("_R5.rtf");
  EXPECT_EQ(TextsMissingInOrder(five, {"Раздел V.", "за __________________________ 2017 год",
                                       "15.02.2017 77", "I квартал 2017", "900.00",
                                       "Итого за Февраль", "900.00", "ИТОГО ЗА ГОД", "900.00"}),
            "")
      << five;
}

TEST_F(BookPrintTest, SectionTwoPrintsTheObjectsFromTheFile) {
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(
      *use, "1",
      {{"НП", "1"}, {"НО", "Станок"}, {"ДВ", "01.03.2017"}, {"ДВб", "31.12.2017"}, {"ПС", "1000"}});
  {
    TFormRash window(Doc, use);
    PrintAndClose(window);
  }
  RashUseRelease();
  const std::string text = Printed("_R2.rtf");
  EXPECT_EQ(TextsMissingInOrder(text, {"II. Расчет расходов", "2017", " года", "Станок",
                                       "01.03.2017", "1000", "31.12.2017"}),
            "")
      << text;
  // The table 57 twips left of the margin with cell margins of 57; row 1's heading of columns
  // 12 and 13 is one cell over both.
  const std::string columns = "-57 57: 283 2551 3515 4479 5443 6407 6861 7825 8335 9072 9809 "
                              "10716 11623 12530 13437 14401";
  EXPECT_EQ(RtfRowPlaces(FileBytes(Tmp / "2017_R2.rtf")),
            (std::vector<std::string>{"-57 57: 283 2551 3515 4479 5443 6407 6861 7825 8335 9072 "
                                      "9809 11623 12530 13437 14401",
                                      columns, columns, columns}));
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(Tmp / "2017_R2.rtf"),
                           "Сумма расходов, учитываемая при исчислении налоговой базы (руб.), "
                           "в т. ч.",
                           false),
            "2");
  // The three heads open the table once: none is a head row repeated on the next sheet.
  EXPECT_EQ(FileBytes(Tmp / "2017_R2.rtf").find("\\trhdr"), std::string::npos);
}

// Section 2's print holds only its own button: pressed by its key (the focus staying in the
// quick search), it leaves the search open with what was typed.
TEST_F(BookPrintTest, SectionTwoPrintLeavesTheQuickSearchOpen) {
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(*use, "1", {{"НП", "1"}, {"НО", "Станок"}});
  bool open = false, enabled = false;
  std::string typed;
  {
    TFormRash window(Doc, use);
    User().In("FormRash").Then([&](QDialog *w) {
      auto &f = static_cast<TFormRash &>(*w);
      QCoreApplication::processEvents();
      f.View->ListBox->setFocus();
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt("С"));
      QApplication::sendEvent(f.View->ListBox, &key);
      QCoreApplication::processEvents();
      f.BitBtnPrint->click();
      QCoreApplication::processEvents();
      open = f.View->SearchActive();
      typed = TextOf(f.View->EditSearch);
      enabled = f.BitBtnPrint->isEnabled();
      f.View->SearchClose();
      ClickButton(w, "BitBtnCancel");
    });
    window.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_TRUE(Opener.WasOpened(Tmp / "2017_R2.rtf"));
  EXPECT_TRUE(open);
  EXPECT_EQ(typed, "С");
  EXPECT_TRUE(enabled);
}

// "Доку&мент" is off only while it prints: pressed by the keyboard, it has the focus again
// afterwards, in the card windows and in every list window alike.
TEST_F(BookPrintTest, ThePrintButtonKeepsTheFocusItWasPressedWith) {
  const auto press = [](QDialog *w, std::string &Focused) {
    QCoreApplication::processEvents();
    auto *print = static_cast<QPushButton *>(ChildNamed(w, "BitBtnPrint"));
    print->setFocus();
    QTest::keyClick(print, Qt::Key_Space);
    QCoreApplication::processEvents();
    QWidget *f = QApplication::focusWidget();
    Focused = f ? QtToCp(f->objectName()) : "";
    ClickButton(w, "BitBtnCancel");
  };
  std::string sprav, ubb, book, rash;
  User().In("FormSprav").Then([&](QDialog *w) { press(w, sprav); });
  TFormSprav(Doc).CardEdit();
  User().In("FormUbbItki").Then([&](QDialog *w) { press(w, ubb); });
  TFormUbbItki(Doc).CardEdit();
  auto window = FormBookMake(Doc);
  User().In(QtToCp(window->windowTitle())).Then([&](QDialog *w) { press(w, book); });
  window->ExecuteShow(true, true, true);
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(*use, "1", {{"НП", "1"}, {"НО", "Станок"}});
  {
    TFormRash form(Doc, use);
    User().In("FormRash").Then([&](QDialog *w) { press(w, rash); });
    form.ExecuteShow(true, true, true);
  }
  RashUseRelease();
  EXPECT_TRUE(Opener.WasOpened(Tmp / "2017_R1s.rtf"));
  EXPECT_TRUE(Opener.WasOpened(Tmp / "2017_R2.rtf"));
  EXPECT_EQ(sprav, "BitBtnPrint");
  EXPECT_EQ(ubb, "BitBtnPrint");
  EXPECT_EQ(book, "BitBtnPrint");
  EXPECT_EQ(rash, "BitBtnPrint");
}

// Space edits the selected card only while the list has the focus: a print pressed by the
// keyboard leaves the focus on "Доку&мент" and gives Space to no command, so a second Space
// prints again rather than opening the card.
TEST_F(BookPrintTest, APrintLeavesSpaceToThePrintButton) {
  {
    TBookUse use;
    use.FileNameSet(Tmp / "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    CardWrite(use, "1", {{"ДД", "20170305"}, {"ДН", "12"}, {"ДС", "Выручка"}, {"УД", "1.00"}});
  }
  auto window = FormBookMake(Doc);
  QKeySequence onList, onButton, afterPrint, backOnList;
  std::string focus;
  User().In("FormBook").Then([&](QDialog *w) {
    auto *f = static_cast<TFormPeriod *>(w);
    QCoreApplication::processEvents();
    onList = f->CmdEdit.Menu->shortcut();
    f->BitBtnPrint->setFocus();
    QCoreApplication::processEvents();
    onButton = f->CmdEdit.Menu->shortcut();
    QTest::keyClick(f->BitBtnPrint, Qt::Key_Space);
    QCoreApplication::processEvents();
    afterPrint = f->CmdEdit.Menu->shortcut();
    QWidget *at = QApplication::focusWidget();
    focus = at ? QtToCp(at->objectName()) : "";
    QTest::keyClick(at, Qt::Key_Space);
    QCoreApplication::processEvents();
    f->View->ListBox->setFocus();
    QCoreApplication::processEvents();
    backOnList = f->CmdEdit.Menu->shortcut();
    ClickButton(w, "BitBtnCancel");
  });
  window->ExecuteShow(true, true, true);
  EXPECT_EQ(onList, QKeySequence(Qt::Key_Space));
  EXPECT_EQ(onButton, QKeySequence());
  EXPECT_EQ(focus, "BitBtnPrint");
  EXPECT_EQ(afterPrint, QKeySequence()) << "the focus stays on the print button";
  EXPECT_EQ(Opener.Opened().size(), 2u) << "the second Space printed again";
  EXPECT_EQ(backOnList, QKeySequence(Qt::Key_Space));
  EXPECT_EQ(User().Pending(), 0u);
}

TEST_F(BookPrintTest, CardPrintsShowTheWindowsCurrentValues) {
  User().In("FormSprav").Then([](QDialog *f) {
    TypeInto(f, "Edit010", "{1000}");
    TypeInto(f, "Edit020", "\\200");
    ClickButton(f, "BitBtnPrint");
    ClickButton(f, "BitBtnCancel");
  });
  TFormSprav sprav(Doc);
  sprav.CardEdit();
  EXPECT_EQ(TextsMissingInOrder(Printed("_R1s.rtf"),
                                {"Справка по разделу I:", "010", "{1000}", "020", "\\200", "041"}),
            "");
  EXPECT_EQ(TOffice::Sheets(Tmp / "2017_R1s.rtf"), 1);
  // The heading across the width, then the code, text and value cells ending at 794, 8052
  // and 9753.
  const std::vector<std::string> spravRows = RtfRowPlaces(FileBytes(Tmp / "2017_R1s.rtf"));
  ASSERT_EQ(spravRows.size(), 9u);
  EXPECT_EQ(spravRows[0], "-57 28: 9753");
  for (size_t r = 1; r < spravRows.size(); ++r)
    EXPECT_EQ(spravRows[r], "-57 28: 794 8052 9753") << r;
  // Only the values are bold and right-aligned; the heading and the texts are plain.
  const std::string spravFlat = TOffice::Flat(Tmp / "2017_R1s.rtf");
  for (const char *plain : {"Справка по разделу I:", "010",
                            "Сумма полученных доходов за налоговый период", "Итого получено:",
                            "- убытка"}) {
    EXPECT_NE(spravFlat.find(">" + Utf8OfCp1251(plain) + "<"), std::string::npos) << plain;
    EXPECT_FALSE(OfficeRunBold(spravFlat, plain)) << plain;
  }
  for (const char *value : {"{1000}", "\\200"}) {
    EXPECT_TRUE(OfficeRunBold(spravFlat, value)) << value;
    EXPECT_TRUE(OfficeRunStyled(spravFlat, value, "fo:text-align=\"end\"")) << value;
  }
  User().In("FormUbbItki").Then([](QDialog *f) {
    TypeInto(f, "Edit010", "5 000");
    TypeInto(f, "Edit020Year", "2015");
    TypeInto(f, "Edit020", "{x}");
    ClickButton(f, "BitBtnPrint");
    ClickButton(f, "BitBtnCancel");
  });
  TFormUbbItki ubb(Doc);
  ubb.CardEdit();
  EXPECT_EQ(
      TextsMissingInOrder(Printed("_R3.rtf"), {"Наименование показателя", "010", "5 000",
                                               "за 2015 год", "020", "{x}", "за", "год", "250"}),
      "");
  EXPECT_EQ(TOffice::Sheets(Tmp / "2017_R3.rtf"), 1);
  // 29 rows from -108 with a cell gap of 108, the cells ending at 6299, 7433 and 9701.
  EXPECT_EQ(RtfRowPlaces(FileBytes(Tmp / "2017_R3.rtf")),
            std::vector<std::string>(29, "-108 108: 6299 7433 9701"));
  const std::string r3 = FileBytes(Tmp / "2017_R3.rtf");
  EXPECT_NE(r3.find(" heading 3;}"), std::string::npos);
  EXPECT_NE(r3.find(" Table Grid;}"), std::string::npos);
  // The heading's place for the year is empty: no year and no line of underscores in it.
  const std::string r3Text = Printed("_R3.rtf");
  const std::string r3Head = r3Text.substr(0, r3Text.find("Наименование показателя"));
  EXPECT_NE(r3Head.find("упрощенной системы налогообложения, за  год"), std::string::npos)
      << r3Head;
  EXPECT_EQ(r3Head.find('_'), std::string::npos) << r3Head;
  User().In("FormTitul").Then([](QDialog *f) {
    TypeInto(f, "EditName", "ООО \"Ромашка\" {1}");
    TypeInto(f, "EditINNOrgPay", "7707083893");
    TypeInto(f, "EditKPPOrgPay", "770701001");
    TextSet(ChildNamed(f, "EditDateDoc"), "31.02.2017");
    ClickButton(f, "BitBtnPrint");
    ClickButton(f, "BitBtnCancel");
  });
  TFormTitul titul(Doc);
  titul.CardEdit();
  const std::string today = YMDToday("");
  EXPECT_EQ(TextsMissingInOrder(Printed("_T.rtf"),
                                {"КНИГА", "2017", today.substr(0, 4), today.substr(4, 2),
                                 today.substr(6, 2), "ООО \"Ромашка\" {1}", "7707083893",
                                 "770701001", "383"}),
            "");
  // The title page, then the page of the lacing note.
  EXPECT_EQ(TOffice::Sheets(Tmp / "2017_T.rtf"), 2);
  // The codes table's rows from -28 with a cell gap of 28.
  EXPECT_EQ(RtfRowPlaces(FileBytes(Tmp / "2017_T.rtf")),
            (std::vector<std::string>{"-28 28: 8041 9724", "-28 28: 6358 8041 9724",
                                      "-28 28: 5423 8041 8602 9163 9724", "-28 28: 6919 8041 9724",
                                      "-28 28: 6919 8041 9724", "-28 28: 6919 8041 9724",
                                      "-28 28: 6919 8041 9724", "-28 28: 6919 8041 9724"}));
  EXPECT_NE(FileBytes(Tmp / "2017_T.rtf").find(" heading 3;}"), std::string::npos);
  // The taxpayer's name centred under its caption, bold and underlined.
  const std::string flat = TOffice::Flat(Tmp / "2017_T.rtf");
  const std::string name = "ООО &quot;Ромашка&quot; {1}"; // as the flat XML holds it
  EXPECT_TRUE(OfficeRunStyled(flat, name, "fo:text-align=\"center\""));
  EXPECT_TRUE(OfficeRunBold(flat, name));
  EXPECT_TRUE(OfficeRunStyled(flat, name, "style:text-underline-style=\"solid\""));
  // The notice's date is an empty place, bold and underlined: blanks, no line of underscores.
  const std::string title = Printed("_T.rtf");
  const std::string notice = "налогообложения от";
  const size_t from = title.find(notice), to = title.find("г.", from);
  ASSERT_NE(from, std::string::npos) << title;
  ASSERT_NE(to, std::string::npos) << title;
  const std::string place = title.substr(from + notice.size(), to - from - notice.size());
  EXPECT_EQ(place.find_first_not_of(' '), std::string::npos) << "[" << place << "]";
  EXPECT_GE(place.size(), 10u) << "[" << place << "]";
  EXPECT_EQ(Values[dvDate], "20170110") << "a print saves nothing";
}

// Section 4's print of a list without documents: the three head rows, the document row
// definition written once after them, one total row definition and the nineteen total rows,
// every amount "0.00", bold in its total row.
TEST_F(BookPrintTest, SectionFourWithoutDocumentsPrintsItsHeadsAndTheNineteenTotals) {
  auto raz4 = FormRaz4Make(Doc);
  PrintAndClose(*raz4);
  ASSERT_TRUE(Opener.WasOpened(Tmp / "2017_R4.rtf"));
  const std::string rtf = FileBytes(Tmp / "2017_R4.rtf");
  const std::string ten = "-56 28: 567 1701 3798 5499 7200 8901 10602 12303 14004 15705";
  EXPECT_EQ(RtfRowPlaces(rtf),
            (std::vector<std::string>{"-56 28: 567 1701 3798 14004 15705", ten, ten, ten,
                                      "-56 28: 3798 5499 7200 8901 10602 12303 14004 15705"}));
  size_t rows = 0, heads = 0;
  for (size_t at = rtf.find("\\row"); at != std::string::npos; at = rtf.find("\\row", at + 1))
    rows += rtf.compare(at, 6, "\\rowd") != 0;
  for (size_t at = rtf.find("\\trhdr"); at != std::string::npos; at = rtf.find("\\trhdr", at + 1))
    ++heads;
  EXPECT_EQ(rows, 3u + 19u);
  EXPECT_EQ(heads, 3u);
  size_t zeros = 0;
  for (size_t at = rtf.find("\\b \r\n0.00"); at != std::string::npos;
       at = rtf.find("\\b \r\n0.00", at + 1))
    ++zeros;
  EXPECT_EQ(zeros, 19u * 7u);
}

// A print whose file cannot be made (its name taken by a folder) says so with the file's name in
// a box with the one button "Отмена", opens nothing and leaves the window usable. Pressed by its
// key, the box closed, a card window is active again on its print button and Section 2's window
// on its list, as each time it becomes active.
TEST_F(BookPrintTest, APrintThatCannotBeMadeSaysSoAndOpensNothing) {
  auto raz4 = FormRaz4Make(Doc);
  auto book = FormBookMake(Doc);
  TRashUse *use = RashUseAcquire();
  use->FileNameSet(Tmp / "Rash.LXB");
  struct TRelease {
    ~TRelease() { RashUseRelease(); }
  } release;
  ASSERT_TRUE(use->BaseControl(true, true, true));
  CardWrite(*use, "1", {{"НП", "1"}, {"НО", "Станок"}});
  TFormRash rash(Doc, use);
  const struct {
    const char *Suffix, *Window;
    std::function<void()> Open;
    const char *Focus; // where the keys go once the box closed; none: not read
  } cases[] = {
      {"_R4.rtf", "FormRaz4", [&raz4] { raz4->ExecuteShow(true, true, true); }, nullptr},
      {"_R1.rtf", "FormBook", [&book] { book->ExecuteShow(true, true, true); }, nullptr},
      {"_R1s.rtf", "FormSprav", [this] { TFormSprav(Doc).CardEdit(); }, "BitBtnPrint"},
      {"_R3.rtf", "FormUbbItki", [this] { TFormUbbItki(Doc).CardEdit(); }, "BitBtnPrint"},
      {"_R2.rtf", "FormRash", [&rash] { rash.ExecuteShow(true, true, true); },
       "PanelMainLxColLiListBox"},
      {"_T.rtf", "FormTitul", [this] { TFormTitul(Doc).CardEdit(); }, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Suffix);
    const std::string file = Tmp / ("2017" + std::string(c.Suffix));
    ASSERT_TRUE(OsFolderCreate(file + "/"));
    std::string box;
    std::vector<std::string> buttons;
    bool usable = false, active = false;
    std::string focus;
    User().In(c.Window).Then([&](QDialog *w) {
      if (c.Focus) {
        QCoreApplication::processEvents();
        QWidget *print = ChildNamed(w, "BitBtnPrint");
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Space);
        QCoreApplication::processEvents();
        active = w->isActiveWindow();
        QWidget *f = QApplication::focusWidget();
        focus = f ? QtToCp(f->objectName()) : "";
      } else
        ClickButton(w, "BitBtnPrint");
      usable = w->isEnabled() && ChildNamed(w, "BitBtnPrint")->isEnabled();
      ClickButton(w, "BitBtnCancel");
    });
    User().In("Внимание!").Then([&](QDialog *d) {
      box = BoxText(d);
      for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->isVisible())
          buttons.push_back(QtToCp(b->text()));
      d->done(mrCancel);
    });
    c.Open();
    EXPECT_EQ(box.rfind("\rОшибка создания файла:\r" + OsNativePath(file) + "\r", 0), 0u) << box;
    EXPECT_EQ(buttons, std::vector<std::string>{"Отмена"});
    EXPECT_TRUE(usable);
    if (c.Focus) {
      EXPECT_TRUE(active);
      EXPECT_EQ(focus, c.Focus);
    }
    EXPECT_EQ(Opener.Opened(), std::vector<std::string>());
  }
}

} // namespace
} // namespace usnbook::test
