// FSS4.RTF and the F4REPORT 0.6 file of the 2014 edition: the pages of the twelve ticks numbered
// without gaps, the 2013 form's flags, the print run unchecked from the window; the file's golden
// file, the children of section I, the signer's number and the period; the 0.5 column of the
// 2013 form over the same values.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc14a/Edition.h"
#include "forms/fss/FssCalc14a/Print.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc14a/Xml.h"
#include "forms/fss/FssCalc14a/tests/FssCalc14aFixture.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssRun.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/DiskFault.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace fsscalc14a {
namespace {

using TPairs = std::vector<std::pair<const char *, const char *>>;
using fss::f2014::TPrintPage;
using enum fss::f2014::TPrintLead;
using TRows = std::vector<std::vector<std::string>>;
using fss::RowDefOf;

const char *const AllTicks[] = {"R1T2ok",  "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok", "R1T43ok",
                                "R1T44ok", "R1T45ok", "R1T5ok", "R2T8ok",  "R2T9ok",  "R2T10ok"};

// The print's steps: none ticked gives the title, tables 1 and 3, and tables 6 and 7 after the
// break that stands for table 5; all twelve give fifteen pages, table 5 the twelfth and
// landscape; one of tables 8 and 9 brings their page; the 2013 form has no table 4.5 page.
TEST(FssCalc14aPrint, PageSequenceOfTheTicks) {
  using P = TPrintPage;
  const auto steps = [](std::set<std::string> Ticked,
                        const fss::f2014::TPrintFlags &F = PrintFlags()) {
    return fss::f2014::PrintSequence([&](const std::string &K) { return Ticked.count(K) > 0; }, F);
  };
  using S = std::vector<fss::f2014::TPrintStep>;
  EXPECT_EQ(steps({}), (S{{Nothing, P::Title},
                          {Break, P::Table1},
                          {Break, P::Table3},
                          {Break, P::None},
                          {Nothing, P::Tables6And7}}));
  const S all = steps(std::set<std::string>(std::begin(AllTicks), std::end(AllTicks)));
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all[11], (fss::f2014::TPrintStep{Landscape, P::Table5}));
  EXPECT_EQ(all[12], (fss::f2014::TPrintStep{Nothing, P::Tables6And7}));
  EXPECT_EQ(all.back(), (fss::f2014::TPrintStep{Break, P::Table10}));
  EXPECT_EQ(steps({"R2T9ok"}).back(), (fss::f2014::TPrintStep{Break, P::Tables8And9}));
  fss::f2014::TPrintFlags older2013 = PrintFlags();
  older2013.Table45 = false;
  const S older = steps({"R1T45ok", "R1T44ok"}, older2013);
  EXPECT_EQ(older.size(), 6u);
  EXPECT_EQ(std::count(older.begin(), older.end(), fss::f2014::TPrintStep{Break, P::Table45}), 0);
}

// The whole document over Values and the lists, as LibreOffice's text; Flat gets its flat XML.
std::string DocumentPrinted(const TTempFolder &Folder, const fss::f2014::TPrintFlags &F,
                            const fss::f2014::TPrintValues &Values,
                            const fss::f2014::TPrintLists &Lists, std::string *Flat = nullptr) {
  return fss::FssDocumentPrinted(
      Folder, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, F, Values, Lists); }, Flat);
}

// The RTF of the whole document over Values and the lists, as written.
std::string DocumentRtf(const fss::f2014::TPrintValues &Values,
                        const fss::f2014::TPrintLists &Lists) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  EXPECT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), Values, Lists); }));
  return FileBytes(rtf);
}

// Fifteen pages numbered without gaps, both numbers in every head, the tables in the order of
// the ticks with the disabled persons and the patent, table 5 alone in a landscape section; the
// same values under the 2013 form's flags print the OKATO code in its 11 boxes, table 3 to its
// row 7 and no table 4.5.
TEST(FssCalc14aPrint, PagesNumberedWithoutGapsAndTheOlderFlags) {
  const TRows disabled = {
      {"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20130315", "", "1500", "", "12.5", "", ""}};
  const TRows patents = {
      {"7700123", "Ремонт обуви", "05", "20140101", "", "250.00", "", "250.00", "", ""}};
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"ОБСП", "12"},
                                     {"DocDate", "20140715"},  {"OKATO", "4512345"},
                                     {"T3s7c3", "777.00"},     {"T3s8c3", "888.00"}};
  for (const char *t : AllTicks)
    values[t] = "1";
  const fss::f2014::TPrintLists lists{.Rows31 = disabled,
                                      .Rows45 = patents,
                                      .Totals31 = {"", "", "", "", "", "1500", "", "12.5", "", ""},
                                      .Totals45 = {}};
  TTempFolder folder;
  std::string flat;
  const std::string text = DocumentPrinted(folder, PrintFlags(), values, lists, &flat);
  const std::vector<std::string> lines = OfficeLines(text);
  std::vector<std::string> pages;
  for (int p = 1; p <= 15; ++p)
    pages.push_back(StrPadLeft(StrOfInt(p), '0', 3));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), pages);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
            std::vector<std::string>(15, "0101234567/1200000000"));
  EXPECT_EQ(TextsMissingInOrder(
                text, {"Приложение 1 к Приказу Министерства труда и социльной защиты России от "
                       "19.03.2013 №107н",
                       "Таблица 1\n",
                       "Задолженность за страхователем на конец отчетного (расчетного) периода",
                       "Таблица 2\n",
                       "Таблица 3\n",
                       "888.00",
                       "Таблица 3.1\n",
                       "ИВАНОВ ИВАН ИВАНОВИЧ",
                       "15.03.2013",
                       "1500.00",
                       "12.50",
                       "Таблица 4\n",
                       "Таблица 4.1\n",
                       "Таблица 4.2\n",
                       "Таблица 4.3\n",
                       "Таблица 4.4\n",
                       "Таблица 4.5\n",
                       "7700123",
                       "Таблица 5\n",
                       "Таблица 6\n",
                       "Таблица 7\n",
                       "Таблица 8\n",
                       "Таблица 9\n",
                       "Таблица 10\n"}),
            "");
  EXPECT_EQ(text.find("ОКАТО"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(flat), 1u);
  // Each page on a sheet of its own.
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), 15);

  fss::f2014::TPrintFlags of2013 = PrintFlags();
  of2013.Okato = true;
  of2013.Table3Rows = 7;
  of2013.Table45 = false;
  of2013.Table10Note = false;
  const std::string older = DocumentPrinted(folder, of2013, values, lists);
  const std::vector<std::string> olderLines = OfficeLines(older);
  EXPECT_EQ(OfficeBoxesAfter(olderLines, "Код по ОКАТО", 11),
            std::vector<std::string>{"45123450000"});
  EXPECT_EQ(OfficeBoxesAfter(olderLines, "Стр.", 3).size(), 14u);
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), 14);
  EXPECT_NE(older.find("777.00"), std::string::npos);
  EXPECT_EQ(older.find("888.00"), std::string::npos);
  EXPECT_EQ(older.find("Таблица 4.5"), std::string::npos);
  EXPECT_NE(older.find("Таблица 10\n"), std::string::npos);
  EXPECT_EQ(older.find("результаты аттестации рабочих мест"), std::string::npos);
}

// Each page comes out on a sheet of its own: the four pages of a document without ticks, all
// fifteen with every cell filled to its widest, and the lists of tables 3.1 and 4.5 each running
// onto one more sheet with 60 lines.
TEST(FssCalc14aPrint, EachPageOnASheetOfItsOwn) {
  TTempFolder folder;
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20140715"}};
  DocumentPrinted(folder, PrintFlags(), values, {});
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), 4);
  fss::CellsFilled(values, Cells(), AllTicks);
  DocumentPrinted(folder, PrintFlags(), values, {});
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), 15);
  DocumentPrinted(folder, PrintFlags(), values,
                  {.Rows31 = fss::DisabledRows(60),
                   .Rows45 = fss::PatentRows(60),
                   .Totals31 = {},
                   .Totals45 = {}});
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), 17);
}

// Table 4.3's note after the page's foot in the 47 lines of the window's box, each a paragraph,
// lines broken in mid-sentence too, on the 2014 form and the 2013 form alike.
TEST(FssCalc14aPrint, Table43NoteInTheLinesOfItsBox) {
  TTempFolder folder;
  const fss::f2014::TPrintValues values = {{"R1T43ok", "1"}};
  fss::f2014::TPrintFlags of2013 = PrintFlags();
  of2013.Okato = true;
  of2013.Table3Rows = 7;
  of2013.Table45 = false;
  for (const fss::f2014::TPrintFlags &f : {PrintFlags(), of2013}) {
    const std::vector<std::string> lines = OfficeLines(DocumentPrinted(folder, f, values, {}));
    const auto at = [&lines](const std::string &Line) {
      return std::ranges::find(lines, Line) - lines.begin();
    };
    const auto first =
        at("<*> К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 "
           "Федерального закона от 24 июля 2009 г. №");
    ASSERT_LT(size_t(first), lines.size());
    EXPECT_GT(first, at("(Подпись)"));
    for (const auto &[line, place] : std::vector<std::pair<const char *, long>>{
             {"видов экономической деятельности ОК 029-2001 (КДЕС Ред.1) которых являются:", 3},
             {"щ) транспорт и связь (код ОКВЭД 60 - 64);", 28},
             {"92.51);", 37},
             {"Федерального закона от 24 июля 2009 г. № 212-ФЗ;", 42},
             {"я.10) производство стальной проволоки (код ОКВЭД 27.34).", 46}})
      EXPECT_EQ(at(line) - first, place) << line;
    // The next page's head follows the last line.
    ASSERT_LT(size_t(first + 47), lines.size());
    EXPECT_EQ(lines[size_t(first + 47)], "Регистрационный номер страхователя");
  }
}

// Table 4.5: its number above the title, and under the title an empty line of the title's size
// before the table.
TEST(FssCalc14aPrint, Table45TitleThenAnEmptyLineOfItsSize) {
  TTempFolder folder;
  DocumentPrinted(folder, PrintFlags(), {{"R1T45ok", "1"}}, {});
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  const size_t number = rtf.find("Таблица 4.5"), title = rtf.find("№212-ФЗ<*>", number);
  ASSERT_NE(title, std::string::npos);
  const std::string gap = rtf.substr(title, rtf.find("\\trowd", title) - title);
  EXPECT_EQ(gap.find("\\fs12"), std::string::npos) << gap;
  EXPECT_NE(gap.find("\\fs20"), std::string::npos) << gap;
  // The title's paragraph end, then the empty line's.
  EXPECT_NE(gap.find("\\par"), gap.rfind("\\par")) << gap;
}

// The title page as the 2014 form has it: the notice of the 15th, the termination caption
// underlined, the address lines as high as their text, "стр." and "листах" right-aligned, and
// the fund's two code boxes of the signed half ending at 8788.
TEST(FssCalc14aPrint, TitlePageOfTheForm) {
  const fss::f2014::TPrintValues values = {{"StrNum", "0101234567"},
                                           {"DocDate", "20140715"},
                                           {"РЙН", "Центральный"},
                                           {"РЙС", "р-н"},
                                           {"УЧН", "0"},
                                           {"УЛЧ", " Устав "}};
  TTempFolder folder;
  std::string flat;
  const std::string text = DocumentPrinted(folder, PrintFlags(), values, {}, &flat);
  // The authority document in its box, trimmed, whoever signs.
  const std::vector<std::string> lines = OfficeLines(text);
  const auto document =
      std::ranges::find(lines, "Документ, подтверждающий полномочия представителя");
  ASSERT_NE(document, lines.end());
  EXPECT_NE(std::find(document, lines.end(), "Устав"), lines.end());
  EXPECT_NE(text.find("Представляется не позднее 15-го числа календарного месяца,\nследующего за "
                      "отчетным периодом, в территориальный орган\nФонда социального страхования "
                      "Российской Федерации\nФорма-4 ФСС\n"),
            std::string::npos);
  EXPECT_EQ(text.find("20-го"), std::string::npos);
  EXPECT_TRUE(
      OfficeRunStyled(flat, "Прекращение деятельности", "style:text-underline-style=\"solid\""));
  for (const char *unit : {"стр.", "листах"})
    EXPECT_TRUE(OfficeRunStyled(flat, unit, "fo:text-align=\"end\"")) << unit;
  const std::string rtf = FileBytes(folder / "FSS4.RTF");
  EXPECT_EQ(RowDefOf(rtf, "Шифр страхователя", "Центральный р-н"), "0: 567 9639");
  EXPECT_EQ(RowDefOf(rtf, "Заполняется работником фонда", "1 - страхователь,"),
            "0: 567 851 5103 8221 8505 8788 9639");
  // The two date rows in boxes 284 and 283 wide by turns, within the page's right rule, and
  // "Дата" centred beside the signature line.
  EXPECT_EQ(RowDefOf(rtf, "(Ф.И.О. руководителя", "Подпись"),
            "0: 709 1560 2127 2411 2694 2978 3261 3545 3828 4112 4395 4679 4962 5103 9639");
  EXPECT_EQ(RowDefOf(rtf, "Дата представления", "расчета"),
            "0: 142 4962 5103 6804 7088 7371 7655 7938 8222 8505 8789 9072 9356 9639");
  EXPECT_EQ(fss::AlignOf(rtf, "Подпись", "Дата"), "\\qc");
}

// The 2014 form's own wording of its titles and footnotes, read back in the page order; none of
// the 2016 form's.
TEST(FssCalc14aPrint, TitlesAndFootnotesAsTheFormWordsThem) {
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"},
                                     {"DocDate", "20140715"},
                                     {"T10s1k3", "12"},
                                     {"T10s1k7", "X"},
                                     {"T10s2k7", "5"}};
  for (const char *t : AllTicks)
    values[t] = "1";
  TTempFolder folder;
  const std::string text = DocumentPrinted(folder, PrintFlags(), values, {});
  EXPECT_EQ(
      TextsMissingInOrder(
          text, {"РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ",
                 "Код по ОКВЕД",
                 "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ ВРЕМЕННОЙ "
                 "НЕТРУДОСПОСОБНОСТИ И В СВЯЗИ С МАТЕРИНСТВОМ\n(руб. коп.)    Таблица 1\n",
                 "Таблица 3.1\n",
                 "Справка учреждения медико-социальной экспертизы, ВТЭК",
                 "всего с начала расчетного периода",
                 "в том числе за последние три месяца отчетного периода",
                 "дата выдачи",
                 "Для организаций, уставной капитал которых полностью состоит из вкладов "
                 "общественных организаций инвалидов",
                 "Таблица 4.1\n",
                 "<*> Представляется организациями, уставной капитал которых полностью "
                 "состоит из вкладов общественных организаций инвалидов",
                 "указанными в пункте 6 части 1 статьи 58 Федерального закона от 24 июля 2009 г. "
                 "№212-ФЗ",
                 "Для организаций, осуществляющих деятельность в области информационных "
                 "технологий",
                 "Таблица 4.2\n",
                 "Код строки",
                 "Сумма доходов, определяемая в соответствии со статьей 248 Налогового "
                 "кодекса РФ, всего (руб.)",
                 "статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ (%) (стр.3 / стр.2) "
                 "х 100\n",
                 "Дата записи в реестре акредитованных организаций",
                 "деятельность в области информационных технологий <*>",
                 "<*> В соответствии с пунктом 9 Положения о государственной аккредитации "
                 "организаций",
                 "указанными в пункте 8 части 1 статьи 58 Федерального закона от 24 июля "
                 "2009 г. №212-ФЗ <*>",
                 "Таблица 4.3\n",
                 "Код строк\n",
                 "<*> К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58",
                 "я.10) производство стальной проволоки (код ОКВЭД 27.34).",
                 "указанными в пункте 11 части 1 статьи 58",
                 "Для некоммерческих организаций",
                 "Таблица 4.4\n",
                 "Сумма доходов<*>, всего (руб.)",
                 "<*> При определении объема доходов организации",
                 "Таблица 4.5\n",
                 "указанными в пункте 14 части 1 статьи 58 Федерального закона от 24 июля 2009 г. "
                 "№212-ФЗ<*>",
                 "Вид предпринимательской деятельности, установленный законом субъекта Российской "
                 "Федерации",
                 "начисленных индивидуальными предпринимателями, осуществляющими вид деятельности, "
                 "указанный в "
                 "патенте",
                 "<*> Представляется плательщиками страховых взносов – индивидуальными "
                 "предпринимателями, "
                 "применяющими патентную систему налогообложения",
                 "РАСШИФРОВКА ВЫПЛАТ, ПРОИЗВЕДЕННЫХ ЗА СЧЕТ СРЕДСТВ ФЕДЕРАЛЬНОГО БЮДЖЕТА\n"
                 "(руб. коп.)       Таблица 5\n",
                 "Подразделения особого риска",
                 "Дополнительные выплаты <*>",
                 "коли- чество дней, выплат, пособий",
                 "коли- чество дней\n",
                 "Социальное пособие на погребение <**>",
                 "ВСЕГО (1+2+3+6)",
                 "<*> Дополнительные выплаты в соответствии с Федеральным законом от 29 декабря "
                 "2006 г. N 255-ФЗ (зачет в страховой стаж нестраховых периодов)\n<**> Социальное "
                 "пособие на погребение или возмещение стоимости гарантированного перечня услуг "
                 "по погребению",
                 "Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА "
                 "ОБЯЗАТЕЛЬНОЕ СОЦИАЛЬНОЕ СТРАХОВАНИЕ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И "
                 "ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ И РАСХОДОВ НА ВЫПЛАТУ СТРАХОВОГО ОБЕСПЕЧЕНИЯ\n",
                 "БАЗА ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ\n(руб. коп.)       Таблица 6\n",
                 "(заполняется в рублях с двумя десятичными знаками после запятой)",

                 "Сведения о результатах проведенной специальной оценки условий труда* и "
                 "проведенных обязательных предварительных и периодических медицинских "
                 "осмотров работников на начало года",
                 "Таблица 10\n",
                 "Общее количество рабочих мест страхователя",
                 "3 класс",
                 "Проведение специальной оценки условий труда*",
                 "12",
                 "X",
                 "Проведение обязательных предварительных и периодических медицинских "
                 "осмотров работников",
                 "5",
                 "* и (или) в соответствии со статьей 27 Федерального закона от 28 декабря "
                 "2013 г. №426-ФЗ (\"Российская газета\" от 30 декабря 2013 г. №295) "
                 "результаты аттестации рабочих мест по условиям труда."}),
      "");
  for (const char *old : {"(СТРАХОВАТЕЛЯМИ)", "** В соответствии", "2002, № 22, ст. 2026",
                          "2005, №30, ст.3112", "ФИНАНСИРУЕМЫХ ИЗ",
                          "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ ПРОВЕДЕННОЙ", "действительны в течение пяти лет"})
    EXPECT_EQ(text.find(old), std::string::npos) << old;
}

// Every table in the cells of its form: a head row and a line of each (the split lines of tables
// 1, 6 and 7 among them) by their heights and right edges, on the fifteen pages of the ticks.
TEST(FssCalc14aPrint, TablesInTheirCells) {
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"},
                                     {"DocDate", "20140715"},
                                     {"OKVED", "85.11.11"},
                                     {"R2OKVED", "85.11.11"}};
  for (const char *t : AllTicks)
    values[t] = "1";
  // A value of its own in the first value cell of the lines looked for.
  for (const char *key :
       {"T1s1c3", "T1s13c3", "T1s16c1pn1", "T1s6c1d1",   "T1s10c3", "T2s1c3",  "T3s1c3",
        "T4s1c3", "T41s1c3", "T42s1c3",    "T42s5c3",    "T43s1c3", "T44s1c3", "T5s1c3",
        "T6s1c3", "T6s3c3",  "T7s1c3",     "T7s12c1pn1", "T8s1c3",  "T9s1c3",  "T10s1k3"})
    values[key] = std::string("v") + key;
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "", "20130315", "", "1500", "", "", "", ""}},
      .Rows45 = {{"7700123", "Ремонт обуви", "05", "20140101", "", "250", "", "", "", ""}},
      .Totals31 = {},
      .Totals45 = {}};
  const std::string text = DocumentRtf(values, lists);
  const std::string t6 = "1701 2126 3260 4394 5528 6379 7088 7797 8505 9639";
  std::string t5 = "1701 2098";
  for (int edge = 2098; edge < 15706;)
    for (int part : {567, 567, 1134})
      t5 += " " + StrOfInt(edge += part);
  const std::string t1 = "3119 3544 4678 4961 8080 8505 9639",
                    band = "340: 1701 1985 2268 2552 2835 3119 3402 3686 3969";
  const struct {
    const char *After, *Text;
    std::string Row;
  } cases[] = {
      {"Таблица 1", "Наименование показателя", "0: " + t1},
      {"Таблица 1", "vT1s1c3", "0: " + t1},
      {"Таблица 1", "vT1s13c3", "0: 3119 3544 4678 4961 5670 8079 8504 9638"},
      {"Таблица 1", "№ платеж. поруч", "0: 1985 3119 3544 4678 4961 6095 8080 8505 9639"},
      {"Таблица 1", "vT1s16c1pn1", "0: 1985 3119 3544 4678 4961 6095 6946 8080 8505 9639"},
      {"Таблица 1", "vT1s6c1d1", "0: 1985 3119 3544 4678 9639"},
      {"Таблица 1", "vT1s10c3", "0: 709 3119 3544 4678 9639"},
      {"Таблица 2", "Наименование статей", "0: 4536 5103 6237 9639"},
      {"Таблица 2", "vT2s1c3", "0: 4536 5103 6237 7938 9639"},
      {"Таблица 3", "Наименование показателя", "0: 2268 2835 4536 9639"},
      {"Таблица 3", "vT3s1c3", "0: 2268 2835 4536 6237 7938 9639"},
      {"Таблица 3.1", "N п/п", "0: 567 3402 5103 9639"},
      {"Таблица 3.1", "всего с начала расчетного периода", "0: 567 3402 5103 6237 9639"},
      {"Таблица 3.1", "дата выдачи", "0: 567 3402 4253 5103 6237 7371 8505 9639"},
      {"Таблица 3.1", "ИВАНОВ", "0: 567 3402 4253 5103 6237 7371 8505 9639"},
      {"Таблица 3.1", "Итого выплат", "0: 5103 6237 7371 8505 9639"},
      {"ИВАНОВ", "Наименование показателя", "284: 3402 3969 5387 9639"},
      {"ИВАНОВ", "vT4s1c3", "567: 3402 3969 5387 6804 8222 9639"},
      {"Таблица 4.1", "vT41s1c3", "567: 3402 3969 5387 6804 8222 9639"},
      {"Таблица 4.2", "vT42s1c3", "284: 3402 3969 6804 9639"},
      {"Таблица 4.2", "Дата записи в реестре", "284: 3402 3969 6804 9639"},
      {"Таблица 4.2", "vT42s5c3", "284: 3402 3969 6804 9639"},
      {"Таблица 4.3", "vT43s1c3", "284: 4536 5103 9639"},
      {"Таблица 4.4", "vT44s1c3", "284: 5670 6237 7938 9639"},
      {"Таблица 4.5", "№ п/п", "284: 284 1844 3545 5529 9639"},
      {"Таблица 4.5", "7700123", "284: 284 1844 3545 4537 5529 6663 7655 8647 9639"},
      {"Таблица 4.5", "Итого выплат", "284: 5529 6663 7655 8647 9639"},
      {"Таблица 5", "Наименование статей", "284: 1701 2098 4366 15706"},
      {"Таблица 5", "vT5s1c3", "567: " + t5},
      {"vT5s1c3", "Код по ОКВЕД", band},
      {"Таблица 6", "vT6s1c3", "284: " + t6},
      {"Таблица 6", "vT6s3c3", "284: 567 " + t6},
      {"Таблица 7", "Наименование показателя", "284: " + t1},
      {"Таблица 7", "vT7s1c3", "284: " + t1},
      {"Таблица 7", "vT7s12c1pn1", "284: 3119 3544 4678 4961 6095 6946 8080 8505 9639"},
      {"Таблица 8", "vT8s1c3", "284: 4820 5670 7371 9639"},
      {"Таблица 9", "vT9s1c3", "284: 4820 5670 9639"},
      {"Таблица 10", "vT10s1k3", "1701: 2268 2835 3827 4819 5811 6804 8222 9639"},
  };
  EXPECT_EQ(RowDefOf(text, "РАЗДЕЛ I.", "Код по ОКВЕД"), band);
  // The page head of the landscape page stands as on the portrait ones.
  std::string head = "340: 2268";
  for (int edge = 2268; edge < 8232;)
    head += " " + StrOfInt(edge += 284);
  head += " 8799 9083 9367 9651";
  EXPECT_EQ(RowDefOf(text, "Таблица 4.4", "Стр."), head);
  EXPECT_EQ(RowDefOf(text, "\\lndscpsxn", "Стр."), head);
  for (const auto &c : cases)
    EXPECT_EQ(RowDefOf(text, c.After, c.Text), c.Row) << c.After << " / " << c.Text;
}

// The 2014 form's tables 1 and 6: table 1's lines of the same layout as the line before them
// under its row definition; table 6's row 5 under row 4's.
TEST(FssCalc14aPrint, Table1And6LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table1And6DefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      true);
}

// Table 1's line 6 sub-line values stand at their edge 3119, at 1162 as the form declares them.
TEST(FssCalc14aPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "1162");
}

// Table 10's two data lines under one row definition.
TEST(FssCalc14aPrint, Table10DataLinesUnderOneDefinition) {
  fss::Table10LinesDefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2014 form's table 7: the lines whose cells repeat the line before them go under its row
// definition, and LibreOffice still reads each sum merged down over its sub-lines.
TEST(FssCalc14aPrint, Table7LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "Таблица 7", fss::Table7LinesOfSameLayout2014, fss::Table7Spans2014);
}

// The 2014 form's tables 8 and 9: each table's rows under the one definition before its heads.
TEST(FssCalc14aPrint, Tables8And9EachUnderOneDefinition) {
  fss::Tables8And9DefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2014 form's section I pages: table 2's first line opening a definition of its own; table 3's
// eight lines under its numbers' definition, tables 4 to 4.4 as the 2012 form has them.
TEST(FssCalc14aPrint, SectionOneTablesUnderTheDefinitionBefore) {
  EXPECT_EQ(fss::SectionOneRowsDefined([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
              fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
            }),
            (std::vector<std::string>{"++++===========", "+++========", "++++==", "++++=====",
                                      "+=====+=", "+====", "+======"}));
}

// The lines of lists 3.1 and 4.5 take the cells of their numbers row: no definition of their
// own; the total line has one.
TEST(FssCalc14aPrint, ListLinesUnderTheNumbersRowsDefinition) {
  const fss::f2014::TPrintValues values = {{"R1T31ok", "1"}, {"R1T45ok", "1"}};
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "", "20130315", "", "1500", "", "", "", ""},
                 {"ПЕТРОВ", "ПЁТР", "", "20130315", "", "700", "", "", "", ""}},
      .Rows45 = {{"7700123", "Ремонт обуви", "05", "20140101", "", "250", "", "", "", ""},
                 {"7700124", "Ремонт обуви", "05", "20140101", "", "150", "", "", "", ""}},
      .Totals31 = {},
      .Totals45 = {}};
  const std::string text = DocumentRtf(values, lists);
  // Three head lines, the numbers and the total line's own before its text.
  for (const char *table : {"Таблица 3.1", "Таблица 4.5"})
    EXPECT_EQ(fss::RowDefsBetween(text, table, "Итого выплат"), 5u) << table;
  EXPECT_EQ(RowDefOf(text, "Таблица 3.1", "ПЕТРОВ"), "0: 567 3402 4253 5103 6237 7371 8505 9639");
  EXPECT_EQ(RowDefOf(text, "Таблица 4.5", "7700124"),
            "284: 284 1844 3545 4537 5529 6663 7655 8647 9639");
}

// Table 1 of the 2014 form as merged cells: the spans of lines 1, 13, 16, 19 and 10, line 4's code
// and sum opening merges that line 5 opens anew, codes and sums at the foot, the left sub-values
// at the foot but row 6's, the gap with its side lines only; and the title page's lines: the INN
// row's open tail, the signer's box, the date's open cells.
TEST(FssCalc14aPrint, Table1MergesAndFootsTitleSides) {
  fss::f2014::TPrintValues values = {{"DocDate", "20140715"}};
  for (const char *key : {"T1s1c3", "T1s13c3", "T1s14c3", "T1s3c1d2", "T1s4c3", "T1s5c3", "T1s19c3",
                          "T1s6c1d1", "T1s10c3", "T1s11c3", "T7s2c1d1"})
    values[key] = std::string("v") + key;
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), values, {}); }));
  const std::string text = FileBytes(rtf);
  const std::string box = "/tlbr", gap = " -c4961/lr ";
  // The left half's lines below the right half end in an open cell to the right edge.
  const std::string open = " -c9639/-";
  const struct {
    const char *Text;
    std::string Cells;
  } table1[] = {
      {"vT1s1c3", "fc3119" + box + " fb3544" + box + " fb4678" + box + gap + "-c8080" + box +
                      " -b8505" + box + " -b9639" + box},
      {"vT1s13c3", "cc3119" + box + " cb3544" + box + " cb4678" + box + gap + "fc5670" + box +
                       " -c8079" + box + " -b8504" + box + " -b9638" + box},
      {"vT1s14c3", "cc3119" + box + " cb3544" + box + " cb4678" + box + gap + "cc5670" + box +
                       " -c8079" + box + " -b8504" + box + " -b9638" + box},
      {"vT1s3c1d2", "fc1985" + box + " fb3119" + box + " cb3544" + box + " cb4678" + box + gap +
                        "-c6946" + box + " -c8080" + box + " cb8505" + box + " cb9639" + box},
      {"№ платеж. поруч", "cc1985" + box + " cb3119" + box + " cb3544" + box + " cb4678" + box +
                              gap + "-c6095" + box + " -c8080" + box + " cb8505" + box + " cb9639" +
                              box},
      // Line 4 opens merges of its code and sum that line 5 opens anew.
      {"vT1s4c3", "-c3119" + box + " fb3544" + box + " fb4678" + box + gap + "-c8080" + box +
                      " -b8505" + box + " -b9639" + box},
      {"vT1s5c3", "-c3119" + box + " fb3544" + box + " fb4678" + box + gap + "-c8080" + box +
                      " -b8505" + box + " -b9639" + box},
      {"vT1s19c3", "-c1985" + box + " -b3119" + box + " cb3544" + box + " cb4678" + box + gap +
                       "fc8080" + box + " fb8505" + box + " fb9639" + box},
      {"vT1s6c1d1", "-c1985" + box + " -c3119" + box + " cb3544" + box + " cb4678" + box + open},
      {"vT1s10c3", "fc709" + box + " -b3119" + box + " -b3544" + box + " -b4678" + box + open},
      {"vT1s11c3", "cc709" + box + " -b3119" + box + " -b3544" + box + " -b4678" + box + open},
  };
  for (const auto &c : table1)
    EXPECT_EQ(fss::CellDefsOf(text, "Таблица 1", c.Text), c.Cells) << c.Text;
  EXPECT_EQ(fss::LookOf(text, "РАЗДЕЛ I.", "Код по ОКВЕД"), "ql fs16");
  EXPECT_EQ(fss::LookOf(text, "Таблица 1", "Код строки"), "qc fs12");
  EXPECT_EQ(fss::LookOf(text, "Таблица 1", "vT1s1c3"), "qc fs16");
  // Table 7's codes and sums at the foot where they continue a merge too.
  EXPECT_EQ(fss::CellDefsOf(text, "Таблица 7", "vT7s2c1d1"),
            "-c1985" + box + " -c3119" + box + " cb3544" + box + " cb4678" + box + gap + "-c6946" +
                box + " -c8080" + box + " cb8505" + box + " cb9639" + box);
  EXPECT_EQ(fss::CellDefsOf(text, "Таблица 7", "№ плат. поруч."),
            "cc3119" + box + " cb3544" + box + " cb4678" + box + gap + "-c6095" + box + " -c8080" +
                box + " cb8505" + box + " cb9639" + box);

  std::string inn = "-c1134/r";
  for (int edge = 1418; edge <= 4542; edge += 284)
    inn += " -c" + StrOfInt(edge) + box;
  inn += " -c5677/l -c6527/r -c6811" + box + " -c7095" + box + " -c7379/lr -c7663" + box +
         " -c7947" + box + " -c8231/lr -c8515" + box + " -c8799" + box + " -c9651/l";
  EXPECT_EQ(fss::CellDefsOf(text, "(полное наименование", "ИНН"), inn);
  EXPECT_EQ(fss::CellDefsOf(text, "Заполняется работником фонда", "1 - страхователь,"),
            "-c567/r -c851" + box + " -c5103/lr -c8221/lr -c8505" + box + " -c8788" + box +
                " -c9639/l");
  EXPECT_EQ(fss::CellDefsOf(text, "Дата представления", "расчета"),
            "-c142/- -c4962/- -c5103/r -c6804/lr -c7088" + box + " -c7371" + box +
                " -c7655/lr -c7938" + box + " -c8222" + box + " -c8505/lr -c8789" + box +
                " -c9072" + box + " -c9356" + box + " -c9639" + box);
  EXPECT_EQ(fss::LookOf(text, "Заполняется", "Данный расчет представлен (код)"), "qr fs16");
}

class FssCalc14aOutput : public fss::TFssOutputFixture {
protected:
  FssCalc14aOutput()
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"}, F4Edition()) {}
};

// Печать writes the window as it stands without a check, though the check would fail, and starts
// the viewer with the file: the disabled persons' names, the registration number in every head,
// table 5 landscape.
TEST_F(FssCalc14aOutput, PrintRunsUncheckedAndStartsTheViewer) {
  const std::string rtf = Job + "FSS4.RTF";
  ASSERT_TRUE(Form->BitBtnPrint->isEnabled());
  Titles({{"StrNum", "0101234567"}, {"ГОД", "2014"}});
  // No INN and table 3 row 5 without the disabled persons' totals behind it: the check fails.
  Cells({{"T3s5c3", "2000.00"}});
  Tick("CheckBoxR1T31ok");
  Tick("CheckBoxR1T5ok");
  Form->RowList("R1T31")->Store.Add(
      {"СИДОРОВА", "АННА", "", "20120101", "", "1000.00", "", "", "500.00", "500.00"});
  const std::string text = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(text.empty());
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
            std::vector<std::string>(6, "0101234567/0000000000"));
  EXPECT_NE(text.find("СИДОРОВА АННА"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(rtf)), 1u);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// The 2014 form's grid pages through "Доку&мент": table 3's eight lines and tables 4 to 4.4 and
// 5 each under the first definition of their cells, table 4.2's register head one of its own.
TEST_F(FssCalc14aOutput, GridLinesOfSameLayoutUnderTheDefinitionBefore) {
  for (const char *t : {"CheckBoxR1T4ok", "CheckBoxR1T41ok", "CheckBoxR1T42ok", "CheckBoxR1T43ok",
                        "CheckBoxR1T44ok", "CheckBoxR1T5ok"})
    Tick(t);
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  std::vector<fss::TPageDefined> pages = fss::GridPagesDefined2014;
  pages[0].Defined = "+++========";
  fss::PagesDefinedExpect(FileBytes(Job + "FSS4.RTF"), pages);
}

// The head rows each one run at 6 pt (table 10's at 7 pt), centred: the continued cells of the
// rows under the first as well as their texts.
TEST_F(FssCalc14aOutput, HeadRowsOneRunAtTheirSize) {
  for (const char *t : {"CheckBoxR1T2ok", "CheckBoxR1T31ok", "CheckBoxR1T4ok", "CheckBoxR1T41ok",
                        "CheckBoxR1T45ok", "CheckBoxR1T5ok", "CheckBoxR2T10ok"})
    Tick(t);
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  std::vector<fss::THeadLooks> tables = fss::HeadLooksOfTables2To6;
  tables.push_back({"Таблица 4.5", "всего с начала расчетного периода", "3 месяц", "qc fs12", 15});
  tables.push_back({"Таблица 10", "всего\\cell", "4 класс", "qc fs14", 15});
  fss::HeadLooksExpect(FileBytes(Job + "FSS4.RTF"), tables);
}

// The title page's boxes as the fields stand at Печать: whole numbers filled with "0" on the
// left or cut to their last digits, INN and OGRN led by "00", codes cut after their boxes, a
// blank intermediate number two empty boxes, counts as digits; the address lines in their order,
// each name with its abbreviation, trimmed.
TEST_F(FssCalc14aOutput, TitlePageBoxesTheFieldsByTheirRules) {
  using TBoxes = std::vector<std::string>;
  const auto typed = [&](const char *Control, const char *Text) {
    static_cast<QLineEdit *>(Form->Control(Control))->setText(CpToQt(Text));
  };
  const auto chosen = [&](const char *Control, int Index) {
    static_cast<QComboBox *>(Form->Control(Control))->setCurrentIndex(Index);
  };
  struct TCase {
    const char *Label;
    TBoxes Boxes;
  };
  const auto expect = [&](const std::vector<TCase> &Cases) {
    EXPECT_FALSE(PrintedThrough("BitBtnRtf").empty());
    OsFileDelete(Tmp / "started");
    const std::string rtf = FileBytes(Job + "FSS4.RTF");
    for (const TCase &c : Cases)
      EXPECT_EQ(fss::BoxesAfter(rtf, "Форма-4 ФСС", c.Label, c.Boxes.size()), c.Boxes) << c.Label;
    return rtf;
  };
  typed("EditNomKorr", "1234");
  chosen("ComboBoxPeriod", 1);
  typed("EditPromRas", "");
  typed("EditYear", "");
  typed("EditINN", "7701234567");
  typed("EditOGRN", "1027700132195");
  typed("EditOKVED", "12.34.567");
  typed("EditTelIsp", "8495123456789012");
  for (const char *part : {"EditShifr1", "EditShifr2", "EditShifr3"})
    typed(part, "");
  typed("EditKolRab", "12abc");
  typed("EditWomen", "");
  typed("EditStr", "5");
  chosen("ComboBoxLikvid", 1);
  const std::map<std::string, std::string> address = {
      {"РР", "77"}, {"РЙН", " Центральный "}, {"РЙС", "р-н "}, {"РГН", "Москва"},
      {"РГС", "г"}, {"РУН", "Ленина"},        {"РУС", "ул"}};
  for (size_t i = 0; i < AddressPartKeys.size(); ++i)
    if (const auto it = address.find(AddressPartKeys[i]); it != address.end())
      Form->Address[i] = it->second;
  const std::string rtf =
      expect({{"Номер корректировки", {"2", "3", "4"}},
              {"Отчетный период (код)", {"0", "6", "/", "", ""}},
              {"Календарный год", {"0", "0", "0", "0"}},
              {"ИНН", {"0", "0", "7", "7", "0", "1", "2", "3", "4", "5", "6", "7"}},
              {"ОГРН (ОГРНИП)",
               {"0", "0", "1", "0", "2", "7", "7", "0", "0", "1", "3", "2", "1", "9", "5"}},
              {"Код по ОКВЭД", {"1", "2", ".", "3", "4", ".", "5", "6"}},
              {"Номер контактного телефона",
               {"8", "4", "9", "5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}},
              {"Шифр страхователя", {"0", "0", "0", "/", "0", "0", "/", "0", "0"}},
              {"Численность работников", {"12"}},
              {"женщин", {"0"}},
              {"Расчет представлен на", {"0", "0", "5"}},
              {"Прекращение деятельности", {"Л"}}});
  // The five address lines after the cipher: region, district, city, settlement, street.
  std::vector<std::string> lines;
  for (size_t at = rtf.find("\\cellx9639", rtf.find("Шифр страхователя")); lines.size() < 5;
       at = rtf.find("\\cellx9639", at + 1)) {
    ASSERT_NE(at, std::string::npos);
    const size_t text = rtf.find("\\b\\fs20 \r\n", rtf.find("\\cell }", at)) + 10;
    lines.push_back(rtf.substr(text, rtf.find("\\cell", text) - text));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"77", "Центральный  р-н", "Москва г", "", "Ленина ул"}));
  // A blank in each of the fund's two code boxes.
  EXPECT_EQ(fss::FundCodeBoxesOf(rtf), (TBoxes{" ", " "}));
  // A typed intermediate number, an empty INN and correction number, no termination mark;
  // numbers held with a blank before them print as the window shows them, not as 0.
  typed("EditPromRas", "0");
  typed("EditINN", "");
  typed("EditNomKorr", "");
  typed("EditWomen", " 3");
  typed("EditStr", " 7");
  chosen("ComboBoxLikvid", 0);
  TBoxes inn(12, "");
  inn[0] = inn[1] = "0";
  expect({{"Отчетный период (код)", {"0", "6", "/", "0", "0"}},
          {"ИНН", inn},
          {"Номер корректировки", {"0", "0", "0"}},
          {"женщин", {"3"}},
          {"Расчет представлен на", {"0", "0", "7"}},
          {"Прекращение деятельности", {""}}});
}

// Table 3.1 through Печать: the persons numbered in the list's order after its sort, the name's
// missing parts leaving no blank behind, a held date that is no date printed empty, the sums with
// two decimals (a text that is no number 0.00), the previous period left out; the totals row
// takes the list's bottom line.
TEST_F(FssCalc14aOutput, Table31PersonsInTheListsOrderAndItsTotals) {
  const std::string rtf = Table31Printed(
      {{"СИДОРОВА", "", "ПЕТРОВНА", "20120101", "20121301", "1500", "9", "12.5", "x", ""},
       {"АНОВ", "", "", "", "20141231", " 0.25 ", "", "", "2", ""}});
  ASSERT_FALSE(rtf.empty());
  const auto row = [&rtf](const std::string &Text) {
    return fss::RowCellsOf(rtf, "Таблица 3.1\\par", Text);
  };
  EXPECT_EQ(row("АНОВ\\cell"), "1|АНОВ||31.12.2014|0.25|0.00|2.00|0.00|");
  EXPECT_EQ(row("СИДОРОВА ПЕТРОВНА\\cell"),
            "2|СИДОРОВА ПЕТРОВНА|01.01.2012||1500.00|12.50|0.00|0.00|");
  EXPECT_EQ(row("Итого выплат"), "Итого выплат|1500.25|12.50|2.00|0.00|");
}

// Table 4.5 through Печать: a patent's dates as the list holds them, a held text with a blank
// round its digits no date and so an empty cell (table 3.1 trims it first), its amounts trimmed
// but as held; the kind as its code, " - " and its name.
TEST_F(FssCalc14aOutput, Table45PatentsDatesAsHeldAmountsTrimmed) {
  Tick("CheckBoxR1T45ok");
  Form->RowList("R1T45")->Store.Add(
      {"7700123", "Ремонт", "05", "20140101", "20141231", " 1500 ", "9", "250.5", "", ""});
  Form->RowList("R1T45")->Store.Add(
      {" 7700124 ", " Няня ", "", " 20140201", "20141130 ", "", "", "", "", "3"});
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  const auto row = [&rtf](const std::string &Text) {
    return fss::RowCellsOf(rtf, "Таблица 4.5\\par", Text);
  };
  EXPECT_EQ(row("7700123\\cell"), "1|7700123|05 - Ремонт|01.01.2014|31.12.2014|1500|250.5|||");
  EXPECT_EQ(row("7700124\\cell"), "2|7700124|- Няня||||||3|");
}

// Tables 2 and 3 print a cell's text as typed, blanks kept; table 4 prints it trimmed.
TEST_F(FssCalc14aOutput, Table4CellsTrimmedTables2And3AsTyped) {
  Tick("CheckBoxR1T2ok");
  Tick("CheckBoxR1T4ok");
  const struct {
    const char *Table, *Key, *Typed, *Printed;
  } cases[] = {{"Таблица 2\\par", "T2s1c3", " 10 ", "{\\fs20  10 \\cell"},
               {"Таблица 3\\par", "T3s1c3", " 100.00 ", "\n 100.00 \\cell"},
               {"Таблица 4\\par", "T4s1c3", " 7 ", "\n7\\cell"}};
  for (const auto &c : cases)
    Form->CellTextSet(c.Key, c.Typed);
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const auto &c : cases) {
    const size_t page = rtf.find(c.Table);
    ASSERT_NE(page, std::string::npos) << c.Table;
    EXPECT_LT(rtf.find(c.Printed, page), rtf.find("Достоверность", page)) << c.Key;
  }
}

// The table 1 page boxes the OKVED code as the field shows it: a blank typed before the code
// moves it one box on.
TEST_F(FssCalc14aOutput, Table1PageBoxesTheOkvedAsTyped) {
  static_cast<QLineEdit *>(Form->Control("EditOKVED"))->setText(QStringLiteral(" 85.11"));
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_EQ(fss::BoxesAfter(FileBytes(Job + "FSS4.RTF"), "", "Код по ОКВЕД", 8),
            (std::vector<std::string>{"", "8", "5", ".", "1", "1", "", ""}));
}

// Table 4.2's register entry: the window captions its date and number as Печать heads their
// columns, and names the line as Печать prints it.
TEST_F(FssCalc14aOutput, Table42RegisterCaptionedAsPrinted) {
  ArgsNoterWrite(Tmp.Path(), "viewer");
  TestHost().Globals().Print = Tmp / "viewer";
  fss::FormRegister42AsPrintedExpect(
      *Form, fss::PrintedThroughButton(*Form, Tmp / "started", Job + "FSS4.RTF"),
      "Сведения из реестра аккредитованных организаций, осуществляющих деятельность в области "
      "информационных технологий <*>");
}

// Печать takes the OKVED codes and the cells as the fields show them: the payment orders'
// numbers and dates of tables 1 and 7 and a sum typed with blanks keep them.
TEST_F(FssCalc14aOutput, PrintTakesTheCellsAsTyped) {
  PrintedAsTypedExpect({{"T1s16c1pn1", " 117 "},
                        {"T1s16c1pd1", " 01.02.2014"},
                        {"T1s1c3", "100.00 "},
                        {"T7s12c1pn1", " 118 "}},
                       "Таблица 3");
}

// Every cell of the window's tables prints its text, typed as it stands, with every table
// ticked; only the previous periods' cells ("B"), the month captions of tables 1 and 7 (their
// lines print "1 месяц" ...) and table 2's accrual codes are left out.
TEST_F(FssCalc14aOutput, PrintTakesEveryCellButThePreviousPeriodsAndCaptions) {
  CellsPrintedExpect({"T"},
                     {"CheckBoxR1T2ok", "CheckBoxR1T31ok", "CheckBoxR1T4ok", "CheckBoxR1T41ok",
                      "CheckBoxR1T42ok", "CheckBoxR1T43ok", "CheckBoxR1T44ok", "CheckBoxR1T45ok",
                      "CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok", "CheckBoxR2T10ok"},
                     [](const std::string &Key) {
                       return Key.find('B') != std::string::npos || Key.starts_with("T2NS") ||
                              Key == "T1m1" || Key == "T1m2" || Key == "T1m3" || Key == "T7m1" ||
                              Key == "T7m2" || Key == "T7m3";
                     },
                     {"T1s16c1pn3", "T1s11c3", "T3s8c6", "T6s5c5", "T7s12c1Sym3", "T10s2k7"});
}

// Braces and backslashes typed into the fields print as themselves on every page that takes
// them: escaped in the file, read back whole by LibreOffice (the 2014 form's pages).
TEST_F(FssCalc14aOutput, PrintEscapesBracesAndBackslashes) {
  Form->EditName->setText(CpToQt("ООО {Ромашка}\\1"));
  // A cell of each page, its text a brace pair round its place in the list and a backslash.
  const char *const cells[] = {"T1s1c3", "T1s16c1pn1", "T3s1c3", "T6s1c3", "T7s12c1pn1"};
  const auto typed = [](size_t N) { return "{" + StrOfInt(int(N)) + "}\\"; };
  for (size_t n = 0; n < std::size(cells); ++n)
    fss::CellEdit(Form.get(), cells[n])->setText(CpToQt(typed(n)));
  const std::vector<std::string> lines = OfficeLines(PrintedThrough("BitBtnRtf"));
  const std::string bytes = FileBytes(Job + "FSS4.RTF");
  EXPECT_NE(bytes.find("ООО \\{Ромашка\\}\\\\1"), std::string::npos);
  EXPECT_NE(std::ranges::find(lines, "ООО {Ромашка}\\1"), lines.end());
  for (size_t n = 0; n < std::size(cells); ++n) {
    EXPECT_NE(bytes.find("\\{" + StrOfInt(int(n)) + "\\}\\\\"), std::string::npos) << cells[n];
    EXPECT_NE(std::ranges::find(lines, typed(n)), lines.end()) << cells[n];
  }
}

// A print that could not be made says so: the box names the file, no viewer starts, the button
// is enabled again, and the log closes "Печать..." with "Печать не выполнена", never with
// "Печать завершена"; so whether the file's place is taken or any disk step of the document
// fails on its way (the 2014 form's print road).
TEST_F(FssCalc14aOutput, PrintThatCannotBeWrittenSaysSoInItsLog) {
  ArgsNoterWrite(Tmp.Path(), "viewer");
  WindowHost.Globals().Print = Tmp / "viewer";
  // The print's lines of the log written since Begun, and whether the failure box was shown.
  const auto printed = [this](bool &Told) {
    Told = false;
    User().In("Внимание!").Then([&Told](QDialog *b) {
      Told = BoxText(b).find("Ошибка создания файла:") != std::string::npos;
      b->done(mrCancel);
    });
    WindowHost.LogDefine();
    WindowHost.LogEnable();
    const size_t before = LogText().size();
    ClickButton(Form.get(), "BitBtnRtf");
    WindowHost.LogDisable();
    User().Reset();
    std::vector<std::string> lines;
    for (const std::string &line : LxSplit(LogText().substr(before), '\n'))
      if (const size_t at = line.find("FssCalc14a: (0) Печать"); at != std::string::npos) {
        std::string own = line.substr(at + 16);
        if (!own.empty() && own.back() == '\r')
          own.pop_back();
        lines.push_back(own);
      }
    return lines;
  };
  const std::vector<std::string> done = {"Печать...", "Печать завершена"},
                                 failed = {"Печать...", "Печать не выполнена"};
  bool told = false;
  ASSERT_TRUE(OsFolderCreate(Job + "FSS4.RTF"));
  EXPECT_EQ(printed(told), failed);
  EXPECT_TRUE(told);
  EXPECT_FALSE(OsFileExists(Tmp / "started"));
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
  ASSERT_TRUE(OsFolderDelete(Job + "FSS4.RTF"));
  // Every disk step of the document failing in turn: a failure told in its box is told in the
  // log (a line the failing disk itself lost aside), a sound run ends "Печать завершена".
  int failures = 0;
  DiskFault::EveryStep(
      TDiskFaultKind::NoSpace,
      [&] {
        const std::vector<std::string> lines = printed(told);
        const bool ended = std::ranges::find(lines, done[1]) != lines.end(),
                   refused = std::ranges::find(lines, failed[1]) != lines.end();
        EXPECT_FALSE(told && ended);
        EXPECT_EQ(refused, told && refused);
        if (told) {
          ++failures;
        } else if (!DiskFault::Hit()) {
          EXPECT_TRUE(ended);
        }
      },
      [](int) {});
  EXPECT_GT(failures, 0);
  EXPECT_EQ(printed(told), done);
  EXPECT_FALSE(told);
}

// The printed signer's box holds the chosen item's place, as the file's Upoln: the window keeps
// the item's index under its own key.
TEST_F(FssCalc14aOutput, PrintedSignerIsTheChosenItemsPlace) {
  for (const auto &[item, shown] : {std::pair{0, "1"}, {2, "3"}, {-1, "0"}}) {
    static_cast<QComboBox *>(Form->Control("ComboBoxUpoln"))->setCurrentIndex(item);
    const std::vector<std::string> lines = OfficeLines(PrintedThrough("BitBtnRtf"));
    const auto note = std::ranges::find(lines, "1 - страхователь,");
    ASSERT_NE(note, lines.end());
    ASSERT_NE(note, lines.begin());
    EXPECT_EQ(*(note - 1), shown) << item;
    OsFileDelete(Tmp / "started");
  }
}

// A whole number typed after a blank keeps its digits: the cipher " 71" / " 1" prints 071 and 01
// in its boxes, as the file writes it 71 and 1.
TEST_F(FssCalc14aOutput, CipherTypedAfterABlankKeepsItsDigits) {
  static_cast<QLineEdit *>(Form->Control("EditShifr1"))->setText(QStringLiteral(" 71"));
  static_cast<QLineEdit *>(Form->Control("EditShifr2"))->setText(QStringLiteral(" 1"));
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_EQ(fss::BoxesAfter(FileBytes(Job + "FSS4.RTF"), "", "Шифр страхователя", 9),
            (std::vector<std::string>{"0", "7", "1", "/", "0", "1", "/", "0", "0"}));
  EXPECT_NE(LineOf("TITLE").find(" TaxType=\"71\" TaxType2=\"1\""), std::string::npos);
}

// "Пе&чать" stays off while the file window of "XML-Фа&йл" is open, and is on again after it;
// "XML-Фа&йл" itself stays on.
TEST_F(FssCalc14aOutput, PrintButtonOffWhileTheFileWindowIsOpen) {
  Titles({{"ГОД", "2014"}, {"ПЕР", "06"}});
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnRtf"), "off, on");
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnXml"), "on, on");
}

// The 0.6 file of the half-year of 2014: "&" and "<" in the name, two disabled persons (one
// without an end date), one patent, table 1's two dated orders, table 5, table 6
// by column, tables 8 and 9, table 7's order; saved under its prescribed name, as xmllint reads
// it.
TEST_F(FssCalc14aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2014"},
          {"ПЕР", "06"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "2"},
          {"УЧН", "0"},
          {"БОСС", "Петров Петр Петрович"},
          {"R2OKVED", "85.11.1"}});
  Form->EditName->setText(CpToQt("ООО Ромашка & <Сын>"));
  Cells({{"T1s1c3", "1234.5"},
         {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},
         {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"},
         {"T1s16c1pd1", "15.05.2014"},
         {"T1s16c1pn1", "117"},
         {"T1s16c1pn2", "118"},
         {"T1s16c1pd2", "16.06.2014"},
         {"T1s16c1Sym2", "150.00"},
         {"T2s1c1", "2"},
         {"T2s1c3", "14"},
         {"T2s1c4", "7000.00"},
         {"T2s7c1", "1"},
         {"T3s1c3", "30000"},
         {"T3s1c4", "10000"},
         {"T3s5c3", "2000"},
         {"T3s8c3", "600"},
         {"T4s1c3", "3"},
         {"T5s1c6", "1"},
         {"T5s1c8", "5000"},
         {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},
         {"T6s1c8", "01.01.2014"},
         {"T6s3c3", "10000"},
         {"T7s2c1Sym1", "20.00"},
         {"T7s12c1Sym1", "20.00"},
         {"T7s12c1pd1", "14.05.2014"},
         {"T7s12c1pn1", "120"},
         {"T8s1c3", "1"},
         {"T8s1c4", "150.00"},
         {"T9s1c3", "4"}});
  for (const char *tick :
       {"CheckBoxR1T2ok", "CheckBoxR1T4ok", "CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok"})
    Tick(tick);
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20130315", "20150315",
                                     "1000.00", "", "500.00", "500.00", ""});
  Form->RowList("R1T31")->Store.Add(
      {"СИДОРОВА", "АННА", "", "20120101", "", "1000.00", "", "", "500.00", "500.00"});
  Form->RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20140101", "20141231", "750.00", "",
                                     "250.00", "250.00", "250.00"});
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2014_06.xml",
                         "forms/fss/FssCalc14a/tests/data/");
}

// "XML-Фа&йл" of the 2014 form, closed while its file is built: the build runs to its end, the
// box tells it was given up, the window closes by itself and nothing is saved; the log tells
// the start, the cancellation and the end.
TEST_F(FssCalc14aOutput, XmlFileClosedWhileBuiltTellsItsCancelAndSavesNothing) {
  Titles({{"StrNum", "1234567890"}, {"ГОД", "2014"}, {"ПЕР", "06"}});
  std::string text, last;
  bool shown = false;
  User().In("Ошибки").Answer(mrOK);
  fss::CloseWhileTheFileIsBuilt(last, text, shown);
  WindowHost.LogDefine();
  WindowHost.LogEnable();
  const size_t before = LogText().size();
  ClickButton(Form.get(), "BitBtnXml");
  WindowHost.LogDisable();
  EXPECT_EQ(text, "\rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_EQ(last, "</F4REPORT>");
  // On the screen until the notice.
  EXPECT_TRUE(shown);
  EXPECT_FALSE(OsFileExists(Job + "1234567890_2014_06.xml"));
  EXPECT_EQ(TextsMissingInOrder(LogText().substr(before),
                                {"FssCalc14a: (0)   Формирование сведений...",
                                 "FssCalc14a: (0)   Формирование сведений ОТМЕНЕНО",
                                 "FssCalc14a: (0)   Формирование сведений завершено"}),
            "");
  EXPECT_EQ(User().Pending(), 0u);
}

// F4INF1 has children for an order with only a number and for list rows whatever their
// switches; with neither it ends with "/>". F4INFO's children are table 7's orders.
TEST_F(FssCalc14aOutput, SectionOneChildrenWhateverTheSwitches) {
  const struct {
    const char *Order;
    bool Disabled, Patents, Children;
  } cases[] = {
      {"117", false, false, true},
      {"", true, false, true},
      {"", false, true, true},
      {"", false, false, false},
  };
  for (const auto &c : cases) {
    Renew();
    Cells({{"T1s16c1pn1", c.Order}});
    if (c.Disabled)
      Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "", "", "", "", "", "", "", ""});
    if (c.Patents)
      Form->RowList("R1T45")->Store.Add({"7700123", "", "12", "", "", "", "", "", "", ""});
    const std::vector<std::string> lines = Built();
    const auto line = [&lines](const std::string &Tag) {
      auto it = std::find_if(lines.begin(), lines.end(), [&Tag](const std::string &L) {
        return L.find("<" + Tag) != std::string::npos;
      });
      return it == lines.end() ? std::string() : *it;
    };
    EXPECT_EQ(line("F4INF1"), c.Children ? "  <F4INF1>" : "  <F4INF1/>") << c.Order;
    EXPECT_EQ(line("PAYM_ORDER"),
              *c.Order ? "    <PAYM_ORDER NUM=\"117\" DT=\"--\" SUM=\"0.00\"/>" : "");
    EXPECT_EQ(line("F4INVAL"),
              c.Disabled
                  ? "    <F4INVAL LNAME=\"ИВАНОВ\" FNAME=\"ИВАН\" MNAME=\"\" MSEDATE=\"--\"/>"
                  : "");
    EXPECT_EQ(line("F4PAT"),
              c.Patents
                  ? "    <F4PAT NUM=\"7700123\" ID_WPAT=\"12\" MSEDATE=\"--\" MSEDATEF=\"--\"/>"
                  : "");
    EXPECT_EQ(line("F4INFO"), "  <F4INFO/>");
  }
  Cells({{"T7s12c1pd2", "14.08.2014"}});
  EXPECT_EQ(LineOf("F4INFO"), "  <F4INFO>");
  EXPECT_EQ(LineOf("PAYM_ORDER"), "    <PAYM_ORDER NUM=\"\" DT=\"2014-08-14\" SUM=\"0.00\"/>");
}

// The title's always-written values of an empty card; the signer's number by its place ("0"
// without a choice), the representative's document only when typed; the period as an integer.
TEST_F(FssCalc14aOutput, TitleSignerAndPeriod) {
  const std::vector<std::string> lines = Built();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "<?F4FORM version=\"0.6\"?>");
  EXPECT_EQ(lines[2], "<F4REPORT>");
  const struct {
    int Signer;
    const char *Doc, *Expected;
  } cases[] = {
      {-1, "", " Upoln=\"0\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
      {0, "", " Upoln=\"1\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
      {1, "доверенность № 5",
       " Upoln=\"2\" CEO=\"\" CRE_DATE=\"2014-07-15\" UpolnDoc=\"доверенность № 5\"/>"},
      {2, "", " Upoln=\"3\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
  };
  for (const auto &c : cases) {
    Renew();
    static_cast<QComboBox *>(Form->Control("ComboBoxUpoln"))->setCurrentIndex(c.Signer);
    Form->TitleSet("УЛЧ", c.Doc);
    Form->TitleSet("ПЕР", "03");
    Form->TitleSet("ГОД", "2014");
    Form->TitleSet("НКР", "001");
    const std::string title = LineOf("TITLE");
    EXPECT_TRUE(title.ends_with(c.Expected)) << title;
    EXPECT_TRUE(title.starts_with("  <TITLE REG_NUM=\"\" DOP_NUM=\"\" KPS_NUM=\"\" "
                                  "YEAR_NUM=\"2014\" QUART_NUM=\"3\" NumCorr=\"1\" NAME=\"\" "
                                  "INN=\"\" TaxType=\"\""))
        << title;
  }
}

// Where the file writes a value only for a field with text, a blank counts (written trimmed to
// nothing); the representative's document counts only with more than blanks.
TEST_F(FssCalc14aOutput, BlankFieldsWriteTheirAttributesButTheDocument) {
  const struct {
    const char *Control, *Attr, *Blank;
  } cases[] = {
      {"EditTelIsp", "PHONE", ""},    {"EditKPP", "KPP", ""},
      {"EditShifr2", "TaxType2", ""}, {"EditPromRas", "NumDot", "0"},
      {"EditOKVED", "OKVED", ""},     {"EditDocUpoln", "UpolnDoc", nullptr},
  };
  const auto text = [](const std::vector<std::string> &Lines) {
    std::string t;
    for (const std::string &l : Lines)
      t += l + "\n";
    return t;
  };
  for (const auto &c : cases) {
    const std::string attr = " " + std::string(c.Attr) + "=\"";
    const std::string blank = text(TypedBuilt(c.Control, " "));
    if (c.Blank) {
      EXPECT_NE(blank.find(attr + c.Blank + "\""), std::string::npos) << c.Control;
    } else {
      EXPECT_EQ(blank.find(attr), std::string::npos) << c.Control;
    }
    EXPECT_EQ(text(TypedBuilt(c.Control, "")).find(attr), std::string::npos) << c.Control;
  }
}

// The same values written in the 2013 form's 0.5 column differ only in the version, OKATO
// after OGRN (the 2014 window has none to write), table 3's row 8 and the patents.
TEST_F(FssCalc14aOutput, TheOlderColumnDiffersInItsFourPoints) {
  Form->TitleSet("OGRN", "1027700132195");
  Cells({{"T3s8c3", "600"}, {"T3s1c3", "1000"}, {"T1s16c1pn1", "117"}});
  Form->RowList("R1T45")->Store.Add({"7700123", "", "12", "", "", "", "", "", "", ""});
  const std::vector<std::string> newer = Built();
  static const fss::TF4Edition older = fss::f2014::F4EditionOf({.Version = "0.5",
                                                                .Steps = 5,
                                                                .NumRules = &NumRulesStandard,
                                                                .Okato = true,
                                                                .Table3Row8 = false,
                                                                .Patents = false});
  std::vector<std::string> old = Built(&older);
  ASSERT_EQ(old.size() + 1, newer.size());
  EXPECT_EQ(old[1], "<?F4FORM version=\"0.5\"?>");
  old[1] = newer[1];
  std::vector<std::string> expected = newer;
  std::erase_if(expected,
                [](const std::string &L) { return L.find("<F4PAT") != std::string::npos; });
  for (std::string &l : expected) {
    const size_t s8 = l.find(" S8=\"600.00\"");
    if (s8 != std::string::npos)
      l.erase(s8, std::string(" S8=\"600.00\"").size());
  }
  EXPECT_EQ(old, expected);
}

// Table 7 stands in its two halves: each line of the read-back holds a row of the left half
// beside its row of the right half, the sub-lines of rows 2 and 11 side by side, and row 12's
// payment orders beside rows 5 and 6.
TEST(FssCalc14aPrint, Table7InItsTwoHalves) {
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20140715"}};
  for (int r = 1; r <= 16; ++r)
    values["T7s" + StrOfInt(r) + "c3"] = StrOfInt(100 + r) + ".00";
  for (const char *k : {"T7s2c1d1", "T7s11c1d1", "T7s12c1d2", "T7s2c1Sym3", "T7s11c1Sym3"})
    values[k] = std::string(k) + "v";
  values["T7s12c1pd1"] = "10.04.2014";
  values["T7s12c1pn1"] = "101";
  values["T7s12c1Sym1"] = "1.01";
  values["T7s12c1pd2"] = "12.05.2014";
  values["T7s12c1pn2"] = "102";
  values["T7s12c1Sym2"] = "2.02";
  TTempFolder folder;
  const std::vector<std::string> lines =
      OfficeLines(DocumentPrinted(folder, PrintFlags(), values, {}));
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"Наименование показателя", "Код строки", "Сумма (руб. коп.)",
                   "Наименование показателя", "Код строки", "Сумма (руб. коп.)"},
                  {"Задолженность за страхователем на начало расчетного периода", "1", "101.00",
                   "Задолженность за территориальным органом Фонда на начало расчетного периода",
                   "10", "110.00"},
                  {"Начислено страховых взносов", "2", "102.00",
                   "Расходы по обязательному социальному страхованию", "11", "111.00"},
                  {"на начало отчетного периода", "T7s2c1d1v", "на начало отчетного периода",
                   "T7s11c1d1v"},
                  {"3 месяц", "T7s2c1Sym3v", "3 месяц", "T7s11c1Sym3v"},
                  {"Начислено взносов по результатам проверок", "3", "103.00",
                   "Уплачено страховых взносов", "12", "112.00"},
                  {"Начислено взносов страхователем за прошлые расчетные периоды", "5", "105.00",
                   "за последние три месяца отчетного периода", "T7s12c1d2v", "дата",
                   "№ плат. поруч.", "10.04.2014", "101", "1.01"},
                  {"Получено от территориального органа Фонда на банковский счет", "6", "106.00",
                   "12.05.2014", "102", "2.02"},
                  {"Списанная сумма задолженности страхователя", "13", "113.00"},
                  {"Возврат сумм излишне уплаченных (взысканных) страховых взносов", "7", "107.00",
                   "Всего (сумма строк 10+11+12+13)", "14", "114.00"},
                  {"Задолженность за территориальным органом Фонда на конец отчетного периода", "9",
                   "109.00", "в том числе недоимка", "16", "116.00"}}),
      "");
}

// Tables 8 and 9 by their columns, "из них:" on a line of its own in rows 2, 5 and 8; the page
// holds both tables whichever of the two boxes is ticked.
TEST(FssCalc14aPrint, Tables8And9ByTheirColumns) {
  fss::f2014::TPrintValues values = {
      {"StrNum", "0101234567"}, {"DocDate", "20140715"}, {"R2T9ok", "1"}, {"T8s1c3", "11"},
      {"T8s1c4", "1100.00"},    {"T8s2c3", "2"},         {"T8s9c3", "Х"}, {"T9s5c3", "7"}};
  TTempFolder folder;
  const std::vector<std::string> lines =
      OfficeLines(DocumentPrinted(folder, PrintFlags(), values, {}));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ СЛУЧАЕВ",
                         "Таблица 8", "Наименование статей", "Код строки", "Количество дней",
                         "Сумма (руб., коп.)", "1", "2", "3", "4"},
                        {"Пособия по временной нетрудоспособности в связи с несчастными случаями",
                         "1", "11", "1100.00", "из них:", "по внешнему совместительству", "2", "2"},
                        {"Финансирование предупредительных мер по сокращению", "9", "Х"},
                        {"ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) ПО СТРАХОВЫМ СЛУЧАЯМ",
                         "Таблица 9", "Наименование показателя", "Код строк",
                         "Численность пострадавших человек", "1", "2", "3"},
                        {"в том числе пострадавших (застрахованных) по случаям, закончившимся", "5",
                         "7"}}),
            "");
}

// Table 2's names bold, the parts of a row plain, and each count underlined with a blank on each
// side inside its brackets; an empty count keeps its underlined blanks.
TEST(FssCalc14aPrint, Table2NamesAndUnderlinedCounts) {
  fss::f2014::TPrintValues values = {
      {"StrNum", "0101234567"}, {"DocDate", "20140715"}, {"R1T2ok", "1"}, {"T2s1c1", "5"},
      {"T2s1c3", "40"},         {"T2s1c4", "12000.00"},  {"T2s7c1", "2"}, {"T2s12c3", "X"}};
  TTempFolder folder;
  std::string flat;
  const std::vector<std::string> lines =
      OfficeLines(DocumentPrinted(folder, PrintFlags(), values, {}, &flat));
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Наименование статей", "Код строки", "Количество дней, выплат, пособий", "Расходы",
            "всего", "в т. ч. выплаты за счет средств, финансируемых из федерального бюджета", "1",
            "2", "3", "4", "5"},
           {"ВЫПЛАТА ПОСОБИЙ", "По временной нетрудоспособности", "(число случаев  5 )", "1", "40",
            "12000.00", "из них:", "по внешнему совместительству", "(число случаев   )", "2"},
           {"Ежемесячное пособие по уходу за ребенком", "(количество получателей 2 )", "7"},
           {"Итого (сумма строк 1+3+5+6+7+10+11)", "12", "X"}}),
      "");
  EXPECT_TRUE(OfficeRunBold(flat, "По временной нетрудоспособности"));
  EXPECT_FALSE(OfficeRunBold(flat, "по внешнему совместительству"));
  EXPECT_FALSE(OfficeRunBold(flat, "ВЫПЛАТА ПОСОБИЙ"));
  EXPECT_NE(flat.find("text-underline-style=\"solid\""), std::string::npos);
}

// The two head lines of tables 1 and 7 are 6 pt throughout, the empty gap between the halves
// included; the lines below them are 8 pt.
TEST_F(FssCalc14aOutput, HeadLinesAndTheirGapInSixPoints) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *table : {"Таблица 1", "Таблица 7"})
    EXPECT_TRUE(fss::HeadLinesInSixPoints(rtf, table)) << table;
}

// The progress panel as the build lets it repaint: each label as its part begins, the gauge one
// further once the part is written, the window repainting after every step.
TEST_F(FssCalc14aOutput, ProgressStepsAfterEachPart) {
  EXPECT_EQ(ProgressShown(), FiveParts05And06());
}

// The 2014 form's pages after a break open with their empty 1-pt line, as its break writes it,
// and each comes out on a sheet of its own.
TEST_F(FssCalc14aOutput, PagesAfterABreakOpenWithTheirOnePointLine) {
  EXPECT_EQ(BreaksPrinted({}), "pages 4, breaks 3, opened 3");
}

} // namespace
} // namespace fsscalc14a
