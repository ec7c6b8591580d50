// The calculation's print "<pack>_R0.rtf" from a window that is not shown, written through its
// "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the pages that
// are present and their numbers, the title boxes, the rows and their value forms.
#include "forms/pfr/PfrCalc15a/Print.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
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

#include <map>

namespace pfrcalc15a {
namespace {

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

std::string Utf8(const std::string &Cp) { return CpToQt(Cp).toStdString(); }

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
           }},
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
  EXPECT_NE(FileBytes(Job + "00012_R0.rtf").find("Рога & \\{Копыта\\} \\\\ Ко"), std::string::npos);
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

// The 2015 print's document head: Arial by default, the fonts Times New Roman, Arial, Courier
// New and Tahoma, Normal at 8 pt and the styles the title page's blocks name.
TEST_F(PrintTest, TheDocumentHeadOfTheTitlePageHasItsFontsAndStyles) {
  auto f = Calculation({});
  RowAdd(*f->List21, {{"Kod", "01"}});
  Print(*f, "00012_R0.rtf");
  const std::string rtf = FileBytes(Job + "00012_R0.rtf");
  const std::string head = rtf.substr(0, rtf.find("\\sectd"));
  EXPECT_EQ(head.rfind("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff1", 0), 0u) << head.substr(0, 80);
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
}

} // namespace
} // namespace pfrcalc15a
