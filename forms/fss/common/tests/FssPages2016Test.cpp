// The 2016 pages of FSS4.RTF: the order of the pages by the optional tables' ticks, and the
// title page and table 1 as LibreOffice reads them.
#include "forms/fss/common/FssPages2016.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <set>

namespace fss::f2016 {
namespace {

using P = TPrintPage;
using Ld = TPrintLead;

// The predicate borrows Ticked by reference, which holds because Ticked lives until the return and
// the steps come back as finished values. A key that is not in the set counts as unticked, so an
// empty set gives the form's obligatory pages.
std::vector<TPrintStep> SequenceOf(std::set<std::string> Ticked) {
  return PrintSequence([&Ticked](const std::string &Key) { return Ticked.count(Key) > 0; });
}

// Whole step lists are compared, so a case fails on a wrong lead as well as on a missing, extra or
// misplaced page.
TEST(FssPages2016, PagesFollowTheTicksOfTheOptionalTables) {
  // A step with P::None prints no page and only breaks. It stands where table 5 or table 6.1 would
  // have come, so tables 6 and 7 can carry Ld::Nothing whether or not the optional table before
  // them is printed. Giving them a break of their own as well would leave an empty sheet.
  const std::vector<TPrintStep> bare = {{Ld::Nothing, P::Title},  {Ld::Break, P::Table1},
                                        {Ld::Break, P::Table3},   {Ld::Break, P::None},
                                        {Ld::Nothing, P::Table6}, {Ld::Break, P::None},
                                        {Ld::Nothing, P::Table7}};
  // With every optional table ticked, the two Ld::Landscape steps take the place of the two
  // P::None breaks of the bare list. The landscape section parts its pages from those around it,
  // so tables 6 and 7 follow with Ld::Nothing here too.
  const std::vector<TPrintStep> all = {
      {Ld::Nothing, P::Title},    {Ld::Break, P::Table1},      {Ld::Break, P::Table2},
      {Ld::Break, P::Table3},     {Ld::Break, P::Table31},     {Ld::Break, P::Table4},
      {Ld::Break, P::Table41},    {Ld::Break, P::Table42},     {Ld::Break, P::Table43},
      {Ld::Landscape, P::Table5}, {Ld::Nothing, P::Table6},    {Ld::Landscape, P::Table61},
      {Ld::Nothing, P::Table7},   {Ld::Break, P::Tables8And9}, {Ld::Break, P::Table10}};
  // The tick's number is not the table's number throughout: R1T45ok brings table 4.3, as the last
  // case shows, while R1T5ok brings table 5. That case also mixes the two kinds of lead: table 5
  // is ticked and opens a landscape section, table 6.1 is not and leaves a bare break before table
  // 7.
  const struct {
    std::set<std::string> Ticked;
    std::vector<TPrintStep> Steps;
  } cases[] = {
      {{}, bare},
      {{"R1T2ok", "R1T31ok", "R1T42ok", "R1T43ok", "R1T44ok", "R1T45ok", "R1T5ok", "R2T61ok",
        "R2T8ok", "R2T9ok", "R2T10ok"},
       all},
      // Tables 8 and 9 share one page: either tick brings it.
      {{"R2T9ok"},
       {{Ld::Nothing, P::Title},
        {Ld::Break, P::Table1},
        {Ld::Break, P::Table3},
        {Ld::Break, P::None},
        {Ld::Nothing, P::Table6},
        {Ld::Break, P::None},
        {Ld::Nothing, P::Table7},
        {Ld::Break, P::Tables8And9}}},
      {{"R1T5ok", "R1T45ok"},
       {{Ld::Nothing, P::Title},
        {Ld::Break, P::Table1},
        {Ld::Break, P::Table3},
        {Ld::Break, P::Table43},
        {Ld::Landscape, P::Table5},
        {Ld::Nothing, P::Table6},
        {Ld::Break, P::None},
        {Ld::Nothing, P::Table7}}},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the printed ticks
  // tell which case it was.
  for (const auto &c : cases)
    EXPECT_EQ(SequenceOf(c.Ticked), c.Steps) << testing::PrintToString(c.Ticked);
}

// The title page, table 2, table 5 and the whole-document tests take their layout from here. The
// tests that write the other tables singly pass their flags by hand, as Printed does with the form
// of table 1, so a changed value such as the width 2409 has to be changed there too. The
// designated initializers must keep the order in which the fields are declared, or the code does
// not compile.
const TPrintPages Pages{.Order = {"Приложение 1", "к приказу Фонда социального страхования",
                                  "Российской Федерации от 26.02.2015 №59",
                                  "(в ред. приказа Фонда от 04.07.2016 №260)"},
                        .Top0 = "РАСЧЕТ",
                        .Top1 = "по начисленным и уплаченным страховым взносам",
                        .Table1Line11Foot = true,
                        .Table1AmongWidth = 2409,
                        .Table1Line6Declared1162 = false,
                        .Table1RowsReused = false,
                        .Table6RowsReused = false,
                        .Table7RowsReused = false,
                        .Table7HeadCodeVAlign = 2,
                        .Table7Among10Declared = 0,
                        .Headcount = "Среднесписочная численность работников",
                        .SeparateBoxed = false,
                        .Table5HeadWide = true,
                        .Table5Lines = {},
                        .Table5Days = "коли- чество дней, выплат",
                        .Table5Title = Table5TitleOfBudget,
                        .Table5LinesReused = true,
                        .Table2Format = {567, 18, true, 2},
                        .RowsReused = true,
                        .TitleWrite = {},
                        .Table6Write = {},
                        .Address = {.LineHeight = 284, .HouseLed = false},
                        .FundBoxesBlank = false,
                        .Table31PartsTrimmed = false};

using TRows = std::vector<std::vector<std::string>>;

// The document that Write writes into Folder's FSS4.RTF, as LibreOffice's text.
std::string DocumentPrinted(const TTempFolder &Folder,
                            const std::function<void(TRtfPage &)> &Write) {
  // The name is fixed because callers open the same path again to ask for the flat document or the
  // number of sheets. A second call with the same folder replaces the first document, so a test
  // must finish its checks on the file before it prints again.
  const std::string rtf = Folder / "FSS4.RTF";
  TLxFile file;
  file.FileAssign(rtf);
  file.Rewrite();
  file.Open();
  TRtfPage page(file);
  Write(page);
  // The file is closed before LibreOffice is started on it, so that the converter reads the
  // complete document and not what has been flushed so far.
  file.Close();
  // The error is looked at after the close, so that a failure while closing counts as well. It has
  // to be EXPECT: GoogleTest's ASSERT macros return without a value and do not compile in a
  // function that returns a string.
  EXPECT_TRUE(file.Error.Ok());
  std::string text;
  // Carriage returns are dropped so that the expected texts can be written with a bare \n,
  // whichever line ends the conversion gives.
  for (char c : TOffice::Text(rtf))
    if (c != '\r')
      text += c;
  return text;
}

// The pages that Write writes over Values, as LibreOffice's text.
std::string PrintedWith(const TTempFolder &Folder, const TPrintValues &Values,
                        const std::function<void(TFssPrint &)> &Write) {
  // The RTF head has to come first and the end last, so both are written here and Write supplies
  // the pages alone. Page.HeadWrite opens the RTF document. It is not the HeadWrite of TFssPrint
  // that the tests call inside Write, which prints the head of a form's page.
  return DocumentPrinted(Folder, [&](TRtfPage &Page) {
    TFssPrint print(Page, PageValuesOf(Values));
    Page.HeadWrite(FssRtfHead);
    Write(print);
    Page.EndWrite();
  });
}

// The title page, tables 1, 3 and 3.1 each after a break.
std::string Printed(const TTempFolder &Folder, const TPrintValues &Values,
                    const TRows &Rows31 = {}) {
  // The parameter P hides the file's alias P for TPrintPage inside this lambda. The table writers
  // do not start a new sheet themselves, so each is preceded by PageWrite, while the page numbers
  // in the heads run on by themselves: title 001, table 1 002, table 3 003, table 3.1 004. The
  // tests cut the text at these numbers, so another page put in between would shift them.
  return PrintedWith(Folder, Values, [&](TFssPrint &P) {
    TitlePageWrite(P, Pages, Values);
    P.Page.PageWrite();
    Table1PageWrite(P, Values,
                    {.Names = {},
                     .Form2014 = false,
                     .Band = true,
                     .AmongWidth = 2409,
                     .Line6Foot = false,
                     .Line11Foot = true,
                     .RowsReused = false,
                     .Line4Merged = false,
                     .Line6Declared1162 = false});
    P.Page.PageWrite();
    Table3PageWrite(P, Values, true);
    P.Page.PageWrite();
    Table31PageWrite(P, Rows31, true, false);
  });
}

// Short values show the filling of the boxes: codes are padded with zeros on the left, so Шифр1
// "1" gives 001, the absent second part 00, and Шифр3 "5" gives 05. The braces in the name are
// control characters in RTF and come back only if they were escaped on writing.
TEST(FssPages2016, TitlePageFillsItsBoxesByTheFormsRules) {
  TTempFolder folder;
  // The KPP is given with thirteen characters and the INN with ten, so that the cut to nine boxes
  // and the padding to twelve both take place. An empty НКР still prints 000, whereas the missing
  // МЕЖ leaves its two boxes blank.
  const TPrintValues values = {{"StrNum", "7701234567"},
                               {"Kod_Podch", "77011"},
                               {"НКР", ""},
                               {"ПЕР", "3"},
                               {"Year", "2016"},
                               {"NAME", "ООО {Ромашка}"},
                               {"INN", "7701234567"},
                               {"KPP", "0770123451234"},
                               {"OGRN", "1027700132195"},
                               {"Шифр1", "1"},
                               {"Шифр3", "5"},
                               {"ЧСЛ", "12"},
                               {"СТЦ", "7"},
                               {"Upoln", "1"},
                               {"УЛЧ", "Доверенность 5"},
                               {"DocDate", "20161014"},
                               {"РИ", "101000"},
                               {"РГН", "Москва"},
                               {"РГС", "г"}};
  const std::string text = Printed(folder, values);
  // The fragments are listed in the order in which the page prints them, one box to a line, so a
  // right value in the wrong place is a failure too. DocDate is held as 20161014 and comes out as
  // day, month and year, with the points in boxes of their own.
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Российской Федерации от 26.02.2015 №59\n(в ред. приказа Фонда от 04.07.2016 №260)",
           "Регистрационный номер страхователя\n7\n7\n0\n1\n2\n3\n4\n5\n6\n7\n", "Стр.\n0\n0\n1\n",
           "РАСЧЕТ\nпо начисленным",
           "Номер корректировки\n0\n0\n0\nОтчетный период (код)\n0\n3\n/\n \n \n",
           "Календарный год\n2\n0\n1\n6\n", "средствна выплату", "ООО {Ромашка}",
           // A ten-digit INN after two zeros; the KPP's first nine characters.
           "ИНН\n0\n0\n7\n7\n0\n1\n2\n3\n4\n5\n6\n7\n", "КПП\n0\n7\n7\n0\n1\n2\n3\n4\n5\n",
           "ОГРН (ОГРНИП)\n0\n0\n1\n0\n2\n7\n7\n0\n0\n1\n3\n2\n1\n9\n5\n",
           "101000\nАдрес регистрации\n", "Шифр страхователя\n0\n0\n1\n/\n0\n0\n/\n0\n5\n",
           "город\nМосква г\n",
           "Среднесписочная численность работников\n12\n\nРасчет представлен на\n0\n0\n7\n",
           "из них:", "женщин\n0\n", "документов или их копий на\n0\n0\n0\nлистах", "Подпись",
           "1\n4\n.\n1\n0\n.\n2\n0\n1\n6"}),
      "");
  // The search runs over everything Printed wrote, tables 1, 3 and 3.1 included, so a word added
  // to one of those tables can fail this test. The caption of table 1 does not match "Код по
  // ОКВЭД" because it is printed as "ОКВЕД". "Доверенность" is missing because Upoln is 1,
  // although УЛЧ is filled.
  for (const char *gone : {"Бюджетная организация", "Код по ОКВЭД", "инвалидов", "Доверенность"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  // The representative's document prints only with the representative's code.
  TPrintValues representative = values;
  // Only two values differ from the first print: Upoln 2 brings out the document held in УЛЧ, and
  // МЕЖ 1 turns the blank boxes after the slash into 01.
  representative["Upoln"] = "2";
  representative["МЕЖ"] = "1";
  EXPECT_EQ(TextsMissingInOrder(Printed(folder, representative),
                                {"Отчетный период (код)\n0\n3\n/\n0\n1\n", "Доверенность 5"}),
            "");
}

TEST(FssPages2016, Table1PrintsBothHalvesAndTheLeftAloneBelow) {
  TTempFolder folder;
  const std::string text = Printed(folder, {{"StrNum", "7701234567"},
                                            {"OKVED", "85.11"},
                                            {"T1s1c3", "101.00"},
                                            {"T1s12c3", "1212.00"},
                                            {"T1s13c3", "1313.00"},
                                            {"T1s2c1Sym2", "22.02"},
                                            {"T1s15c1Sym3", "15.03"},
                                            {"T1s16c1pd2", "05.10.2016"},
                                            {"T1s16c1pn2", "77"},
                                            {"T1s16c1Sym2", "700.00"},
                                            {"T1s19c3", "1919.00"},
                                            {"T1s6c1Sym3", "66.03"},
                                            {"T1s11c3", "1111.00"}});
  // Only the text between the head of page 2 and that of page 3 is searched, so the title page or
  // table 3 cannot supply a fragment that table 1 lacks. Without the head of page 2, substr throws
  // and the test fails.
  const size_t from = text.find("Стр.\n0\n0\n2");
  const std::string table = text.substr(from, text.find("Стр.\n0\n0\n3") - from);
  EXPECT_EQ(
      TextsMissingInOrder(
          table,
          {"РАЗДЕЛ I. РАСЧЕТ ПО НАЧИСЛЕННЫМ, УПЛАЧЕННЫМ СТРАХОВЫМ ВЗНОСАМ НА ОБЯЗАТЕЛЬНОЕ",
           // The code as typed: its points in the third and sixth boxes, the rest blank.
           "Код по ОКВЕД\n8\n5\n.\n1\n1\n \n \n \n", "Таблица 1\n", "(руб. коп.)",
           "Наименование показателя\nКод строки\nСумма\n\nНаименование показателя",
           "Задолженность за плательщиком страховых взносов (страхователем) на начало расчетного "
           "периода\n1\n101.00\n\nЗадолженность за территориальным органом Фонда на начало "
           "расчетного периода\n12\n1212.00\n",
           "в том числе\nза счет превышения расходов\n13\n1313.00\n",
           "за счет переплаты страховых взносов\n14\n", "Начислено к уплате страховых взносов\n2\n",
           "\nРасходы на цели обязательного", "2 месяц\n22.02\n", "3 месяц\n15.03\n",
           "\nдата\n№ платеж. поруч\n", "2 месяц\n\n\n\n\n05.10.2016\n77\n700.00\n",
           "взнсов (страхователем) на конец отчетного (расчетного) периода\n19\n1919.00\n",
           "в том числе недоимка\n20\n", "\nПолучено от территориального органа Фонда",
           "3 месяц\n66.03\n", "Всего (сумма стр.1+2+3+4+5+6+7)\n8\n",
           "\nв том числе\nза счет превышения расходов\n10\n",
           "\nза счет переплаты страховых взносов\n11\n1111.00\n"}),
      "");
}

// A line of table 1 written under the definition of the line before it loses nothing: in every
// form's layout, each line of the same layout as the line before it defines, when it defines
// its own, exactly that line's cells; and only those of the two halves go without one.
TEST(FssPages2016, Table1LinesOfSameLayoutDefineNothingNew) {
  // This test reads the RTF bytes and not LibreOffice's text, since row definitions leave no trace
  // in the text.
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  // Table 1 is written alone and without values, with neither RTF head nor end, which is enough
  // for a search in the bytes. Each call writes over the same file, so the bytes are returned as a
  // copy and the prints of one form with and without reuse can be compared.
  const auto written = [&](const TTable1Form &F) {
    TLxFile file;
    file.FileAssign(rtf);
    file.Rewrite();
    file.Open();
    TRtfPage page(file);
    TFssPrint print(page, {});
    Table1PageWrite(print, {}, F);
    file.Close();
    EXPECT_TRUE(file.Error.Ok());
    return FileBytes(rtf);
  };
  // The row definitions of table 1's lines in order.
  const auto definitions = [](const std::string &Rtf) {
    // A definition is taken from \trowd up to the next \pard, which leaves out the cells' text:
    // two lines with different names still compare equal when their layout is the same.
    std::vector<std::string> defs;
    // The search starts at the section's title and stops at the foot's first word, so the row
    // definitions of the page head and of the foot are not counted as lines of the table.
    const size_t foot = Rtf.find("Достоверность");
    // Starting at at + 1 steps past the definition just taken. When no further one exists, find
    // gives npos, which is not less than foot, and the loop ends. A missing title gives an empty
    // list in the same way, which the count below then reports.
    for (size_t at = Rtf.find("\\trowd", Rtf.find("РАЗДЕЛ I.")); at < foot;
         at = Rtf.find("\\trowd", at + 1))
      defs.push_back(Rtf.substr(at, Rtf.find("\\pard", at) - at));
    return defs;
  };
  // One character stands for each line of the table, and '=' marks a line whose layout is that of
  // the line before it.
  const std::string same = Table1LinesOfSameLayout;
  // The layouts of the 2016 forms, of the 2015 form, of the 2014 and 2013 forms, of the 2012
  // form and of the 2011 form.
  for (const TTable1Form &f :
       std::vector<TTable1Form>{{{}, false, true, 2409, false, false, false, false, false},
                                {{}, false, true, 2410, false, true, false, false, false},
                                {{}, true, true, 2409, false, true, false, true, true},
                                {{}, true, false, 2410, false, true, false, false, true},
                                {{}, true, false, 2410, true, true, false, false, false}}) {
    // The forms are filled by position, and the seventh value, RowsReused, is false in all five,
    // so every line writes its own definition here. A new field put in the middle of TTable1Form
    // would shift the values after it.
    const std::string each = written(f);
    EXPECT_EQ(Table1RowsDefined(each), std::string(same.size(), '+'));
    // The OKVED band's, where the form has it, then the lines'.
    const std::vector<std::string> defs = definitions(each);
    const size_t band = f.Band ? 1 : 0;
    // ASSERT and not EXPECT, since the loop below indexes defs by the length of same and would
    // read past its end if definitions were missing.
    ASSERT_EQ(defs.size(), same.size() + band);
    for (size_t l = 1; l < same.size(); ++l)
      if (same[l] == '=') {
        EXPECT_EQ(defs[band + l], defs[band + l - 1]) << "line " << l + 1 << " " << f.AmongWidth;
      }
    // A copy is switched to reuse so that nothing but RowsReused differs from the print checked
    // above. What that print proves, that the skipped definitions are equal to the ones before
    // them, is what allows the lines to go without them.
    TTable1Form reused = f;
    reused.RowsReused = true;
    EXPECT_EQ(Table1RowsDefined(written(reused)), Table1LinesReused);
  }
}

TEST(FssPages2016, Table3AndTheForeignWorkersOfTable31) {
  TTempFolder folder;
  const std::string text =
      Printed(folder, {{"T3s1c3", "300.00"}, {"T3s1c6", "100.00"}, {"T3s8c4", "8.01"}},
              {{"Смит", "Джон", "", "", "", "840"},
               {" Ли ", "", "", "", "", "999"},
               {"Иванов", "Пётр", "Ильич", "770123456789", "112-233-445 95", "051"}});
  // The text is cut at the head of page 3, so the title page and table 1 are left out, and table
  // 3.1 on page 4 stays in.
  const std::string pages = text.substr(text.find("Стр.\n0\n0\n3"));
  EXPECT_EQ(
      TextsMissingInOrder(
          pages,
          {"Таблица 3\nРАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ\n(руб. коп.)",
           "1 месяц\n2 месяц\n3 месяц\n1\n2\n3\n4\n5\n6\n",
           "международными договорами\n1\n300.00\n\n\n100.00\n", "(стр.1 - стр.2 - стр.3)\n4\n",
           "\"Об основах охраны здоровья граждан", "государств-членов ЕАЭС\n8\n\n8.01\n",
           // Table 3.1 on the next page: the names joined without blanks left over.
           "Стр.\n0\n0\n4\n", "Таблица 3.1\nСВЕДЕНИЯ ОБ ИНОСТРАННЫХ ГРАЖДАНАХ",
           "N п/п\nФИО (последнее при наличии) физического лица - иностранного гражданина или лица "
           "без гражданства\nИНН\nСНИЛС №\nГражданство\n1\n2\n3\n4\n5\n",
           "1\nСмит Джон\n\n\n840\n2\nЛи\n\n\n999\n3\nИванов Пётр Ильич\n770123456789\n"
           "112-233-445 95\n051\n"}),
      "");
  // Table 3.1 holds no sums and so prints no unit of money. The search starts at its caption
  // because table 3 before it does print one. If the caption were missing, this check would pass
  // by itself; the fragments above cover that case.
  EXPECT_EQ(pages.find("(руб. коп.)", pages.find("Таблица 3.1")), std::string::npos);
}

TEST(FssPages2016, Table2NamesEachLineWithItsCount) {
  TTempFolder folder;
  const TPrintValues values = {{"T2s1c1", "4"},     {"T2s1c3", "20"}, {"T2s1c4", "15000.00"},
                               {"T2s1c5", "1.50"},  {"T2s3c5", "X"},  {"T2s9c1", "2"},
                               {"T2s16c4", "{7}\\"}};
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    P.HeadWrite(true, true);
    Table2PageWrite(P, values, Pages);
  });
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Таблица 2\nРАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ", "(руб. коп.)",
           "Наименование статей расходов\nКод строки\nКоличество дней, выплат, пособий\nРасходы\n"
           "\n\n\nВсего\nв т. ч. выплаты",
           "\n1\n2\n3\n4\n5\n",
           "гражданами государств-членов ЕАЭС*)\n(число случаев  4 )\n1\n20\n15000.00\n1.50\n",
           "из них:\nпо внешнему совместительству\n(число случаев   )\n2\n",
           "гражданами государств - членов ЕАЭС\n(число случаев   )\n3\n\n\nX\n",
           "Ежемесячное пособие по уходу за ребенком\n(количество получателей 2 )\n9\n",
           "в том числе:\nпо уходу за первым ребенком\n(количество получателей  )\n10\n",
           "ИТОГО (сумма строк 1+3+5+7+8+9+12+13+14)\n15\n",
           "Справочно: начисленные и невыплаченные пособия \n16\n\n{7}\\\n"}),
      "");
}

TEST(FssPages2016, Tables4To42WithTheirNotesAfterTheFoot) {
  TTempFolder folder;
  // The keys run one ahead of the tables: T42 fills table 4, T43 table 4.1 and T44 table 4.2.
  const TPrintValues values = {{"DocDate", "20161014"}, {"T42s1c4", "55"},
                               {"T42s4c3", "91.50"},    {"T42s5c3", "01.02.2010"},
                               {"T42s5c4", "1234"},     {"T43s3c3", "70.123"},
                               {"T44s5c4", "75.00"}};
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    // This head takes number 001, as the title page would, and each table page then prints its
    // own: table 4 gets 002, table 4.1 003 and table 4.2 004. The tests below that write tables
    // singly begin in the same way.
    P.HeadWrite(true, true);
    Table4PageWrite(P, values, true);
    P.Page.PageWrite();
    Table41PageWrite(P, values, true);
    P.Page.PageWrite();
    Table42PageWrite(P, values, true);
  });
  // The date 14.10.2016 belongs to the foot. Expecting it between a table's last line and its
  // first note shows that the notes come after the foot.
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Таблица 4\nПРАВО ПРИМЕНЕНИЯ ПОНИЖЕННОГО ТАРИФА", "\nДЛЯ ОРГАНИЗАЦИЙ, ОСУЩЕСТВЛЯЮЩИХ",
           "Наименование показателя\nКод строки\nПо итогам 9-ти месяцев года", "\n1\n2\n3\n4\n",
           "(чел.)\n1\n\n55\n", "(%) (стр.3 / стр.2) х 100\n4\n91.50\n",
           "Дата записи в реестре акредитованных организаций\n№ записи",
           "технологий**\n5\n01.02.2010\n1234\n", "14.10.2016",
           "* Собрание законодательства Российской Федерации, 2000, № 32, ст. 3340; 2002, № 22, "
           "ст. 2026.\n** В соответствии с пунктом 9",
           // Table 4.1 on the next page, its memo after the foot.
           "Стр.\n0\n0\n3\n", "Таблица 4.1\nРАСЧЕТ СООТВЕТСТВИЯ", "\nКод строк\n",
           "(стр.2 / стр.1) х 100\n3\n70.123\n", "14.10.2016",
           "\n* К плательщикам страховых взносов согласно пункту 8",
           "щ) транспорт и связь (код ОКВЭД 60 - 64);\"\n",
           "\n** Собрание законодательства Российской Федерации, 2000, №32, ст.3340; 2005",
           "Стр.\n0\n0\n4\n", "Таблица 4.2\n", "\nДЛЯ НЕКОММЕРЧЕСКИХ ОРГАНИЗАЦИЙ",
           "с.1) х 100\n5\n\n75.00\n", "14.10.2016", "\n* При определении объема доходов"}),
      "");
}

TEST(FssPages2016, Table43ListsThePatentsAndTable5StandsLandscape) {
  TTempFolder folder;
  // A row holds number, activity, code, start, end, total, previous period and three months. The
  // code is printed before the activity, and the dash stays when the code is empty. The second and
  // third rows are shorter than ten cells, and the cells they lack print empty. 20161301 has a
  // month 13 and is no date. Blanks are trimmed from the number but not from a date.
  const TRows patents = {{" 7701160000123 ", "Ремонт обуви", "05", "20160101", "20161231", "900.00",
                          "111.11", "100.00", "200.00", "300.00"},
                         {"7701160000456", "Химчистка", "", "20161301", "", "50.00"},
                         {"7701160000789", "Прокат", "", " 20160201", "20160331 "}};
  // The totals are given in the same ten columns as a row and are printed as handed over. The
  // seventh, 111.11, is left out as in the rows.
  const std::vector<std::string> totals = {"",       "",       "",       "",       "",
                                           "950.00", "111.11", "100.00", "200.00", "300.00"};
  // From some line on, the keys of table 5 run one ahead of the printed codes: T5s7c6 appears in
  // the row with code 6, after three empty cells, and T5s9c20 in the total with code 8. T5s1c3
  // still belongs to code 1.
  const TPrintValues values = {{"T5s1c3", "2"}, {"T5s7c6", "X"}, {"T5s9c20", "2020.20"}};
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    P.HeadWrite(true, true);
    Table43PageWrite(P, patents, totals, true);
    // The landscape section starts a new sheet itself, so no PageWrite stands before it. The head
    // of table 5 has number 003, directly after the 002 of table 4.3.
    P.Page.LandscapeBeginWrite();
    Table5PageWrite(P, values, Pages);
    P.Page.LandscapeEndWrite();
  });
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Таблица 4.3\nСВЕДЕНИЯ, НЕОБХОДИМЫЕ", "№ п/п\n№ патента\n",
           "\nСведения из патента\nСуммы выплат и иных вознаграждений, начисленных "
           "индивидуальными предпринимателями, в пользу физических лиц",
           "дата начала действия\nдата окончания действия\n\n1 месяц\n2 месяц\n3 месяц\n",
           "1\n2\n3\n4\n5\n6\n7\n8\n9\n",
           // The previous period's payments are not printed; a date that is none stays empty.
           "1\n7701160000123\n05 - Ремонт обуви\n01.01.2016\n31.12.2016\n900.00\n100.00\n200."
           "00\n300.00\n",
           "2\n7701160000456\n - Химчистка\n\n\n50.00\n\n\n\n",
           // A held date with a blank round it is no date either.
           "3\n7701160000789\n - Прокат\n\n\n\n\n\n\n",
           "Итого выплат\n950.00\n100.00\n200.00\n300.00\n",
           "* Собрание законодательства Российской Федерации, 2000, №32, ст.3340; 2014",
           "Стр.\n0\n0\n3\n", "Таблица 5\nРАСШИФРОВКА ВЫПЛАТ",
           "Наименование статей\nКод строки\nВсего\nВ том числе\n",
           "Чернобыльская АЭС\nПО \"Маяк\"\nСемипалатинский полигон\nподразделения особого "
           "риска\nсведения о дополнительных выплатах",
           "число получа- телей\nколи- чество дней, выплат\nрасходы (сумма)\n",
           "\nколи- чество дней\n", "20\n", "Пособие по временной нетрудоспособности\n1\n2\n",
           "\nОплата дополнительных выходных дней для ухода за детьми-инвалидами\n6\n\n\n\nX\n",
           "ВСЕГО (строки 1 - 3, 6, 7)\n8\n", "2020.20\n",
           "* Собрание законодательства Российской Федерации, 2007, №1, ст.18"}),
      "");
  // 111.11 is given for the previous period in a row and in the totals and nowhere else, so
  // finding it would mean that this column was printed.
  EXPECT_EQ(text.find("111.11"), std::string::npos);
  // The plain text does not tell how a page lies, so the orientation is counted in the flat
  // document.
  EXPECT_EQ(TextCount(TOffice::Flat(folder / "FSS4.RTF"), "style:print-orientation=\"landscape\""),
            1u);
}

TEST(FssPages2016, Table6UnderItsBandsAndTable61OnLandscapePages) {
  TTempFolder folder;
  // The classification code has nine characters for eight boxes, so the last 3 is cut off. The 3
  // under ИНВ fills the first of six boxes and leaves the other five blank: these counts start at
  // the left and are not padded with zeros.
  const TPrintValues values = {
      {"R2OKVED", "85.11.123"}, {"ИНВ", "3"},           {"ВРУС", "12"},
      {"T6s1k3", "1000.00"},    {"T6s1k6", "300.00"},   {"T6s9k3", "0.20"},
      {"T7s3c3", "33.00"},      {"T7s19c3", "1919.00"}, {"T7s16c1pn2", "42"}};
  TRows rows;
  // Sixteen rows are one more than a page of table 6.1 takes: rows 1 to 15 are on page 003, and
  // row 16 goes to 004 under a repeated caption. The numbering runs on over the break. The padding
  // to two digits keeps the numbers at ten characters.
  for (int n = 1; n <= 16; ++n)
    rows.push_back({"77000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234567", "01.11", "3",
                    "100.00", "0.00", "90.00", "80.00", "9" + StrOfInt(n)});
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    P.HeadWrite(true, true);
    Table6PageWrite(P, values, true);
    P.Page.LandscapeBeginWrite();
    Table61PagesWrite(P, rows, true);
    P.Page.LandscapeEndWrite();
    Table7PageWrite(P, values, true, 2, 0);
  });
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Стр.\n0\n0\n2\n", "РАЗДЕЛ II. РАСЧЕТ ПО НАЧИСЛЕННЫМ",
           // The code's first eight characters, its points in the open boxes.
           "Код по ОКВЕД\n8\n5\n.\n1\n1\n.\n1\n2\n",
           "Численность работающих инвалидов\n3\n \n \n \n \n \n",
           "производственными факторами\n1\n2\n", "Таблица 6\nРАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ",
           "Всего с начала расчетного периода\nВ том числе за последние три месяца",
           "статьей 20.1 Федерального закона от 24 июля 1998 г. N 125-ФЗ\n1\n1000.00\n\n\n300.00\n",
           "Скидка к страховому тарифу (%)\n6\n", "Дата установления надбавки\n8\n",
           "после запятой)\n9\n0.20\n", "Стр.\n0\n0\n3\n", "Таблица 6.1\n", "\n15\n7700000015\n",
           "Стр.\n0\n0\n4\n", "Таблица 6.1\n", "\n16\n7700000016\n",
           // Table 7 with the 2016 form's names, without rows 1.1 and 14.1.
           "Стр.\n0\n0\n5\n", "Таблица 7\n",
           "\nНачислено взносов по результатам проверок\n3\n33.00\n",
           "\nНе принято к зачету расходов территориальным органом Фонда за прошлые расчетные "
           "периоды\n4\n",
           "\n42\n", "\nЗадолженность за страхователем на конец отчетного периода\n19\n1919.00\n",
           "\nза счет переплаты страховых взносов\n11\n"}),
      "");
  for (const char *gone : {"Сумма выплат и иных вознаграждений\n", "\n5\n7700000016\n",
                           "по актам проверок", "\n1.1\n", "\n14.1\n"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  // Both pages of table 6.1 lie in one section, so a single landscape layout is expected, not one
  // for each page.
  EXPECT_EQ(TextCount(TOffice::Flat(folder / "FSS4.RTF"), "style:print-orientation=\"landscape\""),
            1u);
}

TEST(FssPages2016, Tables8And9ShareOnePage) {
  TTempFolder folder;
  const TPrintValues values = {
      {"T8s2c3", "5"}, {"T8s2c4", "500.00"}, {"T8s9c3", "X"}, {"T9s5c3", "2"}};
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    P.HeadWrite(true, true);
    Tables8And9PageWrite(P, values, true);
  });
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Стр.\n0\n0\n2\n", "Таблица 8\nРАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ", "(руб. коп.)\n",
           "Наименование статей\nКод строки\nКоличество дней\nСумма (руб., коп.)\n1\n2\n3\n4\n",
           "\nиз них:\nпо внешнему совместительству\n2\n5\n500.00\n",
           "травматизма и профзаболеваний\n9\nX\n",
           "\nСправочно: начисленные и невыплаченные пособия\n11\n",
           "Таблица 9\nЧИСЛЕННОСТЬ ПОСТРАДАВШИХ",
           "Наименование показателя\nКод строк\nЧисленность пострадавших человек\n1\n2\n3\n",
           "временной нетрудоспособностью\n5\n2\n"}),
      "");
  // Page 002 is the only page of the two tables, so a head with 003 would mean that table 9 had
  // begun a page of its own.
  EXPECT_EQ(text.find("Стр.\n0\n0\n3"), std::string::npos);
}

// Table 10 under the 2016 form's merged head; its fixed cells "X", the note after the foot.
TEST(FssPages2016, Table10UnderItsMergedHeadWithTheNoteBelowTheFoot) {
  TTempFolder folder;
  const TPrintValues values = {
      {"DocDate", "20161014"}, {"T10s1k3", "12"}, {"T10s1k6", "1"}, {"T10s2k8", "4"}};
  const std::string text = PrintedWith(folder, values, [&](TFssPrint &P) {
    P.HeadWrite(true, true);
    Table10PageWrite(P, values, true);
  });
  EXPECT_EQ(
      TextsMissingInOrder(
          text,
          {"Стр.\n0\n0\n2\n", "Таблица 10\nСВЕДЕНИЯ О РЕЗУЛЬТАТАХ ПРОВЕДЕННОЙ СПЕЦИАЛЬНОЙ ОЦЕНКИ",
           "\nНаименование показателя\nКод строки\nОбщее количество рабочих мест плательщика "
           "страховых взносов (страхователя)\nКоличество рабочих мест, в отношении условий труда "
           "на которых проведена специальная оценка условий труда* на начало года\n",
           "медицинским осмотрам (чел.)\nКоличество работников, занятых на работах с вредными",
           "осмотры на начало года (чел.)\n\n\n\nвсего\nв том числе отнесенных к вредным и "
           "опасным условиям труда\n",
           "3 класс\n4 класс\n\n\n1\n2\n3\n4\n5\n6\n7\n8\n",
           "Проведение специальной оценки условий труда*\n1\n12\n\n\n1\nX\nX\n",
           "Проведение обязательных предварительных и периодических медицинских осмотров "
           "работников\n2\nX\nX\nX\nX\n\n4\n",
           "14.10.2016",
           "\n* и (или) в соответствии со статьей 27 Федерального закона от 28 декабря 2013 г. "
           "№426-ФЗ"}),
      "");
  // The line end in the first two texts limits the search to places where the name stops there, so
  // longer wordings that go on after it do not match.
  for (const char *gone : {"Специальная оценка условий труда\n", "Медицинские осмотры\n",
                           "(аттестация рабочих мест по условиям труда)"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
}

// The whole document: the pages of the ticks numbered from 1 without gaps, the registration
// number in every head, the lists' rows, tables 5 and 6.1 in landscape sections of their own.
TEST(FssPages2016, DocumentNumbersEveryPageOfItsTicks) {
  // The lists are handed to both cases. In the first, nothing is ticked, and tables 3.1 and 6.1
  // must stay away although they have rows: the tick decides, not the data.
  const TRows workers = {{"ЛИ", "ВЭЙ", "", "", "", "156"}};
  const TRows patents = {
      {"7700123", "Ремонт обуви", "05", "20160701", "", "250.00", "", "250.00", "", ""}};
  TRows rows61;
  for (int n = 1; n <= 16; ++n)
    rows61.push_back({"02000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234560", "", "3", "100.00",
                      "", "", "", ""});
  const std::vector<std::string> totals = {"1", "", "", "", "", "250.00", "", "250.00", "", ""};
  // The second case ticks R2T9ok without R2T8ok and still expects table 8, since the two share a
  // page. Its sixteen pages are fifteen steps and one more for the sixteenth row of table 6.1. Two
  // landscape sections hold three pages: table 5, and the two of table 6.1.
  const struct {
    std::set<std::string> Ticked;
    std::vector<std::string> Pages;
    size_t Landscape;
    std::vector<std::string> Shown, Gone;
  } cases[] = {
      {{},
       {"001", "002", "003", "004", "005"},
       0,
       {"Таблица 1\n", "Таблица 3\n", "Таблица 6\n", "Таблица 7\n"},
       {"Таблица 2\n", "Таблица 3.1\n", "Таблица 5\n", "Таблица 6.1\n", "Таблица 8\n",
        "Таблица 10\n"}},
      {{"R1T2ok", "R1T31ok", "R1T42ok", "R1T43ok", "R1T44ok", "R1T45ok", "R1T5ok", "R2T61ok",
        "R2T9ok", "R2T10ok"},
       {"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013",
        "014", "015", "016"},
       2,
       {"Таблица 2\n", "\n1\nЛИ ВЭЙ\n\n\n156\n", "\n1\n7700123\n05 - Ремонт обуви\n01.07.2016\n",
        "Итого выплат\n250.00\n250.00\n", "Таблица 5\n", "Таблица 6\n", "\n16\n0200000016\n",
        "Таблица 7\n", "Таблица 8\n", "Таблица 9\n", "Таблица 10\n", "№426-ФЗ"},
       {}},
  };
  for (const auto &c : cases) {
    TTempFolder folder;
    TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20161014"}};
    for (const std::string &t : c.Ticked)
      values[t] = "1";
    // DocumentWrite gets the bare page and not a TFssPrint from PrintedWith, so the RTF head, the
    // breaks, the sections and the end are its own work here. The ticks reach it as ordinary
    // values, "1" under the tick's key.
    const std::string text = DocumentPrinted(folder, [&](TRtfPage &Page) {
      DocumentWrite(Page, Pages, values,
                    {.Rows31 = workers, .Rows43 = patents, .Rows61 = rows61, .Totals43 = totals});
    });
    const std::vector<std::string> lines = OfficeLines(text);
    // The three boxes after each "Стр." are joined to one string, so 0, 0 and 1 become "001".
    // Comparing the whole list catches a gap, a repeated number and a wrong order at once.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), c.Pages) << testing::PrintToString(c.Ticked);
    const std::vector<std::string> heads =
        OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 10);
    // As many numbers as pages are expected, so a page whose head lacks the registration number
    // fails even if the others have it.
    EXPECT_EQ(heads, std::vector<std::string>(c.Pages.size(), "0101234567"));
    for (const std::string &shown : c.Shown)
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
    for (const std::string &gone : c.Gone)
      EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(folder / "FSS4.RTF")), c.Landscape);
    // Each page on a sheet of its own: none runs on, none leaves a blank sheet behind.
    EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), int(c.Pages.size()))
        << testing::PrintToString(c.Ticked);
  }
}

// Long lists: every page of the document still comes out on one sheet.
TEST(FssPages2016, LongListsKeepEveryPageToItsSheet) {
  TRows workers, patents, rows61;
  // The 45 rows of table 3.1 and the 35 of table 4.3 are not split over numbered pages: each list
  // has to fit on one sheet. The 31 rows of table 6.1 are split by fifteen, which gives 15, 15 and
  // 1 on three pages.
  for (int n = 1; n <= 45; ++n)
    workers.push_back(
        {"ИВАНОВ" + StrOfInt(n), "ПЕТР", "СЕРГЕЕВИЧ", "771234567859", "112-233-445 95", "156"});
  for (int n = 1; n <= 35; ++n)
    patents.push_back({"77001" + StrPadLeft(StrOfInt(n), '0', 2), "Ремонт обуви", "05", "20160701",
                       "20161231", "250.00", "", "250.00", "", ""});
  for (int n = 1; n <= 31; ++n)
    rows61.push_back({"02000000" + StrPadLeft(StrOfInt(n), '0', 2), "7701234560", "", "3", "100.00",
                      "", "", "", ""});
  TTempFolder folder;
  TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20161014"}};
  for (const char *t : {"R1T31ok", "R1T45ok", "R2T61ok"})
    values[t] = "1";
  const std::string text = DocumentPrinted(folder, [&](TRtfPage &Page) {
    DocumentWrite(Page, Pages, values,
                  {.Rows31 = workers, .Rows43 = patents, .Rows61 = rows61, .Totals43 = {}});
  });
  const std::vector<std::string> pages = OfficeBoxesAfter(OfficeLines(text), "Стр.", 3);
  // Title, tables 1, 3, 3.1, 4.3, 6, three pages of table 6.1 and table 7.
  EXPECT_EQ(pages.size(), 10u);
  // A list too long for its sheet would run on to another sheet without a head. The number of
  // heads would stay at ten while the sheets grew, so comparing the two shows it.
  EXPECT_EQ(TOffice::Sheets(folder / "FSS4.RTF"), int(pages.size()));
}

} // namespace
} // namespace fss::f2016
