// The 2005 form's import from the payroll product's own tables: the parameters, the persons
// of People.dbf marked in the picker, and the protocol's certificates of a resident with
// incomes of two rates, a non-resident and a resident without rows.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

namespace incomecert05a {
namespace {

using Strings = std::vector<std::string>;

bool Write(const std::string &File, const Strings &Fields, const std::vector<Strings> &Rows) {
  return ndfl2::TaxCardTableWrite(File, Fields, Rows, 30);
}

using ndfl2::TaxCardMonthly;
using ndfl2::TaxCardRowOf;

const Strings PeopleFields = {"CODE",     "SURNAME", "NAME",    "NAME2",    "SEX",      "INN",
                              "BORNDATE", "DOCUM",   "DOCSER",  "DOCNUM",   "STATUS",   "CITIZEN",
                              "COUNTRY",  "POSTIND", "REGION",  "DISTRICT", "CITY",     "TOWNN",
                              "TOWNC",    "STREETN", "STREETC", "HOUSE",    "BUILDING", "FLAT"};

// The protocol's end after the first person: the non-resident 12 and the resident 13 without
// rows, then the 2005 protocol's one closing rule of 44 "=".
const Strings ProtocolOf12And13 = {"(12) Шмидт Ганс  - Нерезидент", "   по ставке 30%",
                                   "(13) Петрова Анна Сергеевна - Резидент",
                                   "   нет доходов и вычетов", std::string(44, '=')};

void ParamsAccept(QDialog *W) {
  TypeInto(W, "EditFNS", "7701");
  TypeInto(W, "EditFirmName", "ООО РОМАШКА");
  TypeInto(W, "EditINN", "7707083893");
  TypeInto(W, "EditKPP", "770701001");
  ClickButton(W, "BitBtnOK");
}

class ImportTest : public TDocumentFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.Made);
    const std::string people = Root.Product("People"), card = Root.Product("TaxCard");
    ASSERT_TRUE(
        Write(people + "People.dbf", PeopleFields,
              {{"11",       "Иванов",
                "Иван",     "Иванович",
                "МУЖСКОЙ",  "500100732259",
                "19700115", "Паспорт гражданина РФ",
                "45 01",    "123456",
                "РЕЗИДЕНТ", "РОССИЯ",
                "РОССИЯ",   "101000",
                "Москва",   "",
                "",         "",
                "",         "",
                "",         "5",
                "",         "12"},
               {"12", "Шмидт", "Ганс", "", "МУЖСКОЙ", "", "19650301", "Паспорт иностранца", "",
                "C01X00T47", "НЕРЕЗИДЕНТ", "ГЕРМАНИЯ"},
               {"13", "Петрова", "Анна", "Сергеевна", "ЖЕНСКИЙ", "", "", "", "", "", "РЕЗИДЕНТ"}}));
    ASSERT_TRUE(Write(System + "Document.cod", {"CODE", "NAME"},
                      {{"21", "Паспорт гражданина РФ"}, {"10", "Паспорт иностранца"}}));
    ASSERT_TRUE(
        Write(System + "Country.cod", {"CODE", "NAME"}, {{"276", "ГЕРМАНИЯ"}, {"643", "РОССИЯ"}}));
    ASSERT_TRUE(Write(System + "Region.cod", {"CODE", "NAME"}, {{"77", "МОСКВА"}}));
    ASSERT_TRUE(Write(System + "Rg643.dbf", {"NAME", "SOCR", "CODE", "INDEX"},
                      {{"Москва", "г", "7700000000000", ""}}));
    const Strings book = {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"};
    ASSERT_TRUE(
        Write(System + "Profit.mod", book, {{"2000", "П", "Б", ""}, {"1010", "Д", "Д", ""}}));
    ASSERT_TRUE(Write(System + "Deduct.mod", book, {{"103", "П", "", "С"}}));
    ASSERT_TRUE(Write(System + "IncomTax.mod", {"INFO", "TAXVAL", "START", "FINISH"},
                      {{"П", "13"}, {"Д", "9"}, {"Б", "30"}}));
    Strings tax = {"11"};
    tax.resize(37, "130");
    ASSERT_TRUE(Write(
        card + "Tax.dbf",
        TaxCardMonthly(TaxCardMonthly(TaxCardMonthly({"CODE"}, "INCOME"), "INCINC"), "INCDEP"),
        {tax}));
    ASSERT_TRUE(Write(card + "Carry.dbf", {"CODE"}, {{"11"}, {"12"}}));
    ASSERT_TRUE(Write(card + "Profit.dbf", TaxCardMonthly({"CODE", "PROFITC"}, "PROFIT"),
                      {TaxCardRowOf("11", "2000", "10000.00"), TaxCardRowOf("11", "1010", "500.00"),
                       TaxCardRowOf("12", "2000", "3000.00")}));
    ASSERT_TRUE(Write(card + "Deduct.dbf", TaxCardMonthly({"CODE", "DEDUCTC"}, "DEDUCT"),
                      {TaxCardRowOf("11", "103", "400.00")}));
  }
  // The import from the list's command; Picker marks in the picker, the protocol's lines back
  // (none when Picker cancels). With Review the addresses are reviewed during the run, in the
  // windows it scripts.
  // Runs as the protocol window is shown, before its persons run.
  std::function<void(TFormEFFile &)> ProtocolShown;
  Strings Import(const std::function<void(QDialog *)> &Picker, bool Protocol = true,
                 const std::function<void(TScriptedUser &)> &Review = {}) {
    Strings protocol;
    TScriptedUser &u = User();
    u.In("FormI050Job")
        .Then(ParamsAccept)
        .In("FormP050")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnImport");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormI050Imp")
        .Then([review = bool(Review)](QDialog *w) {
          TextSet(w->findChild<QLineEdit *>(QStringLiteral("EditOKATO")), "45286555000");
          w->findChild<QCheckBox *>(QStringLiteral("CheckBoxARus"))->setChecked(review);
          ClickButton(w, "BitBtnOK");
        })
        .In("FormDPpl")
        .Then(Picker);
    if (Protocol)
      u.In("FormP050Imp").Then([&protocol, this](QDialog *w) {
        if (ProtocolShown)
          ProtocolShown(*static_cast<TFormEFFile *>(w));
        EXPECT_TRUE(EFFileBuiltWait(w));
        protocol = static_cast<TFormEFFile *>(w)->Lines;
        ClickButton(w, "BitBtnCancel");
      });
    if (Review)
      Review(u);
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values));
    return protocol;
  }
  std::map<std::string, std::string> Card(const char *Code) {
    return FixtureCardRead(Job + "People.LXB", Code);
  }
  TProductsRoot Root{Tmp.Path(), {"2005"}, {"People", "TaxCard"}};
};

TEST_F(ImportTest, MarkedPersonsGetACertificatePerRate) {
  int rows = 0, marks = -1;
  bool maximised = false;
  const Strings protocol = Import([&](QDialog *w) {
    auto &picker = *static_cast<ndfl2::TFormDPpl *>(w);
    maximised = w->isMaximized();
    rows = int(picker.Persons().Codes.size());
    EXPECT_FALSE(picker.BitBtnOK->isEnabled());
    // The hints are the list's, "Импорт"'s and "Отмена"'s; the mark buttons have none.
    for (const auto &[name, hint] : {std::pair{"PanelMain", "Список личных карточек"},
                                     {"BitBtnOK", "Выполнить импорт"},
                                     {"BitBtnCancel", "Отмена импорта"},
                                     {"BitBtnMark", ""},
                                     {"BitBtnMarkAll", ""},
                                     {"BitBtnUnmarkAll", ""}})
      EXPECT_EQ(QtToCp(ChildNamed(w, name)->toolTip()), hint) << name;
    ClickButton(w, "BitBtnMarkAll");
    marks = picker.Persons().MarkCount();
    EXPECT_FALSE(picker.BitBtnMarkAll->isEnabled());
    ClickButton(w, "BitBtnOK");
  });
  EXPECT_TRUE(maximised);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(marks, 3);
  Strings expected = {"(11) Иванов Иван Иванович - Резидент", "   по ставке 13%",
                      "   по ставке 9%"};
  expected.insert(expected.end(), ProtocolOf12And13.begin(), ProtocolOf12And13.end());
  EXPECT_EQ(protocol, expected);
  struct TCase {
    const char *Code;
    std::map<std::string, std::string> Items;
  } cases[] = {
      {"11П",
       {{"ФН", "11"},
        {"ФФ", "ИВАНОВ"},
        {"ФП", "1"},
        {"ФМ", "21"},
        {"ФС", "1"},
        {"НСк", "П"},
        {"РР", "77"},
        {"РРН", "МОСКВА"},
        {"РРС", "Г"},
        {"РК", "12"},
        {"ПБО", "45286555000"},
        {"ПБК", "18210102021011000110"},
        {"ПБУ", "1560"}}},
      {"11Д", {{"ФН", "11"}, {"НСк", "Д"}, {"ПБК", "18210102010011000110"}, {"ПБУ", "1560"}}},
      {"12Б",
       {{"ФН", "12"},
        {"ФС", "2"},
        {"ФГ", "276"},
        {"ЖС", "276"},
        {"ФМ", "10"},
        {"НСк", "Б"},
        {"ПБК", "18210102030011000110"},
        {"ПБУ", "0"}}},
  };
  // The cards by person and rate, whatever codes the record file gave them.
  std::map<std::string, std::map<std::string, std::string>> cards;
  for (const char *code : {"0", "1", "2", "3", "4"}) {
    auto card = Card(code);
    if (!card.empty())
      cards[card["ФН"] + card["НСк"]] = card;
  }
  EXPECT_EQ(cards.size(), 3u);
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Code);
    auto card = cards[c.Code];
    for (const auto &[key, value] : c.Items) {
      const auto at = card.find(key);
      EXPECT_EQ(at == card.end() ? "(none)" : at->second, value) << key;
    }
  }
}

// The 2005 persons list: the names, the number and the INN sort ascending or not at all, the
// birth date, the document and its numbers do not sort. Its protocol has no cancel: the close
// button stays "Закрыть протокол" while the persons run, and pressing it then stops nothing.
TEST_F(ImportTest, PersonsListSortsAndTheProtocolRunsToItsEnd) {
  std::vector<std::string> orders;
  std::string during;
  ProtocolShown = [&during](TFormEFFile &File) {
    QObject::connect(File.MemoFile, &QPlainTextEdit::textChanged, &File, [&File, &during] {
      if (!during.empty())
        return;
      during = QtToCp(File.BitBtnCancel->text()) + "|" + QtToCp(File.BitBtnCancel->toolTip());
      File.BitBtnCancel->click();
    });
  };
  const Strings protocol = Import([&](QDialog *w) {
    TLxColLi &list = static_cast<ndfl2::TFormDPpl *>(w)->Persons();
    for (int col : {2, 2, 2, 5, 5, 6, 7, 8}) {
      list.HeaderSectionClick(col);
      const TLxSortOrder order = list.ColumnGet(col)->SortOrder;
      orders.push_back(std::to_string(col) + (order == TLxSortOrder::Ascending    ? "+"
                                              : order == TLxSortOrder::Descending ? "-"
                                                                                  : "0"));
    }
    ClickButton(w, "BitBtnMarkAll");
    ClickButton(w, "BitBtnOK");
  });
  EXPECT_EQ(orders, (std::vector<std::string>{"2+", "20", "2+", "5+", "50", "60", "70", "80"}));
  EXPECT_NE(during.find("|Закрыть протокол"), std::string::npos) << during;
  EXPECT_EQ(during.find("Отменить"), std::string::npos) << during;
  Strings expected = {"(11) Иванов Иван Иванович - Резидент", "   по ставке 13%",
                      "   по ставке 9%"};
  expected.insert(expected.end(), ProtocolOf12And13.begin(), ProtocolOf12And13.end());
  EXPECT_EQ(protocol, expected);
}

// The 2005 import writes no log lines of its own: the list's, the picker's and the
// protocol's windows are all it shows.
TEST_F(ImportTest, TheImportLogsNothingOfItsOwn) {
  TTempFolder logs;
  const std::string log = logs / "";
  LogFileDefine(log, "IncomeCert05a: ", 0, 20);
  LogFileEnable();
  const Strings protocol = Import([](QDialog *w) {
    ClickButton(w, "BitBtnMarkAll");
    ClickButton(w, "BitBtnOK");
  });
  LogFileDisable();
  ASSERT_FALSE(protocol.empty());
  std::string text;
  for (const std::string &f : OsFolderList(log, false, true))
    text += FileBytes(log + f);
  EXPECT_EQ(text.find("Импорт"), std::string::npos) << text;
}

// The 2005 persons picker's keys: numpad "+" marks every row, Ins on the last line unmarks it
// and keeps the line, and "+" or "-" typed never opens the quick search a letter opens.
TEST_F(ImportTest, PersonsPickerKeysMarkAndSearch) {
  std::vector<std::string> seen;
  Import(
      [&](QDialog *w) {
        auto &v = static_cast<ndfl2::TFormDPpl *>(w)->Persons();
        const auto state = [&](const char *Step) {
          seen.push_back(std::string(Step) + ":" + std::to_string(v.MarkCount()) + "/" +
                         std::to_string(v.LineSelected()) + (v.SearchActive() ? "S" : ""));
        };
        QWidget *list = v.ListBox;
        QTest::keyClick(list, Qt::Key_Plus, Qt::KeypadModifier);
        state("pad+");
        v.LineSelect(int(v.Codes.size()) - 1);
        QTest::keyClick(list, Qt::Key_Insert);
        state("ins");
        QTest::keyClicks(list, QStringLiteral("+-"));
        state("typed");
        QTest::keyClicks(list, QStringLiteral("p"));
        state("letter");
        ClickButton(w, "BitBtnCancel");
      },
      false);
  EXPECT_EQ(seen, (Strings{"pad+:3/0", "ins:2/2", "typed:2/2", "letter:2/-1S"}));
}

// The 2005 import takes a month's income only when, cut to cents, it is not "0.00".
TEST_F(ImportTest, AMonthsIncomeUnderACentMakesNoLine) {
  ASSERT_TRUE(ndfl2::TaxCardCentsMake(Root.Product("TaxCard")));
  Import([](QDialog *w) {
    ClickButton(w, "BitBtnMark");
    ClickButton(w, "BitBtnOK");
  });
  const Strings months = ndfl2::TaxCardMonthsOfP(Job + "People.LXB");
  ASSERT_FALSE(months.empty());
  for (const auto &[month, count] : {std::pair{"1", 1}, {"2", 0}, {"3", 1}})
    EXPECT_EQ(std::count(months.begin(), months.end(), month), count)
        << month << " " << ::testing::PrintToString(months);
}

// The payroll product's folders put in place while the 2005 document is open are found by
// the import, which then offers its persons.
TEST_F(ImportTest, TheFoldersPutInPlaceMeanwhileAreFound) {
  const auto aside = [this](bool Back) {
    for (const char *product : {"People", "TaxCard"}) {
      std::string folder = Root.Product(product);
      folder.pop_back();
      std::error_code e;
      std::filesystem::rename(Back ? folder + "~" : folder, Back ? folder : folder + "~", e);
      ASSERT_FALSE(e) << folder;
    }
  };
  aside(false);
  bool picked = false;
  User()
      .In("FormI050Job")
      .Then(ParamsAccept)
      .In("FormP050")
      .Then([&aside](QDialog *w) {
        aside(true);
        ClickButton(w, "BitBtnImport");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormI050Imp")
      .Press("BitBtnOK")
      .In("FormDPpl")
      .Then([&picked](QDialog *w) {
        picked = true;
        ClickButton(w, "BitBtnCancel");
      });
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(picked);
}

TEST_F(ImportTest, NothingMarkedOrCancelledImportsNothing) {
  bool okEnabled = true;
  Import(
      [&](QDialog *w) {
        auto &picker = *static_cast<ndfl2::TFormDPpl *>(w);
        // A mark and its removal: nothing marked again.
        ClickButton(w, "BitBtnMark");
        EXPECT_EQ(picker.Persons().MarkCount(), 1);
        ClickButton(w, "BitBtnUnmarkAll");
        okEnabled = picker.BitBtnOK->isEnabled();
        ClickButton(w, "BitBtnCancel");
      },
      false);
  EXPECT_FALSE(okEnabled);
  EXPECT_TRUE(Card("0").empty());
}

// Each marked person's record is the first live one of its code in People.dbf: a deleted
// record before it lends nothing, a later one of the same code neither.
TEST_F(ImportTest, EachPersonTakesTheFirstLiveRecordOfItsCode) {
  TDbfWriter people;
  for (const std::string &f : PeopleFields)
    people.FieldAdd(f, 'C', 30);
  const auto row = [](Strings Values) {
    Values.resize(PeopleFields.size());
    return Values;
  };
  people.RowAdd(row({"12", "Удаленный", "Петр", "", "МУЖСКОЙ", "", "", "", "", "", "РЕЗИДЕНТ"}),
                true);
  people.RowAdd(row({"12", "Шмидт", "Ганс", "", "МУЖСКОЙ", "", "19650301", "Паспорт иностранца", "",
                     "C01X00T47", "НЕРЕЗИДЕНТ", "ГЕРМАНИЯ"}));
  people.RowAdd(
      row({"13", "Петрова", "Анна", "Сергеевна", "ЖЕНСКИЙ", "", "", "", "", "", "РЕЗИДЕНТ"}));
  people.RowAdd(row({"12", "Второй", "Ганс", "", "МУЖСКОЙ", "", "", "", "", "", "РЕЗИДЕНТ"}), true);
  ASSERT_TRUE(people.Write(Root.Product("People") + "People.dbf"));
  const Strings protocol = Import([](QDialog *w) {
    ClickButton(w, "BitBtnMarkAll");
    ClickButton(w, "BitBtnOK");
  });
  EXPECT_EQ(protocol, ProtocolOf12And13);
}

std::string Text(QWidget *W, const char *Name) {
  return TextOf(W->findChild<QLineEdit *>(QString::fromLatin1(Name)));
}

// The 2005 automatic certificate: the birth date as People.dbf gives it, the locality looked
// for by its name as read (a lower-case name is not the table's), and a district not found
// named by the zeros of its code.
TEST_F(ImportTest, TheCardsParticularsAsPeopleDbfGivesThem) {
  Strings person = {"11",         "Иванов", "Иван",   "Иванович",   "МУЖСКОЙ",  "",
                    "15.01.1970", "",       "",       "",           "РЕЗИДЕНТ", "РОССИЯ",
                    "РОССИЯ",     "101000", "Москва", "Нет такого", "",         "зеленоград",
                    "",           "",       "",       "5",          "",         "12"};
  // A dBase date field's eight digits: kept as that date, not dropped by the card.
  Strings dated = person;
  dated[0] = "12";
  dated[6] = "19650301";
  // Eight characters that are no such date: taken as they stand, which the card drops.
  Strings undated = person;
  undated[0] = "13";
  undated[6] = "1.1.1980";
  ASSERT_TRUE(Write(Root.Product("TaxCard") + "Profit.dbf",
                    TaxCardMonthly({"CODE", "PROFITC"}, "PROFIT"),
                    {TaxCardRowOf("11", "2000", "10000.00"), TaxCardRowOf("12", "2000", "3000.00"),
                     TaxCardRowOf("13", "2000", "1000.00")}));
  ASSERT_TRUE(Write(Root.Product("People") + "People.dbf", PeopleFields, {person, dated, undated}));
  ASSERT_TRUE(Write(System + "Dt64377.dbf", {"NAME", "SOCR", "CODE", "INDEX"},
                    {{"ЦЕНТР", "АО", "7700000000000", ""}}));
  ASSERT_TRUE(Write(System + "Tn64377.dbf", {"NAME", "SOCR", "CODE", "INDEX"},
                    {{"ЗЕЛЕНОГРАД", "", "7700000000100", ""}}));
  Import([](QDialog *w) {
    ClickButton(w, "BitBtnMarkAll");
    ClickButton(w, "BitBtnOK");
  });
  auto card = Card("0");
  ASSERT_FALSE(card.empty());
  const std::pair<const char *, const char *> expected[] = {{"ФДр", "19700115"},   {"РЙ", "000"},
                                                            {"РЙН", "ЦЕНТР"},      {"РЙС", "АО"},
                                                            {"РПН", "ЗЕЛЕНОГРАД"}, {"РП", "000"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(card[key], value) << key;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "12", "ФН")["ФДр"], "19650301");
  const auto kept = FixtureCardRead(Job + "People.LXB", "13", "ФН");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.count("ФДр"), 0u) << kept.at("ФДр");
}

TEST_F(ImportTest, TheAddressesReviewedOnePersonAndRateAtATime) {
  std::vector<std::string> shown;
  const auto review = [&shown](TScriptedUser &U) {
    // The resident's first certificate: his address as the classifier named it, a flat typed
    // and accepted without a street; the other two windows cancelled keep what was found.
    U.In("FormP050JAdr").Then([&shown](QDialog *a) {
      shown.push_back(QtToCp(a->windowTitle()) + ": " + Text(a, "EditRegion") + " " +
                      Text(a, "EditRegionCode") + ", " + Text(a, "EditHouse"));
      TypeInto(a, "EditFlat", "14");
      ClickButton(a, "BitBtnOK");
    });
    U.In("Внимание!").Then([&shown](QDialog *b) {
      shown.push_back(BoxText(b));
      b->done(mrCancel);
    });
    for (int i = 0; i < 2; ++i)
      U.In("FormP050JAdr").Then([&shown](QDialog *a) {
        shown.push_back(Text(a, "EditRegion"));
        ClickButton(a, "BitBtnCancel");
      });
  };
  const Strings protocol = Import(
      [](QDialog *w) {
        ClickButton(w, "BitBtnMarkAll");
        ClickButton(w, "BitBtnOK");
      },
      true, review);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], "Адрес физического лица: МОСКВА 77, 5");
  EXPECT_EQ(shown[1].substr(0, 18), "\rНе указана улица!");
  EXPECT_EQ(shown[2], "МОСКВА");
  EXPECT_EQ(shown[3], "");
  ASSERT_FALSE(protocol.empty());
  EXPECT_EQ(protocol.back(), std::string(44, '=')) << "the run went to its end";
  std::map<std::string, std::string> flats;
  for (const char *code : {"0", "1", "2", "3"}) {
    auto card = Card(code);
    if (!card.empty())
      flats[card["ФН"] + card["НСк"]] = card["РК"];
  }
  const std::map<std::string, std::string> expected = {{"11П", "14"}, {"11Д", "12"}, {"12Б", ""}};
  EXPECT_EQ(flats, expected);
}

// The persons' numbers sort as integers: a negative one before the others, ten after three.
TEST(PersonsList05a, TheNumbersSortAsIntegers) {
  QWidget panel;
  ndfl2::TDPplView view(&panel, "");
  view.ColumnsDefine();
  for (const char *number : {"10", "-2", "3"}) {
    for (int col = 0; col < 9; ++col)
      view.CellAdd(col, col == 4 ? number : "");
    view.RowAdd();
  }
  view.HeaderSectionClick(1); // the surname's sort off: the number's alone
  view.Sort();
  Strings numbers;
  for (int line = 0; line < 3; ++line) {
    std::string n;
    view.CellGet(4, view.RowOfLine(line), "", n);
    numbers.push_back(n);
  }
  EXPECT_EQ(numbers, (Strings{"-2", "3", "10"}));
}

} // namespace
} // namespace incomecert05a
