// The import of insured persons into an SZV-4 pack: the picker over the personnel product's
// cards of the year, one card a marked person with its periods of the report period and its
// sums from the person's DedUzav.LXB record (none for a person without one); a card that
// cannot be read is counted, a failed add stops the import with a box.
#include "forms/common/FundsReaders.h"
#include "forms/pfr-records/PersRecords4_06a/SpisJob.h"
#include "forms/pfr-records/PersRecords4_06a/SpisList.h"
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace persrecords4_06a {
namespace {

class ImportTest : public TSzv4Fixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.Made);
    ASSERT_TRUE(PersonnelMainMake(
        Root.YearFolder("Ordel", "2009") + "Main.LXB",
        {{{"К", "1"},
          {"ФН", "5"},
          {"ФФ", "ИВАНОВ"},
          {"ФИ", "ИВАН"},
          {"ФО", "ИВАНОВИЧ"},
          {"ФПФН", "112-233-445 95"},
          {"ФДр", "19700512"},
          {"РСН", "РОССИЯ"},
          {"РГН", "ТУЛА"},
          {"РГС", "Г"},
          {"РД", "5"},
          {"С1", "20070101"},
          {"С2", "20071231"},
          {"С1", "20090101"},
          {"С2", "20090630"},
          {"С1", "20090701"},
          {"С2", ""}},
         {{"К", "2"},
          {"ФН", "6"},
          {"ФФ", "ПЕТРОВА"},
          {"ФПФН", "112-233-445 95"},
          {"С1", "20090301"},
          {"С2", "20091231"},
          {"СТ", "РКС"}},
         {{"К", "3"}, {"ФН", "7"}, {"ФФ", "БЕЗ НОМЕРА"}, {"С1", "20090101"}, {"СТ", "РКС"}}}));
    TFundsPerson ivanov{.Code = "1", .Tariff = "", .Months = {}, .Groups = {}, .Extra = {}};
    ivanov.Months["ВС"] = std::vector<std::string>(12, "10000");
    ASSERT_TRUE(DedUzavMake(
        Root.YearFolder("Pomvar", "2009") + "DedUzav.LXB",
        {{.Code = "9", .Tariff = "", .Months = {{"ВС", {"1"}}}, .Groups = {}, .Extra = {}}, ivanov},
        TMonthKey::Bare));
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Pomvar/Data"});
    ASSERT_NO_FATAL_FAILURE(Open());
    Use.FileNameSet(Doc + "1Spis.LXB");
    Use.FormSet("СЗВ-4-1");
    ASSERT_TRUE(Use.BaseControl(true, true, true));
  }
  std::map<std::string, std::string> Card(const char *Surname) {
    return FixtureCardRead(Use.FileName(), Surname, "ФАМ");
  }
  TProductsRoot Root{Tmp / "", {"2009"}, {"Ordel", "Pomvar"}};
  TSpisUse Use;
  TPackRow Pack{"1", "НР", "СЗВ-4-1", "ИСХД"};
};

TEST_F(ImportTest, TwoPersonsOneWithoutAFundsRecord) {
  std::vector<std::string> marks;
  User().In("FormPeop").Then([&](QDialog *d) {
    auto *p = static_cast<TFormPeop_ *>(d);
    for (int row = 0; row < p->List->ListBox->Lines.Count(); ++row) {
      std::string number, mark, count;
      p->List->CellGet(1, row, "", number);
      p->List->CellGet(0, row, "", mark);
      p->List->CellGet(6, row, "", count);
      marks.push_back(number + ":" + mark + ":" + count);
    }
    ClickButton(p, "BitBtnSelectAll");
    ClickButton(p, "BitBtnOK");
  });
  {
    TFormSpis list(Document(), Use, Pack);
    list.BitBtnImportClick();
    EXPECT_EQ(QtToCp(list.LabelProgress->text()), "");
  }
  // Ivanov has two periods in 2009, Petrova special data; the third has no number.
  EXPECT_EQ(marks, (std::vector<std::string>{"5:0:2", "6:0:1", "7::1"}));
  const auto ivanov = Card("ИВАНОВ");
  EXPECT_EQ(ivanov.at("ТБН"), "5");
  EXPECT_EQ(ivanov.at("СРН"), "112-233-445 95");
  EXPECT_EQ(ivanov.at("ССЧ"), "12000.00");
  EXPECT_EQ(ivanov.at("СНЧ"), "4800.00");
  EXPECT_EQ(ivanov.at("РГН"), "ТУЛА");
  const std::string code = ivanov.at("К");
  EXPECT_EQ(FixtureCardItems(Use.FileName(), code, "С1"),
            (std::vector<std::string>{"20090101", "20090701"}));
  // Thirteen items a period, a blank for an empty value.
  EXPECT_EQ(FixtureCardItems(Use.FileName(), code, "С2"),
            (std::vector<std::string>{"20090630", " "}));
  EXPECT_EQ(FixtureCardItems(Use.FileName(), code, "СДк").size(), 2u);
  const auto petrova = Card("ПЕТРОВА");
  EXPECT_EQ(petrova.at("ССЧ"), "0.00");
  EXPECT_EQ(petrova.at("СНЧ"), "0.00");
  EXPECT_EQ(petrova.at("СТ"), "РКС");
  // Filled after Ivanov in the same hidden editor: nothing of his is left in her card.
  EXPECT_EQ(FixtureCardItems(Use.FileName(), petrova.at("К"), "С1"),
            (std::vector<std::string>{"20090301"}));
  for (const char *key : {"ИМЯ", "ОТЧ", "РГН"})
    EXPECT_EQ(petrova.count(key) ? petrova.at(key) : "", "") << key;
  EXPECT_TRUE(Card("БЕЗ НОМЕРА").empty());
}

// The SZV-4 picker reads its list anew unmarked when the personnel program changed its file,
// and "Показать стаж" on a card that is gone shows the window without lines.
TEST_F(ImportTest, Szv4PickerLosesItsMarksOnAReloadAndShowsAnUnreadCardEmpty) {
  const std::string file = Root.YearFolder("Ordel", "2009") + "Main.LXB";
  const auto column = [](TFormPeop_ *p, int Col) {
    std::vector<std::string> cells;
    for (int row = 0; row < p->List->ListBox->Lines.Count(); ++row) {
      std::string cell;
      p->List->CellGet(Col, row, "", cell);
      cells.push_back(cell);
    }
    return cells;
  };
  User()
      .In("FormPeop")
      .Then([&](QDialog *d) {
        auto *p = static_cast<TFormPeop_ *>(d);
        ClickButton(p, "BitBtnSelect");
        EXPECT_EQ(column(p, 0), (std::vector<std::string>{"1", "0", ""}));
        EXPECT_TRUE(p->BitBtnOK->isEnabled());
        CardFieldSet(file, "2", "ФФ", "ПЕТРОВА-ВОДКИНА");
        EXPECT_TRUE(QTest::qWaitFor([&] { return column(p, 2)[1] == "ПЕТРОВА-ВОДКИНА"; }, 3000));
        EXPECT_EQ(column(p, 0), (std::vector<std::string>{"0", "0", ""}));
        EXPECT_FALSE(p->BitBtnOK->isEnabled());
        p->List->LineSelectInRange(0);
        CardRemove(file, "1");
        ClickButton(p, "BitBtnStag");
        ClickButton(p, "BitBtnCancel");
      })
      .In("Записи о стаже...")
      .Then([](QDialog *d) {
        auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(QtToCp(memo->toPlainText()), "");
        EXPECT_EQ(QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnCancel"))->text()),
                  "Закрыть");
        ClickButton(d, "BitBtnCancel");
      });
  TFormSpis list(Document(), Use, Pack);
  list.BitBtnImportClick();
  EXPECT_EQ(Use.CardCountGet(), 0);
}

// A period counts in the SZV-4 picker by the four comparisons of its dates as texts: one
// typed end before start still counts when its start lies in the report period.
TEST_F(ImportTest, Szv4PickerCountsAPeriodByItsFourDateComparisons) {
  ASSERT_TRUE(
      PersonnelMainMake(Root.YearFolder("Ordel", "2009") + "Main.LXB", {{{"К", "1"},
                                                                         {"ФН", "1"},
                                                                         {"ФФ", "ОБРАТНЫЙ"},
                                                                         {"ФПФН", "112-233-445 95"},
                                                                         {"С1", "20090601"},
                                                                         {"С2", "20090301"}},
                                                                        {{"К", "2"},
                                                                         {"ФН", "2"},
                                                                         {"ФФ", "ПРЕЖНИЙ"},
                                                                         {"ФПФН", "112-233-445 95"},
                                                                         {"С1", "20080101"},
                                                                         {"С2", "20081231"}}}));
  Use.FormSet("СЗВ-4-2");
  std::vector<std::string> counts;
  std::string line;
  User()
      .In("FormPeop")
      .Then([&](QDialog *d) {
        auto *p = static_cast<TFormPeop_ *>(d);
        for (int row = 0; row < p->List->ListBox->Lines.Count(); ++row) {
          std::string count, mark;
          p->List->CellGet(6, row, "", count);
          p->List->CellGet(0, row, "", mark);
          counts.push_back(count + ":" + mark);
        }
        p->List->LineSelectInRange(0);
        ClickButton(p, "BitBtnStag");
        ClickButton(p, "BitBtnCancel");
      })
      .In("Записи о стаже...")
      .Then([&line](QDialog *d) {
        line = QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
        ClickButton(d, "BitBtnCancel");
      });
  TFormSpis list(Document(), Use, {"1", "НР", "СЗВ-4-2", "ИСХД"});
  list.BitBtnImportClick();
  EXPECT_EQ(counts, (std::vector<std::string>{"1:0", "0:0"}));
  EXPECT_EQ(line, "001: \"01.06.2009\" - \"01.03.2009\" СООТВЕТСТВУЕТ ПЕРИОДУ");
}

TEST_F(ImportTest, AnUnreadCardIsCountedAndAFailedAddStops) {
  QWidget panel;
  const pfrrecords::TKardViewEdition edition{
      .Columns = {},
      .Keys = {},
      .EditFormMake = [this] { return new TFormSpisJob(Document(), Use); },
      .Totals = false};
  pfrrecords::TKardView view(&panel, edition, std::make_unique<TSpisJob>(Document()));
  TSpisJob &job = static_cast<TSpisJob &>(*view.KardJob);
  job.Use = &Use;
  const auto import = [&](const std::vector<std::string> &Codes) {
    return PersonsImportRun(
        {view, job, Pack, Root.YearFolder("Pomvar", "2009") + "DedUzav.LXB", nullptr}, Codes,
        [&](const std::string &Code, TLxBInfo &Card) {
          Card.ItemsClear();
          if (Code == "404")
            return false;
          Card.FieldSet("ФН", Code);
          Card.FieldSet("ФФ", "ЛИЦО " + Code);
          return true;
        });
  };
  EXPECT_EQ(import({"1"}), 1);
  // Another user holds the person file: the import cannot hold it either, and its first add
  // fails and ends it.
  TLxFile held;
  held.FileNameSet(Use.FileName());
  held.Open();
  ASSERT_TRUE(held.Error.Ok());
  TScriptedPrompt prompt;
  for (int i = 0; i < 8; ++i)
    prompt.Then([](const TPromptCall &c) { return PromptGivingUpResult(c); });
  const int added = import({"404", "2", "3"});
  held.Close();
  EXPECT_EQ(added, 0);
  EXPECT_NE(prompt.Seen().find("(2) ЛИЦО 2  \r\rИмпорт прекращен."), std::string::npos)
      << prompt.Seen();
  EXPECT_NE(prompt.Seen().find("Не прочитано личных карточек: 1"), std::string::npos);
  EXPECT_EQ(Card("ЛИЦО 1").at("ТБН"), "1");
  EXPECT_TRUE(Card("ЛИЦО 2").empty());
  EXPECT_TRUE(Card("ЛИЦО 3").empty());
}

TEST_F(ImportTest, WithoutThePersonnelDataThePickerSaysSo) {
  // The document was opened where no personnel product is installed.
  TestHost().Globals().ProductFoldersSet({"Нет/Data"});
  EXPECT_TRUE(Document().OrdelData().empty());
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(LabelText(b, "Label1"), "\nНет базы данных ОРДЕЛ (Штатовед)!\n");
    ClickButton(b, "CancelButton");
  });
  {
    TFormSpis list(Document(), Use, Pack);
    list.BitBtnImportClick();
    EXPECT_TRUE(list.BitBtnImport->isEnabled());
  }
  EXPECT_EQ(Use.CardCountGet(), 0);
}

// The import writes each card without filling the hidden editor: the card is the one the
// editor saves after the import's fill, item for item, for odd data too (names in small
// letters and blanks, a byte no edit keeps, periods out of order, a cancelling pack).
TEST_F(ImportTest, EachImportedCardIsTheOneTheEditorSaves) {
  TDedUzavPerson paid(TMonthKey::Bare);
  TDedUzavFile(Root.YearFolder("Pomvar", "2009") + "DedUzav.LXB", TMonthKey::Bare)
      .ForEachPerson([&paid](const TDedUzavPerson &p) {
        if (p.Code() == "1")
          paid = p;
        return true;
      });
  ASSERT_FALSE(paid.Empty());
  TDedUzavPerson none(TMonthKey::Bare);
  std::vector<std::pair<std::string, std::string>> odd = {
      {"ФН", " 12 "},     {"ФФ", "  ёжиков "}, {"ФИ", "пётр"},
      {"ФО", "ив\x98н"},  {"ФДр", "1968"},     {"ФПФН", " 112-233-445 95"},
      {"РГН", " тула "},  {"РД", "7"},         {"С1", "20090701"},
      {"С2", ""},         {"СТ", "РКС"},       {"С1", "20070101"},
      {"С2", "20071231"}, {"С1", "20090101"},  {"С2", "20090630"},
      {"СО", "тяжелые"}};
  const auto listed = [](TLxBInfo &Card) {
    std::string all;
    for (bool more = Card.ItemFirst(); more; more = Card.ItemNext())
      all += Card.ItemNameGet() + "=" + Card.ItemValueGet() + "\n";
    return all;
  };
  // The same person with only the period of 2007 and the first half of 2009.
  std::vector<std::pair<std::string, std::string>> single(odd.begin(), odd.end());
  single.erase(single.begin() + 8, single.begin() + 11);
  TFormSpisJob form(Document(), Use);
  for (const auto *items : {&odd, &single})
    for (const char *type : {"ИСХД", "ИСХД-ОТМН"})
      for (const TDedUzavPerson *funds : {&paid, &none}) {
        TLxBInfo person;
        for (const auto &[key, value] : *items)
          person.ItemAdd(key, value);
        form.PackInfoType = type;
        TLxBInfo shown, written;
        form.ImportToForm(person, *funds, "НР");
        form.FormToCard(shown);
        form.ImportToCard(person, *funds, "НР", written);
        EXPECT_EQ(listed(written), listed(shown)) << type;
        EXPECT_EQ(written.FieldGet("ФАМ", ""), "ЁЖИКОВ");
        const int periods = std::string(type) != "ИСХД" ? 0 : items == &odd ? 2 : 1;
        EXPECT_EQ(written.FieldCount("С1"), periods) << type;
      }
}

} // namespace
} // namespace persrecords4_06a
