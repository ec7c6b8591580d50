// The check of the 2018 declaration over one that passes, each case changing one thing: the
// year and period steps, the cash-register block, line 050 and Section 1; the findings in
// order and the answer.
#include "forms/envd/ImputedDecl18a/tests/Fixture.h"
#include "forms/envd/common/Section2List.h"

namespace imputeddecl18a {
namespace {

class ImputedDecl18aCheckTest : public TDeclFixture {};

TEST_F(ImputedDecl18aCheckTest, Findings) {
  using TCase = TCheckCase;
  // The name must match a QLineEdit's object name exactly: findChild returns null when nothing of
  // that name and type exists, and the compiler cannot catch a misspelling.
  const auto edit = [](envd::TFormD060 &f, const char *Name, const std::string &Text) {
    TextSet(f.findChild<QLineEdit *>(QString::fromLatin1(Name)), Text);
  };
  // The stated 1.868 is fixed because the cases using this text change only the year and leave
  // Section 2's K1 alone; just the expected value varies, 1.915 for 2019 and 2.005 for 2020.
  const auto k1 = [](const char *K1) {
    return "\rУказан К1=\"1.868\", а должен быть \"" + std::string(K1) +
           "\"!\r\rРаздел 2, страница: 1. Код вида деятельности: 01\r";
  };
  const auto update = [](const char *Year) {
    return "\rДля \"" + std::string(Year) +
           "\" года\rВОЗМОЖНО ТРЕБУЕТСЯ ОБНОВЛЕНИЕ МОДУЛЯ!\r\rОбратитесь к обслуживающему "
           "персоналу.\r";
  };
  // A row holds the case name, the edit, the expected messages in order and the expected answer.
  // The two rows that empty Section 1's sum make the same edit and differ in their messages: the
  // second ends after the first one.
  const std::vector<TCase> cases = {
      {"passes", [](envd::TFormD060 &) {}, {}, true},
      {"Section 1 sum kept empty",
       [](envd::TFormD060 &f) { f.R1->ValueSet(0, "П1_030", ""); },
       {"\rНе указана \"Сумма\" (строка 030)!\r\rРаздел 1, страница: 1.\r",
        "\rВ Разделе 1 сумма налога по всем ОКТМО\rдолжна быть равна строке 050 Раздела 3:\r\r0 "
        "<> 4559\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического расчета.\r"},
       false},
      {"Section 1 sum empty, back to it",
       [](envd::TFormD060 &f) { f.R1->ValueSet(0, "П1_030", ""); },
       {"\rНе указана \"Сумма\" (строка 030)!\r\rРаздел 1, страница: 1.\r"},
       false},
      {"2017",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2017"); },
       {"\r\"Отчетный год\" не может быть меньше \"2018\"!\r\rДанная форма применяется,\rначиная "
        "с отчетности за 3 квартал 2018 года!\r"},
       false},
      {"second quarter of 2018",
       [](envd::TFormD060 &f) { f.Sender->CodeSet("ComboBoxPeriod", "22"); },
       {"\rЕсли \"Отчетный год\" = \"2018\", то\r\r\"Налоговый период (код)\" должен быть\r\"23\", "
        "\"24\", \"55\" или \"56\"!\r\rДанная форма применяется,\rначиная с отчетности за 3 "
        "квартал 2018 года!\r"},
       false},
      {"2019 goes on to its K1",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2019"); },
       {update("2019"), k1("1.915")},
       false},
      {"registers in 2020",
       [&](envd::TFormD060 &f) {
         edit(f, "EditYear", "2020");
         edit(f, "EditR3s040k3", "1000");
       },
       {update("2020"), k1("2.005"),
        "\rВычет по ККТ предоставляется\rтолько в 2018 и 2019 годах!\r"},
       false},
      {"line 040 against Section 4",
       [&](envd::TFormD060 &f) {
         f.Kkt->Add({"М", "А", "1", "2", "20180101", "15000", "0", "600"});
         edit(f, "EditR3s040k3", "500");
       },
       {"\rСтрока 040 Раздела 3\rотличается от итоговой суммы Раздела 4!\rУказано = "
        "500\rСумма в таблице = 600\r"},
       false},
      {"a register's remainder",
       [&](envd::TFormD060 &f) {
         f.Kkt->Add({"М", "А", "1", "2", "20180101", "10000", "4000", "7000"});
         edit(f, "EditR3s040k3", "7000");
       },
       {"\rСтрока 040 Раздела 3\rНЕ МОЖЕТ быть БОЛЬШЕ\r\"Суммы налога, исчисленного с "
        "учетом\rпункта 2.1 статьи 346.32 НК РФ\"!\r\rУказано = 7000\r\"Сумма налога...\" = 4559\r",
        "\rРаздел 4 строка 1:\r\"...используется в отчетном периоде\"\rне может превышать "
        "остаток\r\r(\"Сумма расходов...\" - \"...ранее исп.\")!\r\rУказано = \"7000\",\rа "
        "Остаток = (10000 - 4000) = \"6000\"\r"},
       false},
      // Possible 13000 (18000 - 5000, then 10000 - 10000), diff 20000 - 15000 = 5000.
      {"line 040 below what the registers allow",
       [&](envd::TFormD060 &f) {
         f.Kkt->Add({"М", "А", "1", "2", "20180101", "18000", "0", "5000"});
         f.Kkt->Add({"Н", "Б", "3", "4", "20180101", "10000", "0", "10000"});
         // Line 010 has its own ask; the tax before the expenses is set as shown.
         edit(f, "EditR3Befk3", "20000");
         // Equals 5000 + 10000 from the rows, which keeps the totals message away. The suggested
         // 20000 is 15000 plus the smaller of the 13000 left and the 5000 of tax still uncovered.
         edit(f, "EditR3s040k3", "15000");
       },
       {"\rСтрока 040 Раздела 3\rуказана в меньшем размере, чем возможно!\r\rУказано = "
        "15000,\rа может быть = 20000\r\rИсправлять нужно в Разделе 4!\r"},
       false},
      // A part left below zero counts as a bare 0: possible is 8000, not 8000.00.
      {"what the registers allow, one overused in kopecks",
       [&](envd::TFormD060 &f) {
         // 100.50 - 200 is below zero, so this row adds nothing to what is possible and does not
         // reduce the other row's 8000.
         f.Kkt->Add({"М", "А", "1", "2", "20180101", "100.50", "200", "0"});
         f.Kkt->Add({"Н", "Б", "3", "4", "20180101", "10000", "0", "2000"});
         edit(f, "EditR3Befk3", "20000");
         // The rows use only 2000, hence the totals message too. The uncovered tax is 20000 -
         // 10000 = 10000, but just 8000 is left in the registers, so the suggestion is 10000 +
         // 8000 = 18000.
         edit(f, "EditR3s040k3", "10000");
       },
       {"\rСтрока 040 Раздела 3\rотличается от итоговой суммы Раздела 4!\rУказано = "
        "10000\rСумма в таблице = 2000\r",
        "\rРаздел 4 строка 1:\r\"...ранее использованная сумма\"\rне может превышать \"Сумму "
        "расходов...\"!\r\rУказано = \"200\",\rа \"Сумма расходов...\" = \"100.50\"\r",
        "\rСтрока 040 Раздела 3\rуказана в меньшем размере, чем возможно!\r\rУказано = "
        "10000,\rа может быть = 18000\r\rИсправлять нужно в Разделе 4!\r"},
       false},
      {"line 050",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s050k3", "1"); },
       {"\rВ Разделе 3 строка 050 должна быть равна\r(строка 010 - строка 030),\rно не меньше "
        "0:\r\r1 <> 4559 (5559-1000)\r\rНажмите кнопку \"050\" для автоматического расчета.\r"},
       false},
  };
  CheckCasesRun(cases, [&](envd::TFormD060 &f) {
    CheckPage(f);
    // Section 4 starts empty, so its total comes only from the rows a case adds.
    f.Kkt->Clear();
    edit(f, "EditYear", "2018");
    edit(f, "EditNum", "0");
    edit(f, "EditDate", "20.10.2018");
    // The earliest period accepted for 2018; the case with period 22 steps just below it.
    f.Sender->CodeSet("ComboBoxPeriod", "23");
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    f.ComboBoxR3s005k3->setCurrentIndex(1);
    edit(f, "EditR3s030k3", "1000");
    f.BitBtnR3CalcClick();
    f.BitBtnR1CalcClick();
  });
}

} // namespace
} // namespace imputeddecl18a
