// The report parameters of the 2017 form in Init.LXB, read back through the engine, and the
// prescribed name of the electronic file built from them.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert17a {
namespace {

using ndfl2::TI050Use;

// Takes one TI050Use over a temporary Init.LXB through a round trip: the base is set up, a card
// may be appended, the parameters are loaded, changed and saved, and the records are dumped to see
// what reached the disk. The constructor names the base, and the tests that use it call
// BaseControl before they load. GUIDs come from a counter in the fixture, so successive draws
// differ. The file name cases touch no base and fill fresh parameter objects by hand.
struct ParamsTest : ::testing::Test {
  ParamsTest() {
    // The first draw gives GUID-1, the next GUID-2.
    StampSourcesFix([this] { return "GUID-" + std::to_string(++Guids); }, {});
    Use.FileNameSet(File);
  }
  // The body runs before the members are destroyed, so the source that captured this is replaced
  // while Guids still exists.
  ~ParamsTest() override { StampSourcesFix({}, {}); }
  // Returns void because ASSERT_TRUE needs it; a failure there leaves only this helper.
  void Stored(const TItems &Card) {
    ASSERT_TRUE(Use.BaseControl(false, false, false));
    RecordsAppend(File, {Card});
  }
  // The order of the members matters: File is built from Tmp, and Use is destroyed before the
  // folder.
  TTempFolder Tmp;
  std::string File = Tmp / "Init.LXB";
  int Guids = 0;
  TI050Use Use{ParamsTable};
};

TEST_F(ParamsTest, NewDocumentGetsTheDictionaryAndTheDefaults) {
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  // With true the dump takes in the system record, the only one here; the next test dumps without
  // it and counts just the card.
  const auto records = RecordsDump(File, true);
  ASSERT_EQ(records.size(), 1u);
  // The system record as written: the 65 items of the dictionary, each with its caption, in
  // the order of the form's own list.
  EXPECT_EQ(records[0],
            "К=Код ГО=Год отчета ФО=Формат отчета ФНС=Код инспекции ФНС "
            "НС=Начальный номер справок Priznak=Признак справок ПТ=Тип плательщика "
            "ПН=Наименование организации ПФ=Фамилия предпринимателя ПИ=Имя предпринимателя "
            "ПО=Отчество предпринимателя ПИНН=ИНН ПКПП=КПП Пт=Телефон ПОКАТО=ОКАТО "
            "ПОКТМО=ОКТМО ПОД=Должность отправителя ПОФ=Фамилия отправителя "
            "ПОИ=Имя отправителя ПОО=Отчество отправителя ПБФ=Фамилия бухгалтера "
            "ПБИ=Имя бухгалтера ПБО=Отчество бухгалтера ХФФ=Фамилия ХФИ=Имя ХФО=Отчество "
            "ХФИНН=ИНН ХФС=Статус ХФPr=Признак ХФМ=Документ ХФМн=Серия, Номер "
            "ХФДр=Дата рождения ХФГ=Гражданство ХЖС=Страна проживания (код) "
            "ХЖА=Адрес вне России ХМ=Месяц дохода ХК=Код дохода ХУ=Сумма дохода "
            "Хк=Код вычета Ху=Сумма вычета ХЫ=Доходы/Вычеты (список) "
            "Х12=Доходы/Вычеты по месяцам (список) РС=Страна (код) РСН=Страна (Наименование) "
            "РИ=Почтовый индекс РР=Регион (Код) РРН=Регион (Наименование) "
            "РРС=Регион (Сокращение) РЙ=Район (Код) РЙН=Район (Наименование) "
            "РЙС=Район (Сокращение) РГ=Город (Код) РГН=Город (Наименование) "
            "РГС=Город (Сокращение) РП=Населенный пункт (Код) "
            "РПН=Населенный пункт (Наименование) РПС=Населенный пункт (Сокращение) "
            "РУ=Улица (Код) РУН=Улица (Наименование) РУС=Улица (Сокращение) РД=Дом РО=Корпус "
            "РК=Квартира ИР=Контроль адресов (при импорте) ШКф=Штрих-код (шрифт)");

  // False because no card is stored yet; the defaults are set all the same.
  EXPECT_FALSE(Use.ParamsLoad());
  const std::pair<const char *, int32_t> ints[] = {{"ГО", 2006}, {"НС", 1},  {"Priznak", 1},
                                                   {"ПТ", 0},    {"ШКф", 0}, {"ХМ", 0}};
  for (const auto &[key, value] : ints)
    EXPECT_EQ(Use.Int(key), value) << key;
  EXPECT_EQ(Use.Text("Reestr"), "1");
  // On without a card, yet off when a card exists but lacks the item, as the next test shows.
  EXPECT_TRUE(Use.Flag("ИР"));
  // Compared only for inequality, so the number of earlier draws does not matter.
  const std::string first = Use.Guid;
  Use.ParamsLoad();
  EXPECT_NE(Use.Guid, first);
}

TEST_F(ParamsTest, StoredValuesReadAndWrittenBack) {
  // A key may repeat: each ХЫ item is one line of the list, in stored order.
  Stored({{"К", "Основные"},
          {"Priznak", "3"},
          {"ГО", "2017x"},
          {"НС", "abc"},
          {"ПН", " Ромашка "},
          {"Ф_ПФ", "Иванов"},
          {"Ф_ПИ", "Иван"},
          {"РР", " 77 "},
          {"ХЫ", "\\П\\1\\2000\\100.00\\\\"},
          {"ХЫ", " |Д|2|1010|5.00|| "},
          {"Х12", "\\1\\2"}});
  EXPECT_TRUE(Use.ParamsLoad());
  // The stored form differs from the value in memory: 3 is read as 4 and saved as 3 again.
  EXPECT_EQ(Use.Int("Priznak"), 4);
  EXPECT_EQ(Use.Int("ГО"), 2017);
  // Text without a leading number gives 0, not the default 1 of a missing card.
  EXPECT_EQ(Use.Int("НС"), 0);
  EXPECT_EQ(Use.Text("ПН"), "Ромашка");
  EXPECT_EQ(Use.Text("РР"), " 77 "); // the address parts come as stored
  // An earlier edition's signatory is both the head and the representative.
  EXPECT_EQ(Use.Text("Ф_П1Ф"), "Иванов");
  EXPECT_EQ(Use.Text("Ф_П2И"), "Иван");
  EXPECT_FALSE(Use.Flag("ИР")); // the record has no item
  ASSERT_EQ(Use.Lines.size(), 2u);
  EXPECT_EQ(Use.Lines[0], (ndfl2::TI050Line{"П", "1", "2000", "100.00", "", ""}));
  EXPECT_EQ(Use.Lines[1], (ndfl2::TI050Line{"Д", "2", "1010", "5.00", "", ""}));
  EXPECT_EQ(Use.Grids, std::vector<std::string>{"\\1\\2"});

  Use.Set("ПН", "");
  ASSERT_TRUE(Use.ParamsSave());
  const auto records = RecordsDump(File);
  // Still one record: saving replaced the stored card instead of adding another.
  ASSERT_EQ(records.size(), 1u);
  const std::string card = records[0];
  // РР was loaded with its blanks and loses them only on saving. The ХЫ part spans two items, so
  // it also checks their order.
  for (const char *part : {"Priznak=3", "Ф_П1Ф=Иванов", "Ф_П2Ф=Иванов", "РР=77",
                           "ХЫ=\\П\\1\\2000\\100.00\\\\ ХЫ=\\Д\\2\\1010\\5.00\\\\"})
    EXPECT_NE(card.find(part), std::string::npos) << part << "\n" << card;
  // An emptied text, the earlier signatory's keys and a flag that is off are left out of the card.
  for (const char *gone : {"ПН=", "Ф_ПФ=", "Ф_ПИ=", "ИР="})
    EXPECT_EQ(card.find(gone), std::string::npos) << gone << "\n" << card;
}

TEST_F(ParamsTest, FileNameOfTheAgentOrItsRepresentative) {
  struct TCase {
    const char *Name;
    std::vector<std::pair<const char *, const char *>> Values;
    std::string Id;
  };
  // An organisation gives INN and KPP, 10 + 9 digits; a person gives the INN alone, 12345 being
  // filled with zeros on the right to 12. The representative replaces the agent only with Ф_П 2
  // and Ф_ПЪ 1, and a KPP of 8 digits brings the agent's numbers back.
  const TCase cases[] = {
      {"legal entity", {}, "7707083893770701001"},
      {"individual, short INN", {{"ПТ", "1"}, {"ПИНН", "12345"}}, "123450000000"},
      {"representative organisation",
       {{"Ф_П", "2"},
        {"Ф_ПЪ", "1"},
        {"Ф_Птип", "1"},
        {"Ф_ПИНН", "7710140679"},
        {"Ф_ПКПП", "771001001"}},
       "7710140679771001001"},
      {"representative with a wrong KPP",
       {{"Ф_П", "2"},
        {"Ф_ПЪ", "1"},
        {"Ф_Птип", "1"},
        {"Ф_ПИНН", "7710140679"},
        {"Ф_ПКПП", "77100100"}},
       "7707083893770701001"},
      {"representative not in the name",
       {{"Ф_П", "2"},
        {"Ф_ПЪ", "0"},
        {"Ф_Птип", "1"},
        {"Ф_ПИНН", "7710140679"},
        {"Ф_ПКПП", "771001001"}},
       "7707083893770701001"},
      {"representative person",
       {{"Ф_П", "2"}, {"Ф_ПЪ", "1"}, {"Ф_Птип", "2"}, {"Ф_ПИНН", "500100732259"}},
       "500100732259"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // A new object for each case, so that no representative's values carry over to the next.
    TI050Use p(ParamsTable);
    p.Set("ПИНН", "7707083893");
    p.Set("ПКПП", "770701001");
    p.Set("FNSA", "7701");
    // Set after the common values, so a case can overrule them, as the short ПИНН does.
    for (const auto &[key, value] : c.Values)
      p.Set(key, value);
    p.Guid = "G";
    EXPECT_EQ(BuildReportFileName(p, "20180215"), "NO_NDFL2_7701_0000_" + c.Id + "_20180215_G");
  }
}

} // namespace
} // namespace incomecert17a
