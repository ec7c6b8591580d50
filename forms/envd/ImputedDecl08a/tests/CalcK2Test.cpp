// The K2 calculator of the 2007 and 2008 Section 2 sheets: its ratios, period coefficient and
// K2; the sheet's "Расчет К2" filling it from the sheet's quarter and place and taking the K2
// back; the calculation's sheet printed into the document folder.
#include "forms/envd/common/CalcK2.h"
#include "forms/envd/common/tests/Decl0708Fixture.h"
#include "platform/ui/UiModal.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace {

using namespace envd;

using TCalcK2Test = TDecl0708Fixture;

// Lengths and days of the three months, the normative K2: the ratios, the period coefficient
// and the calculated K2 (halves up); a month that is none counts 0 without a division.
TEST_F(TCalcK2Test, Ratios) {
  const struct {
    std::array<int, 3> Lengths;
    const char *Days[3];
    const char *K2;
    const char *Ratios, *Kp, *K2New;
  } rows[] = {
      {{31, 30, 31}, {"31", "15", "0"}, "0.8", "1.00000 0.50000 0.00000", "0.50000", "0.400"},
      {{28, 28, 28}, {"10", "20", "28"}, "1", "0.35714 0.71429 1.00000", "0.69048", "0.690"},
      {{31, 30, 31}, {"", "", ""}, "0.8", "0.00000 0.00000 0.00000", "0.00000", "0.000"},
      {{31, 30, 31}, {"31", "30", "31"}, "", "1.00000 1.00000 1.00000", "1.00000", "0.000"},
      {{31, 30, 0}, {"31", "31", "5"}, "1", "1.00000 1.03333 0.00000", "0.67778", "0.678"},
  };
  TFormCalcK2 calc(nullptr, Doc, "");
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Ratios);
    calc.MonthDays = r.Lengths;
    for (size_t k = 0; k < 3; ++k)
      calc.EditNum[k]->setText(CpToQt(r.Days[k]));
    calc.EditK2->setText(CpToQt(r.K2));
    EXPECT_EQ(QtToCp(calc.LabelRatio[0]->text()) + " " + QtToCp(calc.LabelRatio[1]->text()) + " " +
                  QtToCp(calc.LabelRatio[2]->text()),
              r.Ratios);
    EXPECT_EQ(QtToCp(calc.EditKp->text()), r.Kp);
    EXPECT_EQ(QtToCp(calc.EditK2new->text()), r.K2New);
  }
}

// The sheet's button: the calculator opens on the sheet's OKATO, place and the quarter's months
// of the year with their lengths and the kept values; cancelled, nothing changes; accepted, line
// 090 takes the calculated K2, the sheet's bases follow and the values are kept with the sheet.
// The calculator opens 520 x 400, centred on the screen.
TEST_F(TCalcK2Test, SheetButton) {
  TDocValues values = {"ЕНВД", "", "2008", "3: 03", "1", "20081015", "1"};
  TD060Use use;
  TFormD060Of2008 w(imputeddecl08a::TestHost(), use, values, imputeddecl08a::Declaration);
  TLxBase record;
  for (auto [k, v] : {std::pair{"П2_0_Мес1", "31"}, {"П2_0_Мес2", "10"}, {"П2_0_К2", "0.8"}})
    record.FieldSet(k, v);
  w.ListsLoad(record);
  w.OnValuesIn(values);
  TEFColLi_D060_2Of2008 &sheet = w.Sheet2(0);
  for (auto [row, v] : {std::pair<int, const char *>{s8Activity, "01"},
                        {3, "101000"},
                        {4, "77"},
                        {6, "Москва"},
                        {9, "5"},
                        {s8Okato, "45286560000"},
                        {s8Month1, "07"},
                        {s8Value1, "2"},
                        {s8Value2, "2"},
                        {s8Value3, "2"}})
    sheet.RowSet(row, v);
  const std::string base = sheet.Value(s8TaxBase);
  std::vector<std::string> seen;
  const auto open = [&seen](int Answer) {
    return [&seen, Answer](QDialog *D) {
      auto &calc = static_cast<TFormCalcK2 &>(*D);
      seen = {QtToCp(calc.EditOKATO->text()), QtToCp(calc.EditAddr->text())};
      for (size_t k = 0; k < 3; ++k)
        seen.push_back(
            QtToCp(calc.LabelNum[k]->text()) + " " + StrOfInt(calc.MonthDays[k]) + " " +
            QtToCp(calc.MonthCalendar[k]->selectedDate().toString(QStringLiteral("dd.MM.yyyy"))) +
            " " + QtToCp(calc.EditNum[k]->text()));
      seen.push_back(QtToCp(calc.EditK2new->text()) + " " + calc.FileSuffix);
      // Centred on the screen, at its size of 520 x 400 with the three months side by side.
      EXPECT_EQ(D->size(), QSize(520, 400));
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      EXPECT_EQ(D->pos(), QPoint(screen.x() + (screen.width() - D->width()) / 2,
                                 screen.y() + (screen.height() - D->height()) / 2));
      calc.EditNum[2]->setText(QStringLiteral("30"));
      D->done(Answer);
    };
  };
  std::string panelHint;
  User().In("FormD060Sheet").Then([&panelHint](QDialog *D) {
    panelHint = QtToCp(ChildNamed(D, "PanelMain")->toolTip());
    ClickButton(D, "BitBtnK2");
    ClickButton(D, "BitBtnCancel");
  });
  User().In("FormCalcK2").Then(open(mrCancel));
  w.Part2->LineSelect(0);
  w.Part2->SheetEdit();
  EXPECT_EQ(seen, (TList{"45286560000", "101000, Регион 77, Москва, 5", "Июль 31 01.07.2008 31",
                         "Август 31 01.08.2008 10", "Сентябрь 30 01.09.2008 ", "0.353 ___0"}));
  EXPECT_EQ(sheet.Value(s8K2) + " " + sheet.Value(s8TaxBase), "1 " + base);
  EXPECT_EQ(panelHint, "Информация о папке документа");

  User()
      .In("FormD060Sheet")
      .Then([](QDialog *D) {
        ClickButton(D, "BitBtnK2");
        ClickButton(D, "BitBtnOK");
      })
      .In("FormCalcK2")
      .Then(open(mrOK));
  w.Part2->SheetEdit();
  // (1 + 10/31 + 30/30) / 3 x 0.8 = 0.619.
  EXPECT_EQ(sheet.Value(s8K2), "0.619");
  EXPECT_NE(sheet.Value(s8TaxBase), base);
  EXPECT_EQ(sheet.Hidden, (std::array<std::string, 4>{"31", "10", "30", "0.8"}));
}

// The calculation's sheet: "ENVD" + the sheet's suffix + ".rtf" in the document folder, with
// the place, one row a month, the total of the rounded ratios and the three formulas.
TEST_F(TCalcK2Test, SheetPrint) {
  TOpenerStandIn opener;
  TFormCalcK2 calc(nullptr, Doc, "");
  calc.FileSuffix = "___3";
  calc.EditOKATO->setText(QStringLiteral(" 45286560000 "));
  calc.EditAddr->setText(CpToQt("101000, Москва {центр}"));
  const char *const names[] = {"Январь", "Февраль", "Март"};
  for (size_t k = 0; k < 3; ++k)
    calc.LabelNum[k]->setText(CpToQt(names[k]));
  for (auto [k, days] : {std::pair{0, "10"}, {1, "20"}, {2, "28"}})
    calc.EditNum[size_t(k)]->setText(CpToQt(days));
  calc.EditK2->setText(QStringLiteral("1"));
  EXPECT_EQ(calc.SheetFileName(), Doc + "ENVD___3.rtf");
  ASSERT_TRUE(calc.BitBtnRtfClick());
  EXPECT_TRUE(opener.WasOpened(Doc + "ENVD___3.rtf"));
  const std::string rtf = FileBytes(Doc + "ENVD___3.rtf");
  for (const char *part :
       {"ОКАТО: 45286560000\\par", "Адрес: 101000, Москва \\{центр\\}\\par", "Февраль\\cell",
        "0.71429\\cell", "Квсего\\cell", "2.07143\\cell", "Кфп = Квсего/3 = 0.69048\\par",
        "К2 = 1\\par", "К2нб = Кфп*К2 = 0.690\\par"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
  // The layout: Arial by default on A4 with its margins, the table centred at its four edges
  // (heading, numbering, three months) and the total under the last two, the ratios and the
  // total bold and right-aligned, the heading 8 pt.
  const std::vector<std::string> rows = RtfRowPlaces(rtf);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "-56 28: 1843 3123 5083 6743"), 5)
      << testing::PrintToString(rows);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "-56 28: 5083 6743"), 1);
  for (const char *part :
       {"\\deff1", "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb567", "\\trqc",
        "\\qr", "{\\b\\fs20 0.71429\\cell }", "{\\fs16 Соотношение (3)/(2)\\cell }",
        "{\\b\\fs20 Квсего\\cell }"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
}

} // namespace

namespace {

// Back from the calculator the sheet's window is active again and its list takes the keys, as on
// its opening; back from its close question, "Вернуться" leaves the focus on "Сохранить".
TEST_F(TCalcK2Test, SheetActiveAgainAfterCalculator) {
  TDocValues values = {"ЕНВД", "", "2008", "3: 03", "1", "20081015", "1"};
  TD060Use use;
  TFormD060Of2008 w(imputeddecl08a::TestHost(), use, values, imputeddecl08a::Declaration);
  TLxBase record;
  w.ListsLoad(record);
  std::vector<std::string> focus;
  const auto focused = [&focus](QDialog *D) {
    QWidget *f = D->focusWidget();
    focus.push_back(f ? QtToCp(f->objectName()) : std::string());
  };
  User().In("FormD060Sheet").Then([&](QDialog *D) {
    focused(D);
    QWidget *k2 = ChildNamed(D, "BitBtnK2");
    k2->setFocus();
    ClickButton(D, "BitBtnK2");
    focused(D);
    auto &sheet = static_cast<TFormD060Sheet &>(*D);
    sheet.Changed = true;
    D->reject();
    focused(D);
    sheet.Changed = false;
    D->reject();
  });
  User().In("FormCalcK2").Answer(mrCancel);
  User().In("Внимание!").Answer(mrOK);
  w.Part2->LineSelect(0);
  w.Part2->SheetEdit();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(focus, (TList{"PanelMainLxColLiListBox", "PanelMainLxColLiListBox", "BitBtnOK"}));
}

// Back from the box of a print that could not be made, the calculator is active again with the
// first month's days focused, as when it opened, and its values stay.
TEST_F(TCalcK2Test, CalculatorActiveAgainAfterPrintBox) {
  TFormCalcK2 calc(nullptr, Doc, "");
  OsFolderCreate(calc.SheetFileName());
  std::string focus, box;
  User()
      .In("FormCalcK2")
      .Then([&](QDialog *D) {
        auto &c = static_cast<TFormCalcK2 &>(*D);
        c.EditK2->setText(QStringLiteral("0.8"));
        c.EditK2->setFocus();
        ClickButton(D, "BitBtnRtf");
        QWidget *f = D->focusWidget();
        focus = f ? QtToCp(f->objectName()) : std::string();
        focus += " " + QtToCp(c.EditK2->text());
        D->done(mrCancel);
      })
      .In("Внимание!")
      .Then([&box](QDialog *D) {
        box = BoxText(D);
        D->done(mrCancel);
      });
  UiModalShow(&calc);
  OsFolderDelete(calc.SheetFileName());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(box.find("Ошибка создания файла:"), std::string::npos) << box;
  EXPECT_EQ(focus, "EditNum1 0.8");
}

} // namespace
