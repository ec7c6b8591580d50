// The calculation's print "<pack>_R0.rtf" from a window that is not shown, written through its
// "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the pages that
// are present and their numbers, the title boxes, the rows and their value forms.
#include "forms/pfr/PfrCalc15a/Print.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "forms/pfr/common/tests/CalcPrintFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <tuple>

namespace pfrcalc15a {
namespace {

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

std::string Utf8(const std::string &Cp) { return CpToQt(Cp).toStdString(); }

// How the file lays out the first cell or paragraph that holds exactly Text after the texts of
// From, each found after the one before: for a cell "height left | right edge [merge] |
// alignment format" of its row, for a paragraph "| alignment format" ("" when none stands there).
std::string Look(const std::string &Rtf, const std::string &Text,
                 const std::vector<std::string> &From) {
  size_t from = 0;
  for (const std::string &f : From)
    from = from == std::string::npos ? from : Rtf.find(f, from);
  size_t at = std::string::npos;
  bool cell = false;
  for (const char *end : {"\\cell ", "\\par "}) {
    const size_t i = from == std::string::npos ? from : Rtf.find(" " + Text + end, from);
    if (i < at) {
      at = i;
      cell = end[1] == 'c';
    }
  }
  if (at == std::string::npos)
    return "";
  const size_t par = Rtf.rfind("\\pard", at);
  const std::string head = Rtf.substr(par, at - par);
  std::string align;
  for (const char *a : {"\\ql", "\\qc", "\\qr"})
    if (head.find(std::string(a) + " ") != std::string::npos)
      align = a + 1;
  std::string format = head.substr(head.rfind('{') + 1);
  std::erase_if(format, [](char c) { return c == '\r' || c == '\n'; });
  std::string look = "| " + align + " " + format;
  if (!cell)
    return look;
  const size_t row = Rtf.rfind("\\trowd", at), body = Rtf.find("\\pard", row);
  const std::string def = Rtf.substr(row, body - row);
  const auto number = [&def](const char *Word) {
    const size_t i = def.find(Word);
    return i == std::string::npos
               ? std::string("?")
               : def.substr(i + strlen(Word),
                            def.find_first_not_of("-0123456789", i + strlen(Word)) - i -
                                strlen(Word));
  };
  // The cell's place in its row: the cells written before it.
  size_t index = 0;
  for (size_t i = Rtf.find("\\cell ", body); i < par; i = Rtf.find("\\cell ", i + 1))
    ++index;
  size_t begin = 0, edge = def.find("\\cellx");
  for (size_t k = 0; k < index && edge != std::string::npos; ++k) {
    begin = edge + 1;
    edge = def.find("\\cellx", begin);
  }
  const std::string cellDef = def.substr(begin, edge - begin);
  std::string merge = cellDef.find("\\clvmgf") != std::string::npos   ? " clvmgf"
                      : cellDef.find("\\clvmrg") != std::string::npos ? " clvmrg"
                                                                      : "";
  const size_t x = edge + 6;
  return number("\\trrh") + " " + number("\\trleft") + " | " +
         def.substr(x, def.find_first_not_of("0123456789", x) - x) + merge + " " + look;
}

class PrintTest : public TKitFixture {
protected:
  PrintTest() {
    HostGlobalsSet(PrintHost().Globals(), Job);
    PrintHost().Globals().Date = "20160415";
    // The viewer notes its arguments, one a line.
    Viewer = Tmp / "viewer";
    FileBytesWrite(Viewer, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname "
                           "\"$0\")/viewed\"\n");
    ::chmod(OsNativePath(Viewer).c_str(), 0755);
    PrintHost().Globals().Print = Viewer;
  }
  ~PrintTest() override { PrintHost().Globals().Print.clear(); }

  // A calculation of an organisation that the print takes as it stands: no check.
  std::unique_ptr<TFormMain> Calculation(const TCells &Title) {
    auto f = std::make_unique<TFormMain>(PrintHost(), Ini, Values);
    f->CalcDefaultsSet();
    TCells title = {{"FirmName", "Рога & {Копыта} \\ Ко"},
                    {"NumPFR", "087-001-000123"},
                    {"NumKorrect", "000"},
                    {"Year", "2016"},
                    {"Pach", "00012"},
                    {"INN", "7701234567"},
                    {"KPP", "770101001"},
                    {"Tel", "1234567"},
                    {"OKVED", "74.20.1"},
                    {"Z_Face", "3"},
                    {"Sr_Chisl", "2"},
                    {"Page", "000011"},
                    {"List", ""},
                    {"FIO1", "Петров Петр"}};
    for (const auto &[key, value] : Title)
      title[key] = value;
    for (const auto &[key, value] : title)
      f->CellSet(key, value);
    f->ComboBoxPeriod->setCurrentIndex(3);
    f->Check = nullptr;
    f->OnPrint = BitBtnPrintClick;
    return f;
  }
  // "Пе&чать" pressed; the document as LibreOffice reads it, once the viewer was started with
  // its name as the one argument.
  std::string Print(TFormMain &F, const std::string &File) {
    OsFileDelete(Tmp / "viewed");
    F.BitBtnPrint->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 5000));
    EXPECT_EQ(FileBytes(Tmp / "viewed"), OsNativePath(Job + File) + "\n");
    return TOffice::Text(Job + File);
  }
  void Tick(TFormMain &F, const char *Ok) { F.Box(std::string("CheckBox") + Ok)->setChecked(true); }

  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "\\ \\1", "2016", "12", "0", "20160415", "12"};
  std::string Viewer;
};

// Every section present: the pages in the form's order numbered on without gaps, each tariff
// on its own page with its code, and the rows in the forms their tables give.
TEST_F(PrintTest, EverySectionOnItsPagesInOrder) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"},
                      {"R2S200K3", "12000"},
                      {"R2S204K3", "11000"},
                      {"R2S205K3", "2420"},
                      {"R2S206K3", "100.5"},
                      {"R2S207K3", "3"},
                      {"R2S215K3", "561"},
                      {"R2S216K3", "3"}});
  // A code the tariff list does not have.
  RowAdd(*f->List21, {{"Kod", "1"}, {"R2S205K4", "7"}});
  f->CellSet("1_100_2a", "");
  f->CellSet("1_120_2a", "");
  f->CellSet("1_130_2a", "");
  f->CellSet("1_110_2a", "2520.5");
  // 2.3 without 2.2: both tables, 2.2 in zeros.
  Tick(*f, "R23ok");
  f->CellSet("R22s220k3", "999");
  f->CellSet("R23s230k3", "500");
  f->CellSet("R23s235k3", "2");
  RowAdd(*f->List24, {{"R24Osn", "2"}, {"R24Rez", "2"}, {"R24S240K3", "300"}, {"R24S240K4", ""}});
  Tick(*f, "R25ok");
  f->Registers = {
      {.Name = "Ihod",
       .Packs =
           [] {
             return std::vector<TPackLine>{
                 {.Pach = "5", .Sum = "1000.00", .Nach = "220.00", .Kol = "1"},
                 {.Pach = "6", .Sum = "500.50", .Nach = "110.11", .Kol = "2"}};
           },
       .Totals = [] { return TPackLine{.Sum = "1500.50", .Nach = "330.11", .Kol = "3"}; }},
      {.Name = "Kard",
       .Packs =
           [] {
             return std::vector<TPackLine>{
                 {.Pach = "8", .Kol = "1", .Snch = "30", .Nnch = "4.5", .God = "2013", .Per = "6"}};
           }},
      {.Name = "Krkt", .Packs = [] {
         return std::vector<TPackLine>{
             {.Pach = "7", .Kol = "2", .Ndo = "12.3", .God = "2012", .Per = "09"}};
       }}};
  Tick(*f, "R34ok");
  f->CellSet("R34s341k3", "25");
  f->CellSet("R34s343k3", "12.5");
  f->CellSet("R34s345k3", "01.02.2015");
  f->CellSet("R34s345k4", "1234");
  Tick(*f, "R37ok");
  f->CellSet("R37s375c4", "80.25");
  Tick(*f, "R4ok");
  RowAdd(*f->List4, {{"R4_Осн", "1"}, {"R4_Г", "2013"}, {"R4_М", "3"}, {"R4_ПФ", "10.5"}});
  Tick(*f, "R5ok");
  RowAdd(*f->List5, {{"R5_Ф", "Иванов"},
                     {"R5_И", "Иван"},
                     {"R5_М1", "17"},
                     {"R5_М2", "18"},
                     {"R5_Д2", "20160110"},
                     {"R5_У", "1500"}});
  for (const char *d : {"20150101", "20150202", "20150303"})
    RowAdd(*f->List501, {{"R501_Д", d}, {"R501_М", std::string("N") + d}});

  const std::string text = Print(*f, "00012_R0.rtf");
  const std::vector<std::string> lines = OfficeLines(text);
  std::vector<std::string> pages;
  for (int p = 1; p <= 11; ++p)
    pages.push_back(std::string(6 - std::to_string(p).size(), '0') + std::to_string(p));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6), pages) << Utf8(text);
  EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 11);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "0", "8", "7", "-"},
           {"РАСЧЕТ"},
           // Escaped in the file, shown as typed.
           {"Рога & {Копыта} \\ Ко"},
           {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам", "(руб. коп.)",
            "Наименование показателя", "Код строки"},
           {"Остаток страховых взносов, подлежащих уплате на начало расчетного "
            "периода",
            "100", "0.00", "0.00"},
           // 110: columns 4 and 5 as the window shows them.
           {"Начислено страховых взносов с начала расчетного периода", "110", "2520.50", "Х", "Х",
            "0.00", "0.00", "0.00", "в том числе за последние три месяца отчетного периода",
            "1 месяц", "111", "Х", "Х", "2 месяц", "112"},
           // 120 as its empty text, 121 with its fixed cells, 130 as money.
           {"Сумма перерасчета страховых взносов за предыдущие отчетные", "120",
            "в том числе с сумм, превышающих предельную величину базы", "121", "0.00", "0.00", "Х",
            "Х", "Х", "Х", "Всего к уплате (с.100+с.110+с.120)", "130", "0.00"},
           {"Достоверность и полноту сведений, указанных на данной странице, "
            "подтверждаю",
            "(Подпись)", "(Дата)", "<*>  Собрание  законодательства"},
           // The first tariff.
           {"Раздел 2. Расчет страховых взносов по тарифу и по дополнительному "
            "тарифу",
            "Код тарифа", "0", "1", "2.1. Расчет страховых взносов по тарифу <*>"},
           {"На обязательное пенсионное страхование",
            "Сумма выплат и иных вознаграждений, начисленных в пользу физических "
            "лиц",
            "200", "12000.00", "0.00"},
           {"204", "11000.00"},
           {"Начислено страховых взносов на обязательное пенсионное страхование",
            "с сумм, не превышающих предельную базу для начисления страховых "
            "взносов",
            "205", "2420.00", "0.00", "0.00", "0.00",
            "с сумм, превышающих предельную величину базы для начисления "
            "страховых взносов",
            "206", "100.50", "0.00", "0.00", "0.00",
            "Количество физических лиц, с выплат которым исчислены страховые "
            "взносы",
            "207", "3", "0", "0", "0"},
           {"На обязательное медицинское страхование"},
           {"База для начисления страховых взносов (с.210 - с.211 - с.212)", "213"},
           {"Начислено страховых взносов на обязательное медицинское страхование", "214", "561.00",
            "0.00", "0.00", "0.00",
            "Количество физических лиц, с выплат которым исчислены страховые "
            "взносы",
            "215", "3"},
           {"<*> Представляется плательщиками страховых взносов отдельно по "
            "каждому тарифу"},
           // The second tariff, its code not one of the list's.
           {"Код тарифа", "0", "0"},
           {"205", "0.00", "7.00", "0.00", "0.00"}}),
      "")
      << Utf8(text);
  EXPECT_EQ(
      OfficeRunsMissing(lines,
                        {// 2.3 without 2.2: the 2.2 table in zeros whatever its cells hold.
                         {"2.2. Расчет страховых взносов по дополнительному тарифу для "
                          "отдельных категорий"},
                         {"220", "0.00", "0.00", "0.00", "0.00"},
                         {"225", "0", "0", "0", "0",
                          "2.3. Расчет страховых взносов по дополнительному тарифу для "
                          "отдельных категорий"},
                         {"230", "500.00"},
                         {"235", "2", "0", "0", "0"},
                         // 2.4: its ground, the basis marked, an empty value.
                         {"Код основания", "2", "1 - в отношении выплат"},
                         {"Раздел 2.4 заполнен на основании:", "результатов спецоценки -",
                          "результатов аттестации рабочих мест -", "X",
                          "результатов спецоценки и результатов аттестации рабочих мест -"},
                         // The rows named as the sheet names them.
                         {"Класс условий труда - опасный, подкласс условий труда - 4",
                          "Сумма выплат и иных вознаграждений, начисленных в пользу физических "
                          "лиц в соответствии со статьей 7 Федерального закона от 24 июля 2009 "
                          "г. N 212-ФЗ",
                          "240", "300.00", "---", "0.00", "0.00"},
                         {"База для начисления страховых взносов по дополнительному тарифу (с. "
                          "240 - с. 241)",
                          "243"},
                         {"Класс условий труда - вредный, подкласс условий труда - 3.1"},
                         {"269", "0", "0", "0", "0"},
                         {"<*> В зависимости от класса условий труда"}}),
      "")
      << Utf8(text);
  const auto file = [](const char *Pach) {
    return std::string("PFR-700-Y-2016-ORG-087-001-000123-DCK-") + Pach +
           "-DPT-000000-DCK-00000.XML";
  };
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"2.5.1. Перечень пачек документов исходных сведений"},
                  {"1",           "2",     "3",           "4",      "5",      "1",      "1000.00",
                   "220.00",      "1",     file("00005"), "2",      "500.50", "110.11", "2",
                   file("00006"), "ИТОГО", "1500.50",     "330.11", "3",      "X"},
                  {"2.5.2. Перечень пачек документов корректирующих сведений"},
                  // The corrective pack of section 6 first, then the legacy one.
                  {"8",           "1",     "3",     "2012",  "12.30", "0.00",  "0.00", "2",
                   file("00007"), "2",     "2",     "2013",  "0.00",  "30.00", "4.50", "1",
                   file("00008"), "ИТОГО", "12.30", "30.00", "4.50",  "3",     "X"}}),
      "")
      << Utf8(text);
  EXPECT_EQ(OfficeRunsMissing(lines,
                              {{"3.1. Расчет соответствия условий на право применения пониженного "
                                "тарифа"},
                               // The rows named as the 2015 form means them.
                               {"Сумма доходов, определяемая в соответствии со статьей 248 "
                                "Налогового кодекса Российской Федерации, всего (руб.)",
                                "341", "25", "0"},
                               {"343", "12.50000", "0.00000"},
                               {"Среднесписочная численность работников (человек)", "344"},
                               {"345", "01.02.2015", "1234"},
                               // 3.3 ticked, 3.2 not: the 3.2 values are dashes.
                               {"361", "---"},
                               {"362", "---"},
                               {"363", "---"},
                               {"375", "0.00000", "80.25000"},
                               {"Раздел 4. Суммы перерасчета страховых взносов с начала расчетного "
                                "периода"},
                               // Year and month padded; the empty code for part 2.1 stays empty.
                               {"14", "1", "1", "2013", "03", "10.50", "0.00"},
                               {"Итого сумма перерасчета:", "10.50", "0.00"},
                               // Section 5: the name without a patronymic, a certificate without a
                               // date, three register entries under one caption.
                               {"8",
                                "1",
                                "Иванов Иван",
                                "17 от",
                                "18 от 10.01.2016",
                                "1500.00",
                                "0.00",
                                "0.00",
                                "0.00",
                                "Итого выплат",
                                "1500.00",
                                "0.00",
                                "0.00",
                                "0.00",
                                "Дата записи в реестре",
                                "Номер записи в реестре",
                                "Сведения из реестра молодежных и детских общественных объединений",
                                "501",
                                "01.01.2015",
                                "N20150101",
                                "02.02.2015",
                                "N20150202",
                                "03.03.2015",
                                "N20150303"},
                               {"<**> Информация представляется на основании положений"}}),
            "")
      << Utf8(text);
  // The file holds the name escaped and the Cyrillic as single bytes.
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  EXPECT_NE(rtf.find("Рога & \\{Копыта\\} \\\\ Ко"), std::string::npos);
  // Section 5's two footnotes one empty line apart: one empty paragraph between them.
  EXPECT_EQ(pfr::RtfParagraphsBetween(rtf, "<*> Документы, подтверждающие членство",
                                      "<**> Информация представляется"),
            2u);
}

// Sections 1 and one tariff only: three pages; the title's boxes as the form fills them.
TEST_F(PrintTest, TitleBoxesAndTheShortestCalculation) {
  // A label, the characters of its boxes and the line after them; a blank box prints no line.
  struct TBoxes {
    std::string Label, Chars, Next;
  };
  struct TCase {
    const char *Title;
    bool Person;
    std::string INN;
    int Period;
    TCells Cells;
    std::vector<TBoxes> Boxes;
  };
  const char *const list = "с приложением подтверждающих документов или их копий на";
  const TCase cases[] = {
      {"a legal entity of 10 digits, the year",
       false,
       "7701234567",
       3,
       {{"NumKorrect", "2"}, {"Page", ""}},
       {{"Номер уточнения", "002", "Отчетный период (код)"},
        {"Отчетный период (код)", "0", "Календарный год"},
        {"Календарный год", "2016", "(000-исходная форма, уточнение 001 и т.д.)"},
        {"ИНН", "7701234567--", "Код по ОКВЭД"},
        {"Код по ОКВЭД", "74.20.1 ", "КПП"},
        {"КПП", "770101001", "Номер контактного телефона"},
        // An empty page count prints zeros, an empty sheet count blank boxes.
        {"На", "000000", "страницах"},
        {list, "   ", "листах"}}},
      {"a legal entity of 9 digits, nine months",
       false,
       "770123456",
       2,
       {{"List", "4"}},
       {{"Отчетный период (код)", "9", "Календарный год"},
        {"ИНН", "770123456 --", "Код по ОКВЭД"},
        {list, "004", "листах"}}},
      {"a person of 12 digits, the first quarter",
       true,
       "770123456789",
       0,
       {{"KPP", ""}},
       {{"Отчетный период (код)", "3", "Календарный год"},
        {"ИНН", "770123456789", "Код по ОКВЭД"},
        {"КПП", "---------", "Номер контактного телефона"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Title);
    auto f = Calculation(c.Cells);
    (c.Person ? f->RadioButtonFL : f->RadioButtonUL)->setChecked(true);
    f->CellSet("INN", c.INN);
    f->ComboBoxPeriod->setCurrentIndex(c.Period);
    RowAdd(*f->List21, {{"Kod", "01"}});
    const std::string text = Print(*f, "00012_R0.rtf");
    const std::vector<std::string> lines = OfficeLines(text);
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 6),
              (std::vector<std::string>{"000001", "000002", "000003"}))
        << Utf8(text);
    EXPECT_EQ(TOffice::Sheets(Job + "00012_R0.rtf"), 3);
    for (const TBoxes &b : c.Boxes) {
      std::vector<std::string> run = {b.Label};
      for (const char ch : b.Chars)
        if (ch != ' ')
          run.push_back(std::string(1, ch));
      run.push_back(b.Next);
      EXPECT_EQ(OfficeRunsMissing(lines, {run}), "") << Utf8(text);
    }
    EXPECT_EQ(text.find("2.2. Расчет"), std::string::npos);
    EXPECT_EQ(text.find("2.5.1."), std::string::npos);
  }
}

// The 2015 print's document head: Arial by default beside the right-to-left language 1025 and
// font 0, the fonts Times New Roman, Arial, Courier New and Tahoma, Normal at 8 pt and the styles
// the title page's blocks name; the legal header below it at the form's left edge.
TEST_F(PrintTest, TheDocumentHeadOfTheTitlePageHasItsFontsAndStyles) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::string head = rtf.substr(0, rtf.find("\\sectd"));
  EXPECT_EQ(head.rfind("{\\rtf1\\adeflang1025\\ansi\\ansicpg1251\\uc1\\adeff0\\deff1", 0), 0u)
      << head.substr(0, 80);
  for (const char *font : {"{\\f0\\froman\\fcharset204", "{\\f1\\fswiss\\fcharset204",
                           "{\\f2\\fmodern\\fcharset204", "{\\f36\\fswiss\\fcharset204"})
    EXPECT_NE(head.find(font), std::string::npos) << font;
  for (const char *face : {"Times New Roman", "Arial", "Courier New", "Tahoma", "Tahoma (Thai)"})
    EXPECT_NE(head.find(face), std::string::npos) << face;
  for (const char *style :
       {"\\fs16\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 \\snext0 Normal;",
        "\\b\\f1\\fs26 \\sbasedon0 \\snext0 heading 3;", "\\f2\\fs16 \\snext15 ConsPlusNonformat;",
        "Table Grid;", "\\f36\\fs16 \\sbasedon0 \\snext17 Balloon Text;"})
    EXPECT_NE(head.find(style), std::string::npos) << style << "\n" << head;
  EXPECT_NE(head.find("\\margl1134\\margr1134\\margt567\\margb567"), std::string::npos);
  // The legal header's row at -57 with its preferred width.
  const size_t legal = rtf.find("Представляется не позднее");
  const size_t row = rtf.rfind("\\trowd", legal);
  const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
  for (const char *word : {"\\trleft-57\\", "\\trwWidth9854", "\\cellx5287", "\\cellx9797"})
    EXPECT_NE(def.find(word), std::string::npos) << word << "\n" << def;
  // A borderless row: no row lines declared.
  EXPECT_EQ(def.find("\\trbrdr"), std::string::npos) << def;
}

// The 2015 title page's footnote under the clerk's lines: a paragraph of the style sheet's style
// 15, left-aligned in the document's Arial at 6 pt, then the page break.
TEST_F(PrintTest, The2015TitleFootnoteIsAStyle15ParagraphInArial6pt) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::string note = "<*> Указывается дата представления Расчета лично или через "
                           "представителя, при отправке по почте - дата отправки почтового "
                           "отправления с описью вложения.";
  const size_t at = rtf.find(note);
  ASSERT_NE(at, std::string::npos);
  const size_t begin = rtf.rfind("\\pard", at);
  ASSERT_NE(begin, std::string::npos);
  const std::string par = rtf.substr(begin, at - begin);
  EXPECT_EQ(par.rfind("\\pard \\plain \\s15\\ql ", 0), 0u) << par;
  EXPECT_NE(par.find("\\fs12 "), std::string::npos) << par;
  // No face of its own: the document's default, Arial, not the style's Courier New.
  EXPECT_EQ(par.find("\\f2"), std::string::npos) << par;
  EXPECT_EQ(rtf.find("\\s15", 0), rtf.find("\\s15\\ql \\li0\\ri0\\nowidctlpar\\f2\\fs16"));
  EXPECT_EQ(rtf.find("\\s15", rtf.find("\\sectd")), begin + 13) << "one styled paragraph";
  EXPECT_EQ(rtf.substr(at + note.size(), 6), "\\par }");
}

// The 2015 section 2.5 page: the initial packs' table in one header row, the corrective one with
// its merged heads, the file names left-aligned, the totals as the form sets them.
TEST_F(PrintTest, The2015Section25TablesAreLaidOutAsTheForm) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Tick(*f, "R25ok");
  f->Registers = {{.Name = "Ihod",
                   .Packs =
                       [] {
                         return std::vector<TPackLine>{
                             {.Pach = "5", .Sum = "1000.00", .Nach = "220.00", .Kol = "1"}};
                       }},
                  {.Name = "Krkt", .Packs = [] {
                     return std::vector<TPackLine>{
                         {.Pach = "7", .Kol = "2", .Ndo = "12.3", .God = "2012", .Per = "09"}};
                   }}};
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::string head251 = "2.5.1. Перечень", head252 = "2.5.2. Перечень";
  const std::string file5 = "PFR-700-Y-2016-ORG-087-001-000123-DCK-00005-DPT-000000-DCK-00000.XML";
  const std::string file7 = "PFR-700-Y-2016-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> looks = {
      {"2.5. Сведения по пачкам документов, содержащих расчет сумм начисленных страховых взносов "
       "в отношении застрахованных лиц",
       {},
       "| qc \\b\\fs20"},
      {"N п/п", {head251}, "284 -56 | 567 | qc \\fs12"},
      {"Сведения о количестве застрахованных лиц в пачке документов",
       {head251},
       "284 -56 | 5103 | qc \\fs12"},
      {"Имя файла (номер пачки документов)", {head251}, "284 -56 | 9639 | qc \\fs12"},
      {"1000.00", {head251}, "284 -56 | 2268 | qr \\b\\fs18"},
      {file5, {head251}, "284 -56 | 9639 | ql \\b\\fs18"},
      {"ИТОГО", {head251}, "284 -56 | 567 | qc \\b\\fs16"},
      {"X", {head251}, "284 -56 | 9639 | qc \\b\\fs18"},
      {"N п/п", {head252}, "284 -56 | 283 clvmgf | qc \\fs12"},
      {"Сведения о периоде, за который производится корректировка сведений",
       {head252},
       "284 -56 | 1757 clvmgf | qc \\fs12"},
      {"на обязательное пенсионное страхование за периоды, начиная с 2014 г.",
       {head252},
       "284 -56 | 2778 clvmgf | qc \\fs12"},
      {"за периоды 2010 - 2013 гг.", {head252}, "284 -56 | 4819 | qc \\fs12"},
      {"отчет-ный период (код)", {head252}, "284 -56 | 1020 | qc \\fs12"},
      {"Сведения о количестве застрахован-ных лиц в пачке документов",
       {head252},
       "284 -56 | 5670 clvmgf | qc \\fs12"},
      // The period code of 2012's nine months, the year, the amount and the file.
      {"3", {head252, " 8\\cell "}, "284 -56 | 1020 | qc \\b\\fs18"},
      {"2012", {head252}, "284 -56 | 1757 | qc \\b\\fs18"},
      {"12.30", {head252}, "284 -56 | 2778 | qr \\b\\fs18"},
      {file7, {head252}, "284 -56 | 9639 | ql \\b\\fs16"},
      {"ИТОГО", {head252}, "284 -56 | 1757 | qr \\b\\fs18"}};
  for (const auto &[text, from, look] : looks)
    EXPECT_EQ(Look(rtf, text, from), look) << Utf8(text);
}

// The 2015 section 2.5 page leaves the year and period its packs' files take as the run's
// document values, which the window's closing log tells.
TEST_F(PrintTest, The2015Section25LeavesItsYearAndPeriodAsTheRunsValues) {
  auto f = Calculation({{"Year", " 2015"}});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Tick(*f, "R25ok");
  f->ComboBoxPeriod->setCurrentIndex(1);
  Print(*f, "00012_R0.rtf");
  EXPECT_EQ(Values[dvYear], "2015");
  EXPECT_EQ(Values[dvPeriod], "06");
}

// The 2015 totals of 2.5.2 sum the amounts as their rows print them: two packs of 1.004 print
// 1.00 each and total 2.00, not the 2.01 of their texts.
TEST_F(PrintTest, The2015Section252TotalsSumWhatTheRowsPrint) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Tick(*f, "R25ok");
  f->Registers = {{.Name = "Krkt", .Packs = [] {
                     return std::vector<TPackLine>{
                         {.Pach = "7", .Kol = "2", .Ndo = "1.004", .God = "2014", .Per = "3"},
                         {.Pach = "8", .Kol = "1", .Ndo = "1.004", .God = "2014", .Per = "3"}};
                   }}};
  const std::vector<std::string> lines = OfficeLines(Print(*f, "00012_R0.rtf"));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"1", "3", "2014", "1.00", "0.00", "0.00", "2"},
                                      {"2", "3", "2014", "1.00", "0.00", "0.00", "1"},
                                      {"ИТОГО", "2.00", "0.00", "0.00", "3", "X"}}),
            "");
}

// The 2015 section 3 pages: 3.1 and 3.3 in rows of 340, the simplified taxation's table of 3.2
// in rows of 284 set on the margin, its values trimmed and right-aligned when ticked; the
// register's head leaves its first cell open above and to the left.
TEST_F(PrintTest, The2015Section3TablesKeepTheirRowHeights) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Tick(*f, "R34ok");
  f->CellSet("R34s341k3", "25");
  f->CellSet("R34s345k3", "01.02.2015");
  Tick(*f, "R36ok");
  f->CellSet("R36s361k3", " 100 ");
  Tick(*f, "R37ok");
  f->CellSet("R37s375c4", "80.25");
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> looks = {
      {"25", {"3.1. Расчет"}, "340 -56 | 7371 | qr \\b\\fs20"},
      {"344", {"3.1. Расчет"}, "340 -56 | 5103 | qc \\fs16"},
      {"Дата записи в реестре аккредитованных организаций",
       {"3.1. Расчет"},
       "284 -56 | 7371 | qc \\fs12"},
      {"С начала отчетного (расчетного) периода", {"3.2. Расчет"}, "284 -28 | 9667 | qc \\fs12"},
      {"100", {"3.2. Расчет"}, "284 -28 | 9667 | qr \\b\\fs20"},
      {"363", {"3.2. Расчет"}, "284 -28 | 6832 | qc \\fs16"},
      {"Сумма доходов в виде грантов (руб.)", {"3.3. Расчет"}, "340 -56 | 4253 | ql \\fs16"},
      {"80.25000", {"3.3. Расчет"}, "340 -56 | 9639 | qr \\b\\fs20"}};
  for (const auto &[text, from, look] : looks)
    EXPECT_EQ(Look(rtf, text, from), look) << Utf8(text);
  // The register head's first cell: no line above it or to its left.
  const size_t head = rtf.find("Дата записи в реестре аккредитованных организаций");
  const size_t row = rtf.rfind("\\trowd", head);
  EXPECT_NE(rtf.substr(row, head - row)
                .find("\\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrs\\brdrw10 "
                      "\\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb\\clwWidth5131\\cellx5103"),
            std::string::npos);
}

// The 2015 section 4 prints a line's ground and part 2.1 code as the list holds them, bold 8 pt
// and centred in rows of 284, the year and month padded.
TEST_F(PrintTest, The2015Section4PrintsItsGroundAndCodeAsStored) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Tick(*f, "R4ok");
  RowAdd(*f->List4, {{"R4_Осн", "3 "}, {"R4_Код", " 2"}, {"R4_Г", "2013"}, {"R4_М", "3"}});
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::vector<std::string> from = {"Раздел 4.", "14\\cell"};
  for (const auto &[text, look] :
       std::vector<std::pair<std::string, std::string>>{{"3 ", "284 -56 | 850 | qc \\b\\fs16"},
                                                        {" 2", "284 -56 | 1417 | qc \\b\\fs16"},
                                                        {"2013", "284 -56 | 1984 | qc \\b\\fs16"},
                                                        {"03", "284 -56 | 2551 | qc \\b\\fs16"}})
    EXPECT_EQ(Look(rtf, text, from), look) << Utf8(text);
}

// A 2015 block's counts of persons print as its dialog shows them: the dialog's integer fields
// keep the digits before a point.
TEST_F(PrintTest, The2015TariffCountsAsTheBlocksDialogShowsThem) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}, {"R2S207K3", "3.7"}, {"R2S216K4", " 12 "}});
  const std::string text = Print(*f, "00012_R0.rtf");
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(text),
                              {{"207", "3", "0", "0", "0"}, {"215", "0", "12", "0", "0"}}),
            "")
      << Utf8(text);
}

// A 2015 2.4 entry's ground code stands whole and escaped in its one box, as stored.
TEST_F(PrintTest, The2015Section24GroundCodeWholeInItsBox) {
  auto f = Calculation({});
  RowAdd(*f->List24, {{"R24Osn", "{12}"}, {"R24Rez", "1"}});
  Print(*f, "00012_R0.rtf");
  // Its line breaks carry no meaning.
  std::string rtf = FileBytes(Job + "00012_R0.rtf");
  std::erase(rtf, '\r');
  std::erase(rtf, '\n');
  const size_t box = rtf.find("{\\b\\fs20 ", rtf.find("Код основания\\cell }"));
  EXPECT_EQ(rtf.substr(box, rtf.find("\\cell", box) - box), "{\\b\\fs20 \\{12\\}");
}

// The 2015 2.2 and 2.3 tabs head their three months as the page does.
TEST_F(PrintTest, Tabs22And23HeadTheirMonthsAsThePage) {
  auto f = Calculation({});
  // 2015 words it in lower case.
  const std::string head = "в том числе за последние три месяца отчетного периода";
  pfr::MonthsHeadCheck(*f, "R22s", "220", "LabelR22s_k456", head);
  pfr::MonthsHeadCheck(*f, "R23s", "230", "LabelR23s_k456", head);
}

} // namespace
} // namespace pfrcalc15a
