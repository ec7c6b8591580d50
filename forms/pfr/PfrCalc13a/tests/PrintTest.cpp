// The 2013 calculation's print "RSV1.RTF" from a window that is not shown, written through its
// "Пе&чать" button, handed to a recording viewer and read back by LibreOffice: the 2013 title
// page and page heads, the window's captions on the section pages, a page of a section only
// when it is ticked, the pages numbered on in order.
#include "forms/pfr/PfrCalc13a/Print.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/tests/CalcPrintFixture.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <stdexcept>

#include <sys/stat.h>

namespace pfrcalc13a {
namespace {

using pfrcalc14a::RowAdd;

kit::THost &PrintHost() {
  static kit::THost host(Edition(PrintHost));
  return host;
}

class Print13Test : public pfr::TCalcPrintFixture<TFormMain> {
protected:
  Print13Test()
      : TCalcPrintFixture(PrintHost(), {"РСВ-1", "\\ \\1", "2013", "12", "0", "20140212", "12"},
                          "20140212", BitBtnPrintClick) {
    Set({{"FirmName", "Рога & Копыта"},
         {"NumPFR", "087-001-000123"},
         {"NumKorrect", "1"},
         {"Year", "2013"},
         {"Pach", "12"},
         {"INN", "7701234560"},
         {"KPP", ""},
         {"OGRN", "1027700000001"},
         {"OKATO", "45286555000"},
         {"Tel", "4951234567"},
         {"Z_Face", "12"},
         {"List", "5"},
         {"FIO1", "Петров Петр"}});
    Form->RadioButtonUL->setChecked(true);
    Form->ComboBoxPeriod->setCurrentIndex(3);
    Form->ComboBoxPlat->setCurrentIndex(-1);
    Untick();
  }
  // The log lines written while Run runs.
  std::string Logged(const std::function<void()> &Run) {
    const std::string logs = Tmp / "Log/";
    OsFolderCreate(logs);
    LogFileDefine(logs, "T: ", 0, 0);
    LogFileEnable();
    Run();
    LogFileDisable();
    std::string log;
    for (const std::string &name : OsFolderList(logs, false, true))
      log += FileBytes(logs + name);
    return log;
  }
};

// A telephone number of fourteen characters prints in its fourteen boxes, the last one too.
TEST_F(Print13Test, TheTelephoneFillsItsFourteenBoxes) {
  Set({{"Tel", "84951234567890"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Номер контактного телефона", "8", "4", "9", "5", "1", "2",
                                       "3", "4", "5", "6", "7", "8", "9", "0", "Почтовый индекс"}}),
            "")
      << Utf8(Text);
}

// The title page of the 2012 order with the window's values as typed, the document's own date,
// the address as held; section 1 under the window's captions; the 2013 heads.
TEST_F(Print13Test, TitlePageAndSection1) {
  AddressSet(StreetAddress());
  // The date boxes show the document's date, not the edit's.
  Set({{"Date", "01.01.2014"}, {"1_100_3", "-1500"}, {"1_110_4", "1234.5"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(2)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 2);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines,
          {{"Приложение №1", "к Приказу Минздравсоцразвития России", "от 15.03.2012 №232н"},
           {"Регистрационный номер ПФР", "0", "8", "7", "-", "0", "0", "1", "-", "0", "0", "0", "1",
            "2", "3", "Стр.", "0", "0", "1"},
           {"Номер корректировки", "0", "0", "1", "Отчетный период (код)", "1", "2",
            "Календарный год", "2", "0", "1", "3"},
           {"(03-1 квартал, 06-полугодие, 09-9 месяцев, 12-год)"},
           {"Рога & Копыта"},
           // A legal entity's ten digits and two dashes.
           {"ИНН",          "7", "7", "0", "1", "2", "3", "4", "5", "6", "0", "-", "-",
            "Код по ОКАТО", "4", "5", "2", "8", "6", "5", "5", "5", "0", "0", "0"},
           {"КПП", "-", "-", "-", "-", "-", "-", "-", "-", "-", "Код по ОКВЭД"},
           // Thirteen digits of an organisation's OGRN, two dashes.
           {"ОГРН (ОГРНИП)",
            "1",
            "0",
            "2",
            "7",
            "7",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "1",
            "-",
            "-",
            "Номер контактного телефона",
            "4",
            "9",
            "5"},
           {"Почтовый индекс", "101000", "Адрес регистрации"},
           {"Регион", "Москва г"},
           {"Улица", "Ленина ул"},
           {"Дом", "1", "Корпус (строение)", "Квартира (офис)", "5"},
           {"Количество застрахованных лиц", "0", "0", "0", "0", "1", "2"},
           {"с приложением подтверждающих документов или их копий на", "0", "0", "5", "листах"},
           // No payer code chosen.
           {"0", "1 - плательщик страховых взносов,"},
           {"Петров Петр"},
           {"Подпись", "Дата", "1", "2", ".", "0", "2", ".", "2", "0", "1", "4"},
           {"<*> Указывается дата представления расчета лично или через представителя"},
           {"Стр.", "0", "0", "2"},
           {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам"},
           {"Наименование показателя", "Код строки",
            "Страховые взносы на обязательное пенсионное страхование",
            "Страховые взносы на обязательное медицинское страхование", "страховая часть",
            "накопительная часть",
            "по дополнительному тарифу для отдельных категорий плательщиков страховых взносов"},
           {"1", "2", "3", "4", "5", "6", "7"},
           {"Остаток страховых взносов, подлежащих уплате на начало расчетного периода", "100",
            "-1500.00", "0.00", "0.00", "0.00", "0.00"},
           {"Начислено страховых взносов с начала расчетного периода", "110", "0.00", "1234.50"},
           {"в том числе за последние три месяца отчетного периода", "1 месяц", "111"},
           {"121", "0.00", "Х", "Х", "Х", "Х"},
           {"итого (с.141 + с.142 + с.143)", "144"},
           {"за предыдущие расчетные периоды", "145"},
           {"Достоверность и полноту сведений, указанных на данной странице, подтверждаю"}}),
      "")
      << Utf8(Text);
  // The shared name of the month rows stands once for 111 to 113 and once for 141 to 144.
  EXPECT_EQ(Count(lines, "в том числе за последние три месяца отчетного периода"), 2u);
  // The 2013 document head: Times New Roman by default, its four faces, A4 portrait; no
  // right-to-left language named.
  const std::string rtf = FileBytes(File());
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0", 0), 0u) << rtf.substr(0, 80);
  for (const char *word : {"\\deff0", "Courier New;", "Tahoma;", "ConsPlusNonformat;",
                           "Balloon Text;", "\\paperw11906\\paperh16838"})
    EXPECT_NE(rtf.find(word), std::string::npos) << word;
  EXPECT_NE(rtf.find("Рога & Копыта"), std::string::npos);
  // The pages in Arial, though Times New Roman is the default font of the 2013 head: paragraphs,
  // cells and boxes.
  for (const char *text :
       {"Форма РСВ-1 ПФР", "Регистрационный номер ПФР", "Рога & Копыта", "Раздел 1. Расчет"}) {
    const size_t at = rtf.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t group = rtf.rfind('{', at);
    EXPECT_NE(rtf.substr(group, at - group).find("\\f1"), std::string::npos)
        << rtf.substr(group, at - group);
  }
  // The title page ends with its own 6-point paragraph holding the break; section 1 starts its
  // page with no break of its own.
  const size_t brk = rtf.find("\\page", rtf.find("<*> Указывается дата"));
  ASSERT_NE(brk, std::string::npos);
  const std::string own = "\\f1\\fs12 \\page \\par }";
  EXPECT_EQ(rtf.substr(brk - 9, own.size()), own);
  EXPECT_LT(rtf.find("Раздел 1. Расчет", brk), rtf.find("\\page", brk + 1));
}

// One page a tariff block after section 1, the code in its boxes, the block dialog's captions;
// persons counted without decimals, sums with two; the shared names once a group.
TEST_F(Print13Test, Section21PageABlock) {
  RowAdd(*Form->List21, {{"Kod", "01"}, {"R2S201K3", "1000.5"}, {"R2S250K3", "220.11"}});
  RowAdd(*Form->List21, {{"Kod", "03"}, {"R2S260K3", "12"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(4)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 4);
  const std::vector<std::string> block = {
      "Раздел 2. Расчет страховых взносов по тарифу и по дополнительному тарифу", "Код тарифа"};
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{block[0], block[1], "0", "1"},
                        {"2.1. Расчет страховых взносов по тарифу"},
                        {"На обязательное пенсионное страхование"},
                        {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц",
                         "1966 г.р. и старше", "201", "1000.50", "0.00", "0.00", "0.00"},
                        {"1967 г.р. и моложе", "202"},
                        {"Начислено страховых взносов на обязательное пенсионное страхование",
                         "на финансирование страховой части трудовой пенсии", "250", "220.11"},
                        {"260", "0", "0", "0", "0"},
                        {"На обязательное медицинское страхование"},
                        {"Начислено страховых взносов на обязательное медицинское страхование",
                         "276", "0.00"},
                        {block[0], block[1], "0", "3"},
                        {"260", "12", "0", "0", "0"}}),
            "")
      << Utf8(Text);
  EXPECT_EQ(Count(lines, "База для начисления страховых взносов на обязательное пенсионное"), 2u);
  // The 2014 footnote of the tariff page is not the 2013 form's.
  EXPECT_EQ(Text.find("Представляется плательщиками страховых взносов отдельно"),
            std::string::npos);
}

// The 2013 2.1 page's title row on the form's edges: the heading to 7938, "Код тарифа" to
// 9072 with its right side line, the code's two boxes to 9356 and 9639 (284 and 283 wide).
TEST_F(Print13Test, Section21TitleRowOnTheFormsEdges) {
  RowAdd(*Form->List21, {{"Kod", "07"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t label = rtf.find("Код тарифа\\cell");
  ASSERT_NE(label, std::string::npos);
  const size_t row = rtf.rfind("\\trowd", label);
  const std::string title = rtf.substr(row, rtf.find("\\row", label) - row);
  EXPECT_EQ(pfr::RtfRowsGeometry(title)[0].Edges, (std::vector<int>{7938, 9072, 9356, 9639}));
  EXPECT_NE(title.find("\\trrh340"), std::string::npos) << title;
  // The label right-aligned 8 pt, the code's boxes bold 10 pt.
  EXPECT_NE(title.find("\\qr \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto"
                       "\\adjustright\\rin0\\lin0{\r\n\\f1\\fs16 \r\nКод тарифа\\cell }"),
            std::string::npos)
      << title;
  EXPECT_NE(rtf.find("{\r\n\\b\\f1\\fs20 \r\n0\\cell 7\\cell }", label), std::string::npos);
}

// The fixed tables of 2.2 to 3.8, each page only with its box ticked, one page a subsection,
// values by each row's form; the page after title and section 1 is page 3.
TEST_F(Print13Test, FixedTablesPrintWhenTicked) {
  const char *const heading3 = "Раздел 3. Расчет соответствия условий на право применения "
                               "пониженного тарифа для уплаты страховых взносов";
  PageCases({
      // 2.2 alone: both tables, 2.3 in zeros whatever its edits hold.
      {{"R22ok"},
       {{"R22s280k3", "1000.5"}, {"R22s285k3", "12"}, {"R23s290k3", "77"}},
       {{"2.2. Расчет страховых взносов по дополнительному тарифу"},
        {"В том числе за последние три месяца отчетного периода"},
        {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц", "280",
         "1000.50", "0.00"},
        {"Количество физических лиц, с выплат которым начислены страховые взносы", "285", "12",
         "0"},
        {"2.3. Расчет страховых взносов по дополнительному тарифу"},
        {"290", "0.00", "0.00", "0.00", "0.00"},
        {"295", "0", "0", "0", "0"},
        {"<*> В отношении выплат и иных вознаграждений"},
        {"<**> В отношении выплат и иных вознаграждений"}},
       {"77", heading3}},
      // 3.3 without 3.2: counts, shares and money by row.
      {{"R33ok"},
       {{"R33s331k3", "12"}, {"R33s333k3", "45.5"}, {"R33s334k3", "1000"}},
       {{heading3},
        {"3.3. Расчет соответствия условий на право применения пониженного тарифа"},
        {"331", "12", "0", "0", "0"},
        {"333", "45.50000"},
        {"334", "1000.00"}},
       {"3.2. "}},
      // 3.4: income rounded whole, the register entry trimmed.
      {{"R34ok"},
       {{"R34s341k3", "1500000.75"}, {"R34s345k3", "01.02.2013 "}},
       {{heading3},
        {"По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду"},
        {"341", "1500001", "0"},
        {"Дата записи в реестре аккредитованных организаций",
         "№ записи в реестре аккредитованных организаций"},
        {"345", "01.02.2013"}},
       {}},
      // 3.6: the values as typed, only trimmed; the memo's lines under the foot.
      {{"R36ok"},
       {{"R36s361k3", " 1 000 "}},
       {{heading3},
        {"3.6. Расчет соответствия условий на право применения пониженного тарифа"},
        {"Наименование показателя", "Код строки", "С начала отчетного (расчетного) периода"},
        {"361", "1 000"},
        {"я.10) производство стальной проволоки (код ОКВЭД 27.34)."}},
       {}},
      // 3.7: share in row 375; 3.8: the expert opinion as typed.
      {{"R37ok", "R38ok"},
       {{"R37s375c3", "50"}, {"R38s381c3", "7"}, {"R38s385c3", "01.03.2013"}},
       {{heading3},
        {"375", "50.00000"},
        {heading3},
        {"381", "7"},
        {"Дата получения положительного заключения", "№"},
        {"385", "01.03.2013"}},
       {}},
  });
}

// The 2013 section 3.6 table: rows from the margin, cells ending at 5670, 6804 and 9639 as the
// other section 3 tables end, its head and numbers in 8 pt, its values bold 9 pt on the right.
TEST_F(Print13Test, TheSection36TableEndsWhereTheOthersDo) {
  Tick({"R36ok"});
  Set({{"R36s361k3", " 1 000 "}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("С начала отчетного (расчетного) периода");
  ASSERT_NE(page, std::string::npos);
  for (const char *text : {"С начала отчетного (расчетного) периода", "3", "1 000"}) {
    const size_t at = rtf.find(std::string(text) + "\\cell", page);
    ASSERT_NE(at, std::string::npos) << text;
    const size_t row = rtf.rfind("\\trowd", at);
    const std::string def = rtf.substr(row, rtf.find("\\pard", row) - row);
    for (const char *word : {"\\trleft-28", "\\trrh284", "\\clwWidth5698\\cellx5670 ",
                             "\\clwWidth1134\\cellx6804 ", "\\clwWidth2835\\cellx9639 "})
      EXPECT_NE(def.find(word), std::string::npos) << text << ": " << word << "\n" << def;
  }
  const pfr::TCellLayout value = pfr::RtfCellLayout(rtf, "1 000", page);
  EXPECT_EQ(value.Align, "\\qr");
  EXPECT_EQ(value.Size, 18);
  EXPECT_TRUE(value.Bold);
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "Код строки", rtf.rfind("\\trowd", page)).Size, 16);
}

// The lists of 3.1 and 3.5: persons with their certificates' dates one a line, the totals of
// the list; activities with their share of the total and the register as typed; an unticked
// list prints nothing.
TEST_F(Print13Test, ListsOf31And35) {
  Tick({"R31ok", "R35ok"});
  RowAdd(*Form->List31, {{"R31_Ф", "Кузнецов"},
                         {"R31_И", "Иван"},
                         {"R31_О", ""},
                         {"R31_Д1", ";20130115;20130301"},
                         {"R31_Д2", ";20140115;bad"},
                         {"R31_У", "3000"},
                         {"R31_1", "1000.5"}});
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "250000"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", ""}, {"R35_У", "750000"}});
  Set({{"R35s351k3", "01.03.2010"}});
  std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(4)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 4);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"3.1. Сведения, необходимые для применения пониженного тарифа"},
                  {"Справка учреждения медико-социальной экспертизы, ВТЭК"},
                  {"1", "Кузнецов Иван", "15.01.2013", "01.03.2013", "15.01.2014", "bad", "3000.00",
                   "1000.50", "0.00", "0.00"},
                  {"Итого выплат", "3000.00", "1000.50", "0.00", "0.00"},
                  {"<*> Представляется плательщиками страховых взносов, производящими выплаты"},
                  {"Издание газет (код ОКВЕД 22.12)", "250000", "25.00000"},
                  {"Радио (код ОКВЕД)", "750000", "75.00000"},
                  {"Итого по всем видам деятельности", "1000000", "100%"},
                  {"Дата внесения в реестр СМИ", "№ записи в реестре СМИ"},
                  {"Сведения из реестра СМИ <**>", "351", "01.03.2010"},
                  // The footnotes as the form orders them: the kinds of activity under their
                  // note, a blank line, then the register's note.
                  {"<*> К плательщикам страховых взносов согласно пункту 7",
                   "- деятельность в области организации отдыха и развлечений, культуры и спорта в "
                   "части деятельности в области радиовещания и телевещания (код ОКВЭД 92.20);",
                   "- деятельность в области организации отдыха и развлечений, культуры и спорта в "
                   "части деятельности информационных агентств (код ОКВЭД 92.40);",
                   "- издательская и полиграфическая деятельность, тиражирование записанных "
                   "носителей информации в части издания газет",
                   "- издательская и полиграфическая деятельность, тиражирование записанных "
                   "носителей информации в части издания журналов",
                   "<**> Реестр плательщиков страховых взносов - российских организаций"}}),
      "")
      << Utf8(Text);
  Form->Box("CheckBoxR35ok")->setChecked(false);
  lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(3)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 3);
  EXPECT_EQ(Count(lines, "Издание газет"), 0u);
}

// The 2013 print reads an activity's income by its digits for its share as for its income and
// the total: "1 000" beside "1000" is half of 2000.
TEST_F(Print13Test, TheSharesOf35ReadTheIncomeByItsDigits) {
  Tick({"R35ok"});
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "1 000"}});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "92.20"}, {"R35_У", "1000"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Издание газет (код ОКВЕД 22.12)", "1000", "50.00000"},
                                      {"Радио (код ОКВЕД 92.20)", "1000", "50.00000"},
                                      {"Итого по всем видам деятельности", "2000", "100%"}}),
            "")
      << Utf8(Text);
}

// The 2013 section 3.5 table: its activities in regular 10 pt, the totals row right-aligned in bold
// 10 pt from its caption on, the register's captions in 8 pt.
TEST_F(Print13Test, TheActivitiesTableOf35InItsSizes) {
  Tick({"R35ok"});
  RowAdd(*Form->List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "250000"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("Доходы по виду экономической деятельности");
  ASSERT_NE(page, std::string::npos);
  const struct {
    const char *Text, *Align;
    int Size;
    bool Bold;
  } cells[] = {{"Издание газет (код ОКВЕД 22.12)", "\\ql", 20, false},
               {"100.00000", "\\qr", 20, false},
               {"Итого по всем видам деятельности", "\\qr", 20, true},
               {"100%", "\\qr", 20, true},
               {"Дата внесения в реестр СМИ", "\\qc", 16, false}};
  for (const auto &c : cells) {
    const pfr::TCellLayout l = pfr::RtfCellLayout(rtf, c.Text, page);
    EXPECT_EQ(l.Align, c.Align) << c.Text;
    EXPECT_EQ(l.Size, c.Size) << c.Text;
    EXPECT_EQ(l.Bold, c.Bold) << c.Text;
    EXPECT_EQ(l.Height, 284) << c.Text;
  }
}

// Sections 4 and 5 of 2013: ten columns of section 4 with the year and month in digits; the
// students with their certificates and the 501 register, its name once over three entries.
TEST_F(Print13Test, Sections4And5) {
  Tick({"R4ok", "R5ok"});
  RowAdd(*Form->List4,
         {{"R4_Осн", "2"}, {"R4_Г", "2013"}, {"R4_М", "3"}, {"R4_ПФс", "10.5"}, {"R4_ОМС", "2"}});
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "12013"}, {"R4_М", "x"}});
  RowAdd(*Form->List5, {{"R5_Ф", "Сидоров"},
                        {"R5_И", "Петр"},
                        {"R5_М1", "15"},
                        {"R5_Д1", "20120901"},
                        {"R5_М2", ""},
                        {"R5_Д2", ""},
                        {"R5_У", "500"}});
  for (const char *n : {"1", "2", "3"})
    RowAdd(*Form->List501, {{"R501_Д", "20130110"}, {"R501_М", n}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), Pages(4)) << Utf8(Text);
  EXPECT_EQ(Sheets(), 4);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода"},
                  {"№ п/п", "Основание для доначисления страховых взносов<*>",
                   "Период, за который выявлены и доначислены страховые взносы",
                   "Сумма доначисленных страховых взносов (руб. коп.)"},
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                  {"1", "2", "2013", "03", "10.50", "0.00", "0.00", "0.00", "0.00", "2.00"},
                  {"2", "1", "2013", "00", "0.00"},
                  {"Итого доначислено", "10.50", "0.00", "0.00", "0.00", "0.00", "2.00"},
                  {"<*> 1 - в случае доначисления по актам проверок"},
                  {"2 - в случае если плательщиком страховых взносов самостоятельно доначислены"},
                  {"Раздел 5. Седения, необходимые для применения положений пункта 1 части 3"},
                  {"1", "Сидоров Петр", "15 от 01.09.2012", "от", "500.00"},
                  {"Итого выплат", "500.00"},
                  {"Дата записи в реестре", "Номер записи в реестре"},
                  {"Сведения из реестра молодежных и детских общественных объединений", "501",
                   "10.01.2013", "1", "10.01.2013", "2", "10.01.2013", "3"},
                  {"<**> Информация представляется на основании положений части 9.1"}}),
      "")
      << Utf8(Text);
  EXPECT_EQ(Count(lines, "501"), 1u);
}

// The 2013 print reads a stored amount by its digits alone on either side of the first point:
// blanks and commas are skipped in section 1, a section 4 line and the section's total.
TEST_F(Print13Test, AmountsAreReadByTheirDigits) {
  Tick({"R4ok"});
  Set({{"1_110_3", "1 200"}});
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "2013"}, {"R4_М", "1"}, {"R4_ПФс", "1 000.5"}});
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "2013"}, {"R4_М", "2"}, {"R4_ПФс", "2,5"}});
  const std::vector<std::string> lines = Print();
  EXPECT_EQ(OfficeRunsMissing(lines, {{"110", "1200.00"},
                                      {"1", "1", "2013", "01", "1000.50"},
                                      {"2", "1", "2013", "02", "25.00"},
                                      {"Итого доначислено", "1025.50"}}),
            "")
      << Utf8(Text);
}

// The 2013 print's own marks in the file: the 3.1 total row marked as its table's last row,
// section 4's basis as stored.
TEST_F(Print13Test, RowMarksOf2013) {
  Tick({"R31ok", "R4ok"});
  RowAdd(*Form->List31, {{"R31_Ф", "Кузнецов"}, {"R31_У", "3000"}});
  RowAdd(*Form->List4, {{"R4_Осн", " 2 "}, {"R4_Г", "2013"}, {"R4_М", "3"}});
  Print();
  const std::string rtf = FileBytes(File());
  // The definition of the row a text stands in.
  const auto rowOf = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(Text);
    EXPECT_NE(at, std::string::npos) << Text;
    const size_t def = rtf.rfind("\\trowd", at);
    return rtf.substr(def, rtf.find("\\pard", def) - def);
  };
  EXPECT_NE(rowOf("Итого выплат").find("\\lastrow"), std::string::npos);
  EXPECT_EQ(rowOf("Кузнецов").find("\\lastrow"), std::string::npos);
  EXPECT_NE(rowOf("Итого выплат").find("\\trbrdrt"), std::string::npos);
  // The legal header: a row without lines at the form's left value -57 (the row definition's,
  // so \trleft-85), its cells 57 apart and at the top.
  const std::string legal = rowOf("Представляется");
  EXPECT_EQ(legal.find("\\trbrdr"), std::string::npos) << legal;
  EXPECT_NE(legal.find("\\trgaph57"), std::string::npos) << legal;
  EXPECT_NE(legal.find("\\trleft-85\\"), std::string::npos) << legal;
  EXPECT_NE(legal.find("\\cellx5287"), std::string::npos) << legal;
  EXPECT_EQ(legal.find("\\clvertalc"), std::string::npos) << legal;
  EXPECT_NE(legal.find("\\clvertalt"), std::string::npos) << legal;
  // The basis with its blanks, then the year and month as digits.
  const size_t total = rtf.find("Итого доначислено");
  const size_t line = rtf.rfind("\\trowd", rtf.rfind("\\trowd", total) - 1);
  const std::string row = rtf.substr(line, total - line);
  EXPECT_NE(row.find(" 2 \\cell }"), std::string::npos) << row;
}

// The definition of the table row a text of the print stands in.
std::string RowDefOf(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  EXPECT_NE(at, std::string::npos) << Text;
  const size_t def = Rtf.rfind("\\trowd", at);
  return Rtf.substr(def, Rtf.find("\\pard", def) - def);
}

// The number after the last control word Word of a row definition ("?" when it has none), as a
// reader takes it.
std::string LastOf(const std::string &Def, const std::string &Word) {
  const size_t at = Def.rfind(Word);
  if (at == std::string::npos)
    return "?";
  const size_t from = at + Word.size();
  return Def.substr(from, Def.find_first_not_of("-0123456789", from) - from);
}

// A row definition's cell edges, each with the sides it draws ("2041 R", "4675 LTRB").
std::string EdgesOf(const std::string &Def) {
  std::string r, sides;
  for (size_t at = 0; at < Def.size();) {
    const size_t next = Def.find('\\', at + 1);
    const std::string word = Def.substr(at, next == std::string::npos ? next : next - at);
    const std::pair<const char *, char> names[] = {
        {"\\clbrdrl", 'L'}, {"\\clbrdrt", 'T'}, {"\\clbrdrr", 'R'}, {"\\clbrdrb", 'B'}};
    for (const auto &[name, letter] : names)
      if (word.rfind(name, 0) == 0 && Def.compare(next, 9, "\\brdrnone") != 0)
        sides += letter;
    if (word.rfind("\\cellx", 0) == 0) {
      std::sort(sides.begin(), sides.end(), [](char a, char b) {
        return std::string("LTRB").find(a) < std::string("LTRB").find(b);
      });
      r += (r.empty() ? "" : ", ") + LastOf(word, "\\cellx") + (sides.empty() ? "" : " ") + sides;
      sides.clear();
    }
    at = next == std::string::npos ? Def.size() : next;
  }
  return r;
}

// The 2013 registration address: its seven rows 57 twips left with cell gaps of 57, on the
// form's cell edges and lines.
TEST_F(Print13Test, TheAddressTableOf2013HasItsGapsAndEdges) {
  Print();
  const std::string rtf = FileBytes(File());
  const struct {
    const char *Caption, *Edges;
  } rows[] = {{"Почтовый индекс", "2041 R, 4675 LTRB, 6732 L, 9699"},
              {"Регион", "2057 R, 9695 LTRB"},
              {"Район", "2057 R, 9695 LTRB"},
              {"Город", "2057 R, 9695 LTRB"},
              {"Населенный пункт", "2057 R, 9695 LTRB"},
              {"Улица", "2057 R, 9695 LTRB"},
              {"Дом", "935 R, 2431 LTRB, 4675 LR, 5984 LTRB, 8075 LR, 9695 LTRB"}};
  for (const auto &row : rows) {
    const std::string def = RowDefOf(rtf, std::string(row.Caption) + "\\cell");
    EXPECT_EQ(LastOf(def, "\\trgaph"), "57") << row.Caption << ": " << def;
    EXPECT_EQ(EdgesOf(def), row.Edges) << row.Caption << ": " << def;
  }
  // The rows before and after keep the page's gap.
  EXPECT_EQ(LastOf(RowDefOf(rtf, "ОГРН (ОГРНИП)"), "\\trgaph"), "28");
  EXPECT_EQ(LastOf(RowDefOf(rtf, "Количество застрахованных лиц"), "\\trgaph"), "28");
}

// A 2013 tariff page's head: its first row as tall as its lines, the months' row and the
// column numbers 284 high.
TEST_F(Print13Test, TheTariffHeadOf2013StandsAsTallAsItsLines) {
  RowAdd(*Form->List21, {{"Kod", "01"}, {"R2S201K3", "1000.5"}});
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("2.1. Расчет страховых взносов по тарифу");
  ASSERT_NE(page, std::string::npos);
  const std::string tail = rtf.substr(page);
  const std::string first = RowDefOf(tail, "Наименование показателя");
  EXPECT_EQ(LastOf(first, "\\trrh"), "0") << first;
  EXPECT_EQ(LastOf(RowDefOf(tail, "1 месяц"), "\\trrh"), "284");
}

// Every section ticked and filled: five tariff blocks, 3.1 of 10 persons, 3.5 of 10 activities,
// section 4 of 30 rows (its page filled to the foot), section 5 of 10 students and 5 register
// entries. Each sheet carries its own page head and nothing comes out blank: the page break
// after a full page starts the next page on the next sheet.
TEST_F(Print13Test, EverySectionFilledGivesASheetAPage) {
  Tick({"R22ok", "R23ok", "R31ok", "R32ok", "R33ok", "R34ok", "R35ok", "R36ok", "R37ok", "R38ok",
        "R4ok", "R5ok"});
  for (const char *code : {"01", "03", "06", "07", "08"})
    RowAdd(*Form->List21, {{"Kod", code}, {"R2S201K3", "1000.5"}, {"R2S260K3", "12"}});
  for (int n = 1; n <= 10; ++n) {
    RowAdd(*Form->List31, {{"R31_Ф", "Фамилия" + StrOfInt(n)},
                           {"R31_И", "Имя"},
                           {"R31_Д1", ";20130115;20130301"},
                           {"R31_У", "3000"},
                           {"R31_1", "1000.5"}});
    RowAdd(*Form->List34,
           {{"R35_Н", "Деятельность " + StrOfInt(n)}, {"R35_Э", "22.12"}, {"R35_У", "1000"}});
    RowAdd(*Form->List5, {{"R5_Ф", "Студент" + StrOfInt(n)},
                          {"R5_И", "Петр"},
                          {"R5_М1", "15"},
                          {"R5_Д1", "20120901"},
                          {"R5_У", "500"}});
  }
  for (int n = 1; n <= 30; ++n)
    RowAdd(*Form->List4, {{"R4_Осн", "1"},
                          {"R4_Г", "2013"},
                          {"R4_М", StrOfInt(n % 12 + 1)},
                          {"R4_ПФс", "10.5"},
                          {"R4_ОМС", "2"}});
  for (int n = 1; n <= 5; ++n)
    RowAdd(*Form->List501, {{"R501_Д", "20130110"}, {"R501_М", StrOfInt(n)}});
  Set({{"R22s280k3", "1000.5"},
       {"R33s331k3", "12"},
       {"R34s341k3", "1500000"},
       {"R36s361k3", "1000"},
       {"R37s375c3", "50"},
       {"R38s381c3", "7"}});
  // Title, section 1, five tariff pages, 2.2 with 2.3, eight of section 3, 4 and 5.
  EXPECT_EQ(OfficeBoxesAfter(Print(), "Стр.", 3), Pages(18)) << Utf8(Text);
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(File());
  EXPECT_EQ(sheets.size(), 18u);
  for (size_t s = 0; s < sheets.size(); ++s)
    EXPECT_EQ(TextCount(sheets[s].Text, "Стр."), 1u) << "sheet " << s + 1;
  // Section 4's page is full to within a line of its foot.
  ASSERT_EQ(sheets.size(), 18u);
  EXPECT_EQ(TextsMissingInOrder(sheets[16].Text, {"Раздел 4.", "Итого доначислено"}), "");
  EXPECT_LT(sheets[16].Room, 1134);
}

// A check that stops writes nothing; a file that another program holds is told with its full
// name, and no viewer starts; a second print replaces the first file under the same name.
TEST_F(Print13Test, HeldFileAndPrintingAgain) {
  bool full = false;
  Form->Check = [&full](TFormMain &, bool Full) {
    full = Full;
    return false;
  };
  Form->BitBtnPrint->click();
  EXPECT_TRUE(full);
  EXPECT_FALSE(OsFileExists(File()));
  EXPECT_FALSE(OsFileExists(Tmp / "viewed"));
  Form->Check = nullptr;
  Print();
  Form->CellSet("FirmName", "Новая фирма");
  Print();
  EXPECT_EQ(FileBytes(File()).find("Рога"), std::string::npos);
  EXPECT_NE(FileBytes(File()).find("Новая фирма"), std::string::npos);
  TLxFile held;
  held.FileNameSet(File());
  held.Open();
  ASSERT_TRUE(held.Error.Ok());
  OsFileDelete(Tmp / "viewed");
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  // The print's closing log line follows the error box as well.
  const std::string log = Logged([this] { Form->BitBtnPrint->click(); });
  EXPECT_NE(log.find("Печать..."), std::string::npos) << log;
  EXPECT_NE(log.find("Печать завершена"), std::string::npos) << log;
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(prompt.Calls[0].Text,
            "\rОшибка создания файла:\r" + File() + "\rФайл занят другой программой.\r");
  EXPECT_FALSE(OsFileExists(Tmp / "viewed"));
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// A page that stops by an error of its own ends the print with the file's box and the button
// enabled again, and without the closing log line.
TEST_F(Print13Test, APageThatStopsLogsNoClosingLine) {
  TScriptedPrompt prompt;
  prompt.Answer(mrCancel);
  const std::string log = Logged([this] {
    pfr::CalcPrintRun(
        *Form, [](TRtfPage &, pfr::TCalcForm &) { throw std::runtime_error("page"); }, "");
  });
  EXPECT_NE(log.find("Печать..."), std::string::npos) << log;
  EXPECT_EQ(log.find("Печать завершена"), std::string::npos) << log;
  EXPECT_EQ(prompt.Calls.size(), 1u);
  EXPECT_FALSE(OsFileExists(Tmp / "viewed"));
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// The 2013 section 1: the months' names centred beside their shared name, which stands left;
// the column numbers' row as tall as its line, under head rows of 284.
TEST_F(Print13Test, Section1MonthsCentredAndTheNumbersRowOfItsLine) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t page = rtf.find("Раздел 1. Расчет");
  ASSERT_NE(page, std::string::npos);
  for (const char *month : {"1 месяц", "2 месяц", "3 месяц"}) {
    const pfr::TCellLayout l = pfr::RtfCellLayout(rtf, month, page);
    EXPECT_EQ(l.Align, "\\qc") << month;
    EXPECT_EQ(l.Height, 425) << month;
  }
  EXPECT_EQ(
      pfr::RtfCellLayout(rtf, "в том числе за последние три месяца отчетного периода", page).Align,
      "\\ql");
  EXPECT_EQ(pfr::RtfCellLayout(rtf, "страховая часть", page).Height, 284);
  const pfr::TCellLayout numbers = pfr::RtfCellLayout(rtf, "1", page);
  EXPECT_EQ(numbers.Align, "\\qc");
  EXPECT_EQ(numbers.Height, 0);
}

// The 2013 section 1 table on the form's seven columns: the head's merges over four rows, the
// month rows split at 1417 with their shared name merged down its group, every cell boxed and
// centred vertically.
TEST_F(Print13Test, Section1TableOfTheFormsColumnsAndMerges) {
  Print();
  const std::string rtf = FileBytes(File());
  const size_t from = rtf.find("Раздел 1. Расчет");
  ASSERT_NE(from, std::string::npos);
  const std::string page = rtf.substr(from, rtf.find("Достоверность", from) - from);
  const std::vector<int> seven = {2835, 3402, 4649, 5897, 7144, 8392, 9639},
                         month = {1417, 2835, 3402, 4649, 5897, 7144, 8392, 9639};
  std::vector<pfr::TRowGeometry> want = {{-56, {2835, 3402, 8392, 9639}},
                                         {-56, {2835, 3402, 4649, 5897, 8392, 9639}},
                                         {-56, seven},
                                         {-56, seven}};
  // Each row's merge marks, cell by cell: F begins a vertical merge, M continues one.
  std::vector<std::string> merges = {"FF.F", "MMFF.M", "MMMM..M", "......."};
  for (const char *row : {"100", "110", "111", "112", "113", "114", "120", "121", "130", "140",
                          "141", "142", "143", "144", "145", "150"}) {
    const std::string r = row;
    const bool inMonths = (r > "110" && r < "114") || (r > "140" && r < "145");
    want.push_back({-56, inMonths ? month : seven});
    merges.push_back(inMonths ? (r.back() == '1' ? "F......." : "M.......") : ".......");
  }
  EXPECT_EQ(pfr::RtfRowsGeometry(page), want);
  std::vector<std::string> marks;
  for (size_t at = page.find("\\trowd"); at != std::string::npos;
       at = page.find("\\trowd", at + 1)) {
    const std::string def = page.substr(at, page.find("\\pard", at) - at);
    std::string m;
    for (size_t cell = 0, end; (end = def.find("\\cellx", cell)) != std::string::npos;
         cell = end + 1) {
      const std::string c = def.substr(cell, end - cell);
      m += c.find("\\clvmgf") != std::string::npos   ? 'F'
           : c.find("\\clvmrg") != std::string::npos ? 'M'
                                                     : '.';
      EXPECT_NE(c.find("\\clvertalc"), std::string::npos) << c;
      for (const char *side : {"\\clbrdrt\\brdrs\\brdrw10", "\\clbrdrl\\brdrs\\brdrw10",
                               "\\clbrdrb\\brdrs\\brdrw10", "\\clbrdrr\\brdrs\\brdrw10"})
        EXPECT_NE(c.find(side), std::string::npos) << side << " " << c;
    }
    marks.push_back(m);
  }
  EXPECT_EQ(marks, merges);
}

// The 2013 3.6 table from the row's left value 0: its columns end at 5670, 6804 and 9639 inside
// the text width, its values bold 9 pt as typed.
TEST_F(Print13Test, Section36TableEndsInsideTheTextWidth) {
  Tick({"R36ok"});
  Set({{"R36s361k3", " 1 000 "}});
  Print();
  const std::string page = pfr::RtfPage36(FileBytes(File()));
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(pfr::RtfRowsGeometry(page),
            std::vector<pfr::TRowGeometry>(5, {.Left = -28, .Edges = {5670, 6804, 9639}}));
  EXPECT_NE(page.find("{\\b\\f1\\fs18 1 000\\cell }"), std::string::npos);
  EXPECT_EQ(pfr::RtfCellLayout(page, "1 000").Align, "\\qr");
}

// The 2013 page foot under every section page: the row of lines to sign and date on is a plain
// left-aligned Arial 8 pt paragraph, bottom lines under its second and fourth cells; the
// captions under them centred in 6 pt.
TEST_F(Print13Test, PageFootLinesLeftInArial8Regular) {
  Tick({"R36ok"});
  Print();
  const std::string rtf = FileBytes(File());
  const std::string heading =
      "Достоверность и полноту сведений, указанных на данной странице, подтверждаю\\par }";
  int foots = 0;
  for (size_t at = rtf.find(heading); at != std::string::npos; at = rtf.find(heading, at + 1)) {
    ++foots;
    const size_t lines = rtf.find("\\trowd", at);
    const size_t captions = rtf.find("\\trowd", lines + 1);
    ASSERT_NE(captions, std::string::npos);
    const std::string row = rtf.substr(lines, captions - lines);
    EXPECT_NE(row.find("\\trrh284"), std::string::npos) << row;
    EXPECT_EQ(row.find("\\qc"), std::string::npos) << row;
    EXPECT_NE(row.find("\\ql"), std::string::npos) << row;
    // Arial 8 pt, not bold, over the five empty cells.
    EXPECT_NE(row.find("{\r\n\\f1\\fs16 \r\n\\cell \\cell \\cell \\cell \\cell \\row }"),
              std::string::npos)
        << row;
    EXPECT_EQ(pfr::RtfRowsGeometry(row)[0].Edges, (std::vector<int>{1701, 3969, 5670, 7938, 9639}));
    const pfr::TCellLayout sign = pfr::RtfCellLayout(rtf, "(Подпись)", captions);
    EXPECT_EQ(sign.Align, "\\qc");
    EXPECT_EQ(sign.Size, 12);
    EXPECT_FALSE(sign.Bold);
  }
  EXPECT_GE(foots, 2);
}

// The 2013 form has no section 2.5: no tab, no box, none of its print.
TEST_F(Print13Test, The2013FormPrintsNoSection25) { Section25AbsentExpect(); }

} // namespace
} // namespace pfrcalc13a
