// FSS4.RTF, the check's report and the F4REPORT 0.5 file of the 2013 edition: the print run
// unchecked from "Доку&мент" with the OKATO boxes and table 3 to its row 7; the errors' list
// as the form words it; the file's golden file, its amounts by the older rules and what it
// never holds.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc13a/Edition.h"
#include "forms/fss/FssCalc13a/Tables.h"
#include "forms/fss/FssCalc13a/tests/FssCalc13aFixture.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace fsscalc13a {
namespace {

class FssCalc13aOutput : public fss::TFssOutputFixture {
protected:
  FssCalc13aOutput()
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2013", "09 / ", "0", "20131015", "1"}, F4Edition()) {}
};

// Each page comes out on a sheet of its own: the four pages of a document without ticks, all
// fourteen with every cell filled to its widest, and table 3.1 running onto one more sheet with
// 60 persons.
TEST(FssCalc13aPrint, EachPageOnASheetOfItsOwn) {
  const char *const ticks[] = {"R1T2ok",  "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok", "R1T43ok",
                               "R1T44ok", "R1T5ok",  "R2T8ok", "R2T9ok",  "R2T10ok"};
  TTempFolder folder;
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20131015"}};
  const auto sheets = [&](const fss::f2014::TPrintLists &Lists) {
    fss::FssDocumentPrinted(folder, [&](TRtfPage &Page) {
      fss::f2014::DocumentWrite(Page, PrintFlags(), values, Lists);
    });
    return TOffice::Sheets(folder / "FSS4.RTF");
  };
  EXPECT_EQ(sheets({}), 4);
  fss::CellsFilled(values, Cells(), ticks);
  EXPECT_EQ(sheets({}), 14);
  EXPECT_EQ(sheets({.Rows31 = fss::DisabledRows(60), .Rows45 = {}, .Totals31 = {}, .Totals45 = {}}),
            15);
}

// The 2013 form prints table 1 with the 2014 unit: line 4 opens merges of its code and sum that
// line 5 opens anew below them.
TEST(FssCalc13aPrint, Table1Line4OpensMergesOfItsCodeAndSum) {
  const fss::f2014::TPrintValues values = {
      {"DocDate", "20131015"}, {"T1s4c3", "vT1s4c3"}, {"T1s5c3", "vT1s5c3"}};
  TTempFolder folder;
  ASSERT_TRUE(RtfFileWrite(folder / "FSS4.RTF", [&](TRtfPage &Page) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), values, {});
  }));
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  for (const char *line : {"vT1s4c3", "vT1s5c3"})
    EXPECT_TRUE(fss::CellDefsOf(rtf, "Таблица 1", line)
                    .starts_with("-c3119/tlbr fb3544/tlbr fb4678/tlbr -c4961/lr "))
        << line;
}

// The 2013 form's tables 1 and 6: table 1's lines of the same layout as the line before them
// under its row definition; table 6's row 5 under row 4's.
TEST(FssCalc13aPrint, Table1And6LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table1And6DefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      true);
}

// Table 1's line 6 sub-line values stand at their edge 3119, at 1162 as the 2014 print declares
// them.
TEST(FssCalc13aPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "1162");
}

// Table 10's two data lines under one row definition.
TEST(FssCalc13aPrint, Table10DataLinesUnderOneDefinition) {
  fss::Table10LinesDefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2013 form's table 7: the lines whose cells repeat the line before them go under its row
// definition, and LibreOffice still reads each sum merged down over its sub-lines.
TEST(FssCalc13aPrint, Table7LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "Таблица 7", fss::Table7LinesOfSameLayout2014, fss::Table7Spans2014);
}

// The 2013 form's tables 8 and 9: each table's rows under the one definition before its heads.
TEST(FssCalc13aPrint, Tables8And9EachUnderOneDefinition) {
  fss::Tables8And9DefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2013 form's section I pages: table 2's first line opening a definition of its own; tables 3
// to 4.4 as the 2012 form has them.
TEST(FssCalc13aPrint, SectionOneTablesUnderTheDefinitionBefore) {
  EXPECT_EQ(fss::SectionOneRowsDefined([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
              fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
            }),
            (std::vector<std::string>{"++++===========", "+++=======", "++++==", "++++=====",
                                      "+=====+=", "+====", "+======"}));
}

// "Доку&мент" writes the window as it stands without a check, though the check would fail, and
// starts the viewer: the OKATO row in 11 boxes filled with "0", table 3 to its row 7, the pages
// numbered without gaps, no table 4.5.
TEST_F(FssCalc13aOutput, PrintRunsUncheckedWithTheOlderFlags) {
  Titles({{"StrNum", "0101234567"}, {"ГОД", "2013"}});
  TextSet(Form->Control("EditOKATO"), " 4528656 ");
  // Table 3 row 5 without the disabled persons' totals behind it: the check fails.
  Cells({{"T3s5c3", "2000.00"}, {"T3s7c3", "777.00"}});
  Tick("CheckBoxR1T31ok");
  Form->RowList("R1T31")->Store.Add(
      {"СИДОРОВА", "АННА", "", "20120101", "", "1000.00", "", "", "500.00", "500.00"});
  const std::string text = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКАТО", 11), std::vector<std::string>{"45286560000"});
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005"}));
  EXPECT_NE(text.find("777.00"), std::string::npos);
  EXPECT_NE(text.find("СИДОРОВА АННА"), std::string::npos);
  EXPECT_EQ(text.find("Таблица 4.5"), std::string::npos);
  EXPECT_EQ(User().Pending(), 0u);
}

// The grid pages through "Доку&мент", laid out as the 2014 print: a line of the same cells as
// the line above it goes under that line's row definition (tables 3 to 4.4 and 5), table 4.2's
// register head opens one of its own for its line 5.
TEST_F(FssCalc13aOutput, GridLinesOfSameLayoutUnderTheDefinitionBefore) {
  for (const char *t : {"CheckBoxR1T4ok", "CheckBoxR1T41ok", "CheckBoxR1T42ok", "CheckBoxR1T43ok",
                        "CheckBoxR1T44ok", "CheckBoxR1T5ok"})
    Tick(t);
  const std::string printed = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(printed.empty());
  fss::PagesDefinedExpect(FileBytes(Job + "FSS4.RTF"), fss::GridPagesDefined2014);
  // Table 4.3's codes headed as the window heads them, "Код строки" as in tables 4 to 4.4.
  const std::vector<std::string> lines = OfficeLines(printed);
  const auto at = std::ranges::find(lines, "Таблица 4.3"),
             next = std::ranges::find(lines, "Таблица 4.4");
  ASSERT_LT(at, next);
  EXPECT_NE(std::find(at, next, "Код строки"), next);
  EXPECT_EQ(std::find(at, next, "Код строк"), next);
}

// Печать takes the OKVED codes and the cells as the fields show them: a blank typed before a
// code moves it one box on, the payment orders' numbers and dates of tables 1 and 7 and a sum
// typed with blanks keep them (the 2013 form prints as the 2014 one).
TEST_F(FssCalc13aOutput, PrintTakesTheOkvedCodesAndTheCellsAsTyped) {
  PrintedAsTypedExpect({{"T1s16c1pn1", " 117 "},
                        {"T1s16c1pd1", " 01.02.2013"},
                        {"T1s1c3", "100.00 "},
                        {"T7s12c1pn1", " 118 "}},
                       "Таблица 3");
}

// The printed table 10 is the 2013 form's: the workplaces' attestation in its title, heads and
// lines, and no footnote under it.
TEST_F(FssCalc13aOutput, Table10PrintedAsTheAttestation) {
  Tick("CheckBoxR2T10ok");
  const std::vector<std::string> lines = OfficeLines(PrintedThrough("BitBtnRtf"));
  for (const char *text :
       {"СВЕДЕНИЯ О РЕЗУЛЬТАТАХ АТТЕСТАЦИИ РАБОЧИХ МЕСТ ПО УСЛОВИЯМ ТРУДА И ПРОВЕДЕННЫХ "
        "ОБЯЗАТЕЛЬНЫХ ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ РАБОТНИКОВ НА НАЧАЛО "
        "ГОДА",
        "Общее количество рабочих мест страхователя, подлежащих аттестации",
        "в том числе к вредным и опасным классам условий труда",
        "Аттестация рабочих мест по условиям труда",
        "Проведение обязательных предварительных и периодических медицинских осмотров "
        "(обследований) работников"})
    EXPECT_NE(std::ranges::find(lines, text), lines.end()) << text;
  for (const std::string &l : lines)
    EXPECT_EQ(l.find("специальной оценки"), std::string::npos) << l;
  EXPECT_EQ(User().Pending(), 0u);
}

// A print file that cannot be made: its box names the file, no viewer starts, and the log's
// "Печать..." is closed by "Печать не выполнена", not by "Печать завершена" (the 2013 form).
TEST_F(FssCalc13aOutput, PrintThatFailsSaysSoInItsLog) {
  const std::string file = Tmp / "missing/FSS4.RTF";
  WindowHost.Globals().FilePrint = file;
  WindowHost.LogDefine();
  WindowHost.LogEnable();
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *b) {
    text = BoxText(b);
    b->done(mrCancel);
  });
  ClickButton(Form.get(), "BitBtnRtf");
  WindowHost.LogDisable();
  EXPECT_EQ(text, "\rОшибка создания файла:\r" + file + "\rФайл или папка не найдены.\r");
  EXPECT_EQ(User().Pending(), 0u);
  std::vector<std::string> lines;
  for (const std::string &line : LxSplit(LogText(), '\n'))
    if (line.find("FssCalc13a: (0) Печать") != std::string::npos)
      lines.push_back(line.substr(line.find("Печать")));
  for (std::string &l : lines)
    if (!l.empty() && l.back() == '\r')
      l.pop_back();
  EXPECT_EQ(lines, (std::vector<std::string>{"Печать...", "Печать не выполнена"}));
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// The errors' list of a failing check, as the form words it: the header, the title page's
// heading, the registration number of nine digits, and title ratio 1 with more women than
// workers.
TEST_F(FssCalc13aOutput, FailingCheckWordsItsErrors) {
  Titles({{"StrNum", "123456789"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2013"},
          {"ПЕР", "09"},
          {"Шифр1", "071"},
          {"ЧСЛ", "30"},
          {"ЖЕН", "35"}});
  std::vector<std::string> errors;
  User().In("Ошибки").Then([&errors](QDialog *w) {
    const QStringList lines =
        w->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText().split(u'\n');
    for (const QString &l : lines)
      errors.push_back(QtToCp(l));
    w->done(mrCancel);
  });
  EXPECT_FALSE(ReportEdition().Check(*Form, false));
  const std::string bar(1, '\xA6'), rule(83, '-');
  const auto row = [&bar](const char *No, const char *Left, const char *Rel, const char *Right,
                          const char *Word = "") {
    const std::string l = Left, r = Right;
    return std::string(No) + std::string(2 - std::string(No).size(), ' ') + bar + "       " + bar +
           l + std::string(28 - l.size(), ' ') + bar + Rel + bar + r +
           std::string(30 - r.size(), ' ') + bar + Word;
  };
  const std::vector<std::string> golden = {
      "№№" + bar + "Период " + bar + " Показатели сопоставляемые  " + bar + "  " + bar +
          "с котор.произв. сопоставление " + bar + "Результат",
      rule,
      "               Информационные показатели титульного листа                " + bar,
      rule,
      row("", "Показатель поля", "= ", "10 цифр"),
      row("", "\"Регистрационный номер", "  ", ""),
      row("", "страхователя\"", "  ", ""),
      row("", "                   123456789", "= ", "НЕ 10 ЦИФР", "ОШИБКА"),
      rule,
      row("1", "Показатель поля \"из них:", "<=", "Показатель поля \"численность"),
      row("", "женщин\"", "  ", "работников\""),
      row("", "                          35", "<=", "30", "ОШИБКА"),
      rule};
  ASSERT_GE(errors.size(), golden.size());
  EXPECT_EQ(std::vector<std::string>(errors.begin(), errors.begin() + long(golden.size())), golden);
  for (const std::string &l : errors)
    EXPECT_TRUE(l.size() == 83 || l.ends_with(bar) || l.ends_with("ОШИБКА")) << l;
}

// The 0.5 file of the third quarter of 2013: OKATO after OGRN, "&" in the name, one disabled
// person, table 1's order and table 7's with a date; saved under its prescribed name, as
// xmllint reads it.
TEST_F(FssCalc13aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2013"},
          {"ПЕР", "09"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"OKATO", "45286560000"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "1"},
          {"УЧН", "0"},
          {"БОСС", "Петров Петр Петрович"},
          {"R2OKVED", "85.11.1"}});
  Form->EditName->setText(CpToQt("ООО Ромашка & Сын"));
  Cells({{"T1s1c3", "1234.5"},
         {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},
         {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"},
         {"T1s16c1pd1", "15.08.2013"},
         {"T1s16c1pn1", "117"},
         {"T3s1c3", "30000"},
         {"T3s1c4", "10000"},
         {"T3s5c3", "2000"},
         {"T3s7c3", "0"},
         {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},
         {"T6s3c3", "10000"},
         {"T7s2c1Sym1", "20.00"},
         {"T7s12c1Sym1", "20.00"},
         {"T7s12c1pd1", "14.08.2013"},
         {"T7s12c1pn1", "120"}});
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20130315", "20150315",
                                     "2000.00", "", "1000.00", "500.00", "500.00"});
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2013_09.xml",
                         "forms/fss/FssCalc13a/tests/data/");
  for (const std::string &l : Built())
    for (const char *never : {"F4PAT", "ID_WPAT", " S8"})
      EXPECT_EQ(l.find(never), std::string::npos) << l;
}

// The amounts by the older rules: "-0.001" is written "-0.00", "0.125" "0.13", and a text with
// a blank and a comma by its digits; OKATO is left out when empty, written empty when blank.
TEST_F(FssCalc13aOutput, AmountsByTheOlderRulesAndNoEmptyOkato) {
  const struct {
    const char *Typed, *Written;
  } cases[] = {{"-0.001", " T7R5C1=\"-0.00\""},
               {"0.125", " T7R5C1=\"0.13\""},
               {"1 234,56", " T7R5C1=\"123456.00\""}};
  for (const auto &c : cases) {
    fss::CellEdit(Form.get(), "T7s2c1Sym1")->setText(CpToQt(c.Typed));
    const std::string info = LineOf("F4INFO");
    EXPECT_NE(info.find(c.Written), std::string::npos) << info;
  }
  EXPECT_EQ(LineOf("TITLE").find("OKATO"), std::string::npos);
  // A code of blanks is a value typed: written empty.
  TextSet(Form->Control("EditOKATO"), "   ");
  EXPECT_NE(LineOf("TITLE").find(" OKATO=\"\""), std::string::npos);
  Form->TitleSet("OGRN", "1027700132195");
  TextSet(Form->Control("EditOKATO"), "45286560000");
  EXPECT_NE(LineOf("TITLE").find(" OGRN=\"1027700132195\" OKATO=\"45286560000\""),
            std::string::npos);
}

// The 2013 form's "XML-Фа&йл" stays off while the file window is open, and is on again after it.
TEST_F(FssCalc13aOutput, XmlButtonOffWhileTheFileWindowIsOpen) {
  Titles({{"ГОД", "2013"}, {"ПЕР", "09"}});
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnXml"), "off, on");
}

// The head rows each one run at their size, as the 2014 print has them: the continued cells of
// the rows under the first as well as their texts (tables 2 to 5, 6 and 10).
TEST_F(FssCalc13aOutput, HeadRowsOneRunAtTheirSize) {
  for (const char *t : {"CheckBoxR1T2ok", "CheckBoxR1T31ok", "CheckBoxR1T4ok", "CheckBoxR1T41ok",
                        "CheckBoxR1T5ok", "CheckBoxR2T10ok"})
    Tick(t);
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  std::vector<fss::THeadLooks> tables = fss::HeadLooksOfTables2To6;
  tables.push_back({"Таблица 10", "всего\\cell", "4 класс", "qc fs14", 15});
  fss::HeadLooksExpect(FileBytes(Job + "FSS4.RTF"), tables);
}

// Table 3.1's amounts read digit by digit and written with two decimals, as this form's numbers.
TEST_F(FssCalc13aOutput, Table31AmountsReadDigitByDigit) { Table31AmountsDigitByDigitExpect(); }

// The two head lines of tables 1 and 7 are 6 pt throughout, the empty gap between the halves
// included; the lines below them are 8 pt.
TEST_F(FssCalc13aOutput, HeadLinesAndTheirGapInSixPoints) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *table : {"Таблица 1", "Таблица 7"})
    EXPECT_TRUE(fss::HeadLinesInSixPoints(rtf, table)) << table;
}

// The progress panel as the build lets it repaint: each label as its part begins, the gauge one
// further once the part is written, the window repainting after every step.
TEST_F(FssCalc13aOutput, ProgressStepsAfterEachPart) {
  EXPECT_EQ(ProgressShown(), FiveParts05And06());
}

// The 2013 form's pages after a break open with their empty 1-pt line, as its break writes it,
// and each comes out on a sheet of its own.
TEST_F(FssCalc13aOutput, PagesAfterABreakOpenWithTheirOnePointLine) {
  EXPECT_EQ(BreaksPrinted({}), "pages 4, breaks 3, opened 3");
}

} // namespace
} // namespace fsscalc13a
