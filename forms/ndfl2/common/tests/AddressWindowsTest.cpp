// The address windows of the 2005 form: typed names reset the codes below them; the tests
// without a classifier (levels typed by hand, bad characters of house and flat) with both
// answers; the classifier's check finding the code of a typed region; a district picked among
// every region's tables setting the region; an address remembered and restored with its codes.
#include "forms/ndfl2/common/AddressWindows.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace ndfl2 {
namespace {

bool ElementsWrite(const std::string &File, const std::vector<std::array<const char *, 4>> &Rows) {
  TDbfWriter t;
  t.FieldAdd("NAME", 'C', 40);
  t.FieldAdd("SOCR", 'C', 10);
  t.FieldAdd("CODE", 'C', 17);
  t.FieldAdd("INDEX", 'C', 6);
  for (const auto &r : Rows)
    t.RowAdd({r[0], r[1], r[2], r[3]});
  return t.Write(File);
}

class AddressWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    ASSERT_TRUE(OsFolderCreate(ARus));
    Globals.PathSystem = Tmp / "";
    Globals.PathARus = ARus;
    TDbfWriter c;
    c.FieldAdd("CODE", 'C', 3);
    c.FieldAdd("NAME", 'C', 30);
    c.RowAdd({"643", "Россия"});
    ASSERT_TRUE(c.Write(Tmp / "Country.cod"));
    ASSERT_TRUE(ElementsWrite(ARus + "Rg643.dbf", {{"МОСКОВСКАЯ", "ОБЛ", "5000000000000", ""},
                                                   {"МОСКВА", "Г", "7700000000000", "101000"}}));
    ASSERT_TRUE(ElementsWrite(ARus + "Dt64350.dbf", {{"ВОЛОКОЛАМСКИЙ", "Р-Н", "5000200000000", ""},
                                                     {"ЗАРАЙСКИЙ", "Р-Н", "5000300000051", ""}}));
    ASSERT_TRUE(
        ElementsWrite(ARus + "St64377.dbf", {{"АРБАТ", "УЛ", "77000000000000200", "119002"}}));
  }
  void TearDown() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  TTempFolder Tmp;
  const std::string ARus = Tmp / "ARus/";
  THeadVarNdfl2 Globals;
  // Moscow, Arbat 5: chosen from the classifier.
  static TAddressParts Arbat() {
    return {"643", "РОССИЯ", "119002", "77", "МОСКВА", "Г",     "000", "",  "", "000", "",
            "",    "000",    "",       "",   "0002",   "АРБАТ", "УЛ",  "5", "", "12"};
  }
};

TEST_F(AddressWindowsTest, TypingANameResetsTheCodesBelow) {
  TFormP030ARus w(Globals);
  w.PartsSet(Arbat());
  w.AllNormalize();
  EXPECT_EQ(w.Key(alStreet), "770000000000002");
  TypeInto(&w, "EditRegion", "МОСКВА2");
  EXPECT_EQ(w.Key(alStreet), "000000000000000");
  EXPECT_EQ(TextOf(w.EditName[alStreet]), "АРБАТ") << "the texts stay";
  // Clearing the city empties it and resets only the codes below.
  w.PartsSet(Arbat());
  w.Clear(alCity);
  EXPECT_EQ(w.Key(alStreet), "770000000000000");
  EXPECT_EQ(TextOf(w.EditName[alStreet]), "АРБАТ");
}

TEST_F(AddressWindowsTest, TheMenusClearCommandsAtCtrlAndTheirDigit) {
  TFormP030ARus w(Globals);
  w.PartsSet(Arbat());
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Ctrl+3 is the street's: its texts and code go, the city above keeps its own.
  QTest::keyClick(w.EditHouse, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(TextOf(w.EditName[alStreet]), "");
  EXPECT_EQ(w.Codes[alStreet], "0000");
  EXPECT_EQ(TextOf(w.EditName[alRegion]), "МОСКВА");
  EXPECT_FALSE(w.ActionClear[alStreet]->isEnabled()) << "nothing left to clear";
  EXPECT_FALSE(w.ActionClear[alDistrict]->isEnabled());
  // Ctrl+7 the region's, whose clearing resets the codes below it.
  QTest::keyClick(w.EditHouse, Qt::Key_7, Qt::ControlModifier);
  EXPECT_EQ(TextOf(w.EditName[alRegion]), "");
  EXPECT_EQ(w.Key(alRegion), "00");
  const std::pair<int, const char *> menu[] = {{alRegion, "Ctrl+7"},
                                               {alDistrict, "Ctrl+6"},
                                               {alCity, "Ctrl+5"},
                                               {alTown, "Ctrl+4"},
                                               {alStreet, "Ctrl+3"}};
  for (const auto &[level, keys] : menu)
    EXPECT_EQ(w.ActionClear[level]->shortcut().toString(), QString::fromLatin1(keys));
  EXPECT_EQ(w.actions().size(), 5);
  EXPECT_EQ(QtToCp(w.ActionClear[alTown]->text()), "Очистить поле населенного пункта");
  w.hide();
}

// A picker left without a choice gives the focus back to the level's button the user pressed,
// not to whatever control the disabled panels passed it to; while it runs the window's OK and
// Cancel are disabled as well, and the window cannot be closed; the code edits are grey.
TEST_F(AddressWindowsTest, APickerLeftWithoutAChoiceGivesTheFocusBack) {
  TFormP030ARus w(Globals);
  w.PartsSet(Arbat());
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  for (QLineEdit *code : w.EditCode)
    EXPECT_EQ(code->palette().color(QPalette::Base), LxStandardColour(code, QPalette::Button))
        << code->objectName().toStdString();
  w.ButtonLevel[alStreet]->setFocus();
  bool okOn = true, cancelOn = true;
  User().In("FormDStreet").Then([&](QDialog *d) {
    okOn = w.BitBtnOK->isEnabled();
    cancelOn = w.BitBtnCancel->isEnabled();
    ClickButton(d, "BitBtnCancel");
  });
  QTest::keyClick(w.ButtonLevel[alStreet], Qt::Key_Space);
  EXPECT_FALSE(okOn);
  EXPECT_FALSE(cancelOn);
  EXPECT_TRUE(w.BitBtnOK->isEnabled());
  EXPECT_TRUE(w.BitBtnCancel->isEnabled());
  EXPECT_EQ(w.focusWidget(), w.ButtonLevel[alStreet]);
  EXPECT_EQ(w.Key(alStreet), "770000000000002") << "nothing chosen, nothing reset";
  w.hide();
}

// Each level's button tells what it picks; the "..." and clear buttons theirs.
TEST_F(AddressWindowsTest, TheButtonsHints) {
  TFormLxARus w;
  EXPECT_EQ(QtToCp(w.ButtonLevel[alRegion]->toolTip()), "Выбор региона из справочника");
  EXPECT_EQ(QtToCp(w.ButtonLevel[alTown]->toolTip()), "Выбор населенного пункта из справочника");
  EXPECT_EQ(QtToCp(w.ButtonLevel[alCountry]->toolTip()), "Выбор страны из справочника");
  EXPECT_EQ(QtToCp(w.ButtonShort[alStreet]->toolTip()), "Выбор сокращения из справочника");
  EXPECT_EQ(QtToCp(w.BitBtnClear[alCity]->toolTip()), "Убрать значение адресного элемента");
}

// Tab walks the window's rows from the top, each from the left: the country's name is a stop,
// its code none; the other levels' codes, read-only, are stops.
TEST_F(AddressWindowsTest, TabWalksTheRowsInTheirOrder) {
  TI050Table table;
  TI050Use params{table};
  TFormP050JAdr w(Globals, params);
  w.PartsSet(Arbat());
  std::vector<std::string> order;
  User().In("FormP050JAdr").Then([&order](QDialog *d) {
    order = WindowDump(d).TabOrder;
    d->done(2);
  });
  w.Execute("Адрес физического лица");
  std::vector<std::string> expected = {"ButtonCountry", "EditCountry", "BitBtnCountryClear",
                                       "EditPostind"};
  for (const char *l : {"Region", "District", "City", "Town", "Street"})
    for (const std::string part :
         {"Button#", "Edit#Short", "Button#Short", "Edit#", "Edit#Code", "BitBtn#Clear"})
      expected.push_back(part.substr(0, part.find('#')) + l + part.substr(part.find('#') + 1));
  for (const char *b : {"EditHouse", "EditBuilding", "EditFlat", "BitBtnLoad", "BitBtnCheck",
                        "BitBtnSave", "BitBtnOK", "BitBtnCancel"})
    expected.push_back(b);
  // A clear button of an empty level is disabled, so no stop.
  for (const char *off : {"BitBtnDistrictClear", "BitBtnCityClear", "BitBtnTownClear"})
    std::erase(expected, std::string(off));
  EXPECT_EQ(order, expected);
}

// The typed fields' labels carry their captions, and the label beside each field counts what it
// holds.
TEST_F(AddressWindowsTest, TheTypedFieldsLabelsAndTheirLengths) {
  TFormLxARus w;
  for (const auto &[edit, caption] : {std::pair{"Postind", "&8. Индекс"},
                                      {"House", "&2 Дом"},
                                      {"Building", "Корпус"},
                                      {"Flat", "Квартира"}}) {
    const QString name = QString::fromLatin1(edit);
    auto *label = w.findChild<QLabel *>(QStringLiteral("Label") + name);
    ASSERT_NE(label, nullptr) << edit;
    EXPECT_EQ(QtToCp(label->text()), caption);
    EXPECT_EQ(label->buddy(), w.findChild<QLineEdit *>(QStringLiteral("Edit") + name));
    TypeInto(&w, "Edit" + std::string(edit), "12А");
    EXPECT_EQ(
        w.findChild<QLabel *>(QStringLiteral("Label") + name + QStringLiteral("Info"))->text(),
        QStringLiteral("3"));
  }
}

// The opened window's length labels count each typed field, the empty ones "0".
TEST_F(AddressWindowsTest, TheLengthLabelsCountFromTheOpening) {
  TFormLxARus w;
  TAddressParts p{};
  p[2] = "119002";
  p[18] = "5";
  w.PartsSet(p);
  std::vector<std::string> counts;
  User().In("FormLxARus").Then([&counts](QDialog *d) {
    for (const char *label :
         {"LabelPostindInfo", "LabelHouseInfo", "LabelBuildingInfo", "LabelFlatInfo"})
      counts.push_back(LabelText(d, label));
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(w.Execute("Адрес в России"));
  EXPECT_EQ(counts, (std::vector<std::string>{"6", "1", "0", "0"}));
}

TEST_F(AddressWindowsTest, TheTestsWithoutAClassifierWithBothAnswers) {
  TFormLxARus w;
  struct TCase {
    const char *House, *Flat;
    int Answer; // 0: no question
    bool Passes;
    const char *Text;
  } cases[] = {
      {"12А", "5", 0, true, ""},
      {"12-А", "5", mrOK, false, "\rНедопустимый символ \"-\" в номере дома!\r"},
      {"12-А", "5", mrCancel, true, "\rНедопустимый символ \"-\" в номере дома!\r"},
      {"12", "5,6", mrOK, false, "\rНедопустимый символ \",\" в номере квартиры!\r"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.House) + " " + c.Flat);
    TAddressParts p = Arbat();
    p[18] = c.House;
    p[20] = c.Flat;
    w.PartsSet(p);
    std::string asked;
    if (c.Answer)
      User().In("Внимание!").Then([&](QDialog *b) {
        asked = BoxText(b);
        b->done(c.Answer);
      });
    EXPECT_EQ(w.CheckAsk(), c.Passes);
    EXPECT_EQ(asked, c.Text);
  }
  // A region typed by hand is asked about; the list names every level so typed.
  TAddressParts p = Arbat();
  p[3] = "00";
  p[9] = "000";
  p[10] = "ЗЕЛЕНОГРАД";
  p[18] = "1-2";
  w.PartsSet(p);
  std::vector<std::string> lines;
  EXPECT_FALSE(w.CheckToList(lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"Регион указан вручную", "Город указан вручную",
                                             "Недопустимый символ \"-\" в номере дома"}));
  EXPECT_EQ(w.ManualLevelFind(), 3);
}

TEST_F(AddressWindowsTest, TheCheckFindsTheCodeOfATypedRegion) {
  TFormP030ARus w(Globals);
  TAddressParts p = Arbat();
  p[3] = "00";
  w.PartsSet(p);
  w.Refresh(alCountry);
  std::string asked;
  User()
      .In("Внимание!")
      .Answer(mrCancel) // the region typed by hand: Оставить так
      .In("Внимание!")
      .Then([&](QDialog *b) {
        asked = BoxText(b);
        b->done(mrCancel); // Найти код
      })
      // The street's code was reset below the found region: its name leads to its code.
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(w.Check()) << "a replaced code is confirmed again";
  EXPECT_NE(asked.find("\rНаименование региона \r\"МОСКВА\" \"Г\"\rне соответствует"),
            std::string::npos)
      << asked;
  EXPECT_EQ(w.Key(alStreet), "770000000000002");
  EXPECT_EQ(TextOf(w.EditPostind), "119002");
  EXPECT_TRUE(w.Check()) << "the found codes raise no question";
}

// The 2005 address check: the country's name that differs from the table's is named in the
// question as it stands in the edit, against the table's in capitals.
TEST_F(AddressWindowsTest, TheCountryAsTypedAgainstTheTablesInCapitals) {
  TFormP030ARus w(Globals);
  w.PartsSet(Arbat());
  w.Refresh(alCountry);
  TextSet(w.EditName[alCountry], "Руссия");
  std::string asked;
  User().In("Внимание!").Then([&](QDialog *b) {
    asked = BoxText(b);
    b->done(mrOK); // Вернуться
  });
  EXPECT_FALSE(w.Check());
  EXPECT_NE(asked.find("\rНаименование страны \r\"Руссия\"\rне соответствует наименованию по "
                       "коду \r(643) \"РОССИЯ\"!\r"),
            std::string::npos)
      << asked;
}

TEST_F(AddressWindowsTest, ADistrictOfEveryRegionSetsTheRegion) {
  TFormP030ARus w(Globals);
  TAddressParts p = Arbat();
  p[3] = "00";
  p[4] = "";
  p[5] = "";
  w.PartsSet(p);
  w.AllNormalize();
  std::vector<std::string> codes, shown;
  User().In("FormDDistrict").Then([&](QDialog *d) {
    auto &list = *static_cast<TFormDBF_ *>(d)->ListView();
    codes = list.Codes;
    for (int r = 0; r < int(codes.size()); ++r) {
      std::string s;
      list.CellGet(3, r, "", s);
      shown.push_back(s);
    }
    list.RowSelect(0);
    ClickButton(d, "BitBtnOK");
  });
  w.LevelButtonClick(alDistrict);
  EXPECT_EQ(codes, (std::vector<std::string>{"50002", "50003"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"50002", "50003:51"}));
  EXPECT_EQ(w.Codes[alRegion], "50");
  EXPECT_EQ(w.Codes[alDistrict], "002");
  EXPECT_EQ(TextOf(w.EditName[alRegion]), "МОСКОВСКАЯ");
  EXPECT_EQ(TextOf(w.EditName[alDistrict]), "ВОЛОКОЛАМСКИЙ");
  EXPECT_EQ(w.Codes[alStreet], "0000") << "the levels below are reset";
}

// The pickers' status bar follows the listing: a district's table by its name and every record,
// the street table only at every 200th record; it is cleared once the list is loaded. Meanwhile
// the list tells its wait, at a reload too.
TEST_F(AddressWindowsTest, ThePickersProgressInTheStatusBar) {
  for (const auto &[level, prefix, codes, expected] :
       {std::tuple{alDistrict, "Dt", std::vector<std::string>{"643", "50"},
                   std::vector<std::string>{"Dt64350.dbf:1/2 Ожидайте...",
                                            "Dt64350.dbf:2/2 Ожидайте...", ""}},
        std::tuple{alStreet, "St", std::vector<std::string>{"643", "77", "000", "000", "000"},
                   std::vector<std::string>{}}}) {
    TFormDAdr picker(level, ARus + prefix, nullptr);
    std::vector<std::string> shown, after;
    User()
        .In(level == alDistrict ? "FormDDistrict" : "FormDStreet")
        .Then([&shown, &after](QDialog *d) {
          auto *form = static_cast<TFormDBF_ *>(d);
          QObject::connect(form->StatusBarLx, &QStatusBar::messageChanged,
                           [&shown, form](const QString &M) {
                             shown.push_back(QtToCp(M));
                             if (!M.isEmpty())
                               shown.back() += " " + form->ListView()->ListBox->WaitText;
                           });
          form->ListView()->ListLoad(false);
          after = form->ListView()->Codes;
          ClickButton(d, "BitBtnCancel");
        });
    picker.Choose(codes, "");
    EXPECT_EQ(shown, expected) << prefix;
    EXPECT_EQ(after.size(), level == alDistrict ? 2u : 1u);
  }
}

// Each picker opens at its own size, the narrow ones too (the table picker's least width is
// 400).
TEST_F(AddressWindowsTest, ThePickersOpenAtTheirOwnSizes) {
  ASSERT_TRUE(ElementsWrite(ARus + "Ct64350.dbf", {}));
  ASSERT_TRUE(ElementsWrite(ARus + "Tn64350.dbf", {}));
  TDbfWriter socr;
  for (const char *f : {"LEVEL", "SCNAME", "SOCRNAME", "KOD_T_ST"})
    socr.FieldAdd(f, 'C', 20);
  socr.RowAdd({"3", "Г", "ГОРОД", "301"});
  ASSERT_TRUE(socr.Write(Globals.FileSocrBase()));
  // The size of the picker Name as Run opens it.
  const auto opened = [](const char *Name, const std::function<void()> &Run) {
    QSize size;
    User().In(Name).Then([&size](QDialog *d) {
      size = d->size();
      ClickButton(d, "BitBtnCancel");
    });
    Run();
    return size;
  };
  for (const auto &[level, prefix, codes, name, size] :
       {std::tuple{alRegion, "Rg", std::vector<std::string>{"643"}, "FormDRegion", QSize(360, 480)},
        {alDistrict, "Dt", {"643", "50"}, "FormDDistrict", QSize(360, 480)},
        {alCity, "Ct", {"643", "50", "000"}, "FormDCity", QSize(360, 520)},
        {alTown, "Tn", {"643", "50", "000", "000"}, "FormDTown", QSize(360, 520)},
        {alStreet, "St", {"643", "77", "000", "000", "000"}, "FormDStreet", QSize(400, 560)}}) {
    TFormDAdr picker(level, ARus + prefix, nullptr);
    EXPECT_EQ(opened(name, [&] { picker.Choose(codes, ""); }), size) << name;
  }
  TFormDSht abbrs(Globals.FileSocrBase(), nullptr);
  EXPECT_EQ(opened("FormDSht", [&] { abbrs.Choose(3); }), QSize(360, 480));
}

// A picker's abbreviation filter keeps the rows whose abbreviation in capitals is the filter as
// given: "Р-Н" both districts, "р-н" none, an empty filter every row.
TEST_F(AddressWindowsTest, ThePickersAbbreviationFilterAsGiven) {
  for (const auto &[abbr, rows] : {std::pair{"Р-Н", 2u}, {"р-н", 0u}, {"ОБЛ", 0u}, {"", 2u}}) {
    TFormDAdr picker(alDistrict, ARus + "Dt", nullptr);
    size_t listed = 99;
    User().In("FormDDistrict").Then([&listed](QDialog *d) {
      auto *form = static_cast<TFormDBF_ *>(d);
      form->ListView()->ListLoad(false);
      listed = form->ListView()->Codes.size();
      ClickButton(d, "BitBtnCancel");
    });
    picker.Choose({"643", "50"}, abbr);
    EXPECT_EQ(listed, rows) << abbr;
  }
}

TEST_F(AddressWindowsTest, AnAddressRememberedAndRestoredKeepsItsCodes) {
  TI050Table table;
  for (const char *key : AddressPartKeys)
    table.Params.push_back({key, TI050Kind::Raw, ""});
  TI050Use params{table};
  params.FileNameSet(Tmp / "Init.LXB");
  ASSERT_TRUE(params.BaseControl(true, true, true));
  ASSERT_TRUE(params.ParamsSave());
  TFormP050JAdr w(Globals, params);
  w.PartsSet(Arbat());
  w.BitBtnSaveClick();
  TFormP050JAdr again(Globals, params);
  again.BitBtnLoadClick();
  EXPECT_EQ(again.Parts(), Arbat());
  EXPECT_EQ(AddressLine05(again.Parts()),
            "РОССИЯ, 119002, МОСКВА Г,  ,  ,  , АРБАТ УЛ, Дом 5, Корп. , Кв. 12");
  // Restored, the address raises no question where the classifier holds its codes.
  again.Refresh(alCountry);
  EXPECT_TRUE(again.Check());

  // A card never written is written by the remembering, silently.
  TI050Use fresh{table};
  fresh.FileNameSet(Tmp / "Fresh.LXB");
  ASSERT_TRUE(fresh.BaseControl(true, true, true));
  ASSERT_FALSE(fresh.ParamsLoad());
  TFormP050JAdr first(Globals, fresh);
  first.PartsSet(Arbat());
  first.BitBtnSaveClick();
  EXPECT_EQ(User().Pending(), 0u);
  TI050Use read{table};
  read.FileNameSet(Tmp / "Fresh.LXB");
  ASSERT_TRUE(read.ParamsLoad());
  TFormP050JAdr restored(Globals, read);
  restored.BitBtnLoadClick();
  EXPECT_EQ(restored.Parts(), Arbat());

  // An address that cannot be remembered says so.
  TI050Use lost{table};
  TFormP050JAdr nowhere(Globals, lost);
  nowhere.PartsSet(Arbat());
  std::string told;
  User().In("Сообщение").Then([&told](QDialog *b) {
    told = BoxText(b);
    b->done(mrCancel);
  });
  nowhere.BitBtnSaveClick();
  EXPECT_EQ(told, "\rАдрес НЕ запомнен!\r");
}

} // namespace
} // namespace ndfl2
