// The prints of a 2010 report through the built module, the scripted user in its windows: the
// register's packs opened in their person lists, "Доку&мент" after the pack check (the SZV-6-1
// forms, the SZV-6-2 register), the ADV-6-3 window's print and the register's ADV-6-2 print,
// each read back through LibreOffice: requisites, only the two 2010 period marks, persons and
// sums.
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <map>

namespace {

using pfrlegacy::test::TCardItems;

// Two persons: one with his address and a period running past the half-year, one whose period
// has no end.
const std::vector<TCardItems> &TwoPersons() {
  // Built once and shared by const reference, so a test that needs another card must copy one
  // first. ССЧ, УСЧ, СНЧ and УНЧ come out in the prints in that order. Over both persons they add
  // up to 1500.00, 1300.00, 400.00 and 300.00, the totals checked in the register and both
  // inventories. The second card leaves out С2, the address and the patronymic on purpose, so a
  // change here moves many expected lines below.
  static const std::vector<TCardItems> cards = {
      {{"ТБН", "1"},
       {"ФАМ", "ИВАНОВ"},
       {"ИМЯ", "ИВАН"},
       {"ОТЧ", "ИВАНОВИЧ"},
       {"СРН", "112-233-445 95"},
       {"РСН", "РОССИЯ"},
       {"РИ", "300000"},
       {"РРН", "ТУЛЬСКАЯ"},
       {"РРС", "ОБЛ"},
       {"РГН", "ТУЛА"},
       {"РГС", "Г"},
       {"РУН", "ЛЕНИНА"},
       {"РУС", "УЛ"},
       {"РД", "5"},
       {"ССЧ", "1000.00"},
       {"УСЧ", "800.00"},
       {"СНЧ", "300.00"},
       {"УНЧ", "200.00"},
       {"С1", "20100101"},
       {"С2", "20101231"}},
      {{"ТБН", "2"},
       {"ФАМ", "ПЕТРОВА"},
       {"ИМЯ", "МАРИЯ"},
       {"СРН", "112-233-446 96"},
       {"ССЧ", "500.00"},
       {"УСЧ", "500.00"},
       {"СНЧ", "100.00"},
       {"УНЧ", "100.00"},
       {"С1", "20100301"}},
  };
  return cards;
}

class PacksPrintTest : public TPacksPluginFixture {
protected:
  PacksPrintTest() : TPacksPluginFixture("PersRecords6_10a", "SZV6_1", true) {
    // These requisites come back in the prints, and the registration number is also part of the
    // file names that the ADV-6-2 rows show. Run passes Ref on among the report's values.
    Ref = Employer({{"РНР", "087-001-012345"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
    // The register must be open before Pack is called, since Pack adds its record through this
    // same object.
    Packs.FileNameSet(Doc + "Pachki.LXB");
    EXPECT_TRUE(Packs.BaseControl(true, true, true));
  }
  // A pack of the first half-year of 2010, category НР, with the persons Cards; its code.
  std::string Pack(const char *Number, const char *Form, const char *Svd,
                   const std::vector<TCardItems> &Cards, bool Debt = false) {
    // The code starts empty and is filled while the record is added. It is the caller's handle for
    // finding the pack's row in Work, or its card.
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(pfrlegacy::PackRecordAdd(Packs, kind, code,
                                         {.Pach = Number,
                                          .Kat = "НР",
                                          .Frm = Form,
                                          .Svd = Svd,
                                          .Debt = Debt,
                                          .God = "2010",
                                          .Per = "6"}));
    // The persons go to a file of their own named after the pack, such as 00001Spis.LXB for pack
    // 00001. Two packs with one Number would share that file, so numbers must differ within a
    // test.
    pfrlegacy::TSpisUse use;
    use.FileNameSet(Doc + Number + "Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(use, Cards);
    return code;
  }
  // Runs the report of 2010 with its first half-year and the head's name typed; Register acts
  // in the packs register.
  void Run(const std::function<void(pfrlegacy::TFormKard &Kard)> &Register) {
    TDocValues values = {"СЗВ-6", Ref, "2011", "03", "1", "20100715", "5"};
    Box("Внимание!", mrOK); // read carefully
    // Handlers are queued before the action that opens their window, because a modal window does
    // not hand control back until it closes. The nesting follows this: the register's handler is
    // queued inside the requisites window's, just before OK is clicked there.
    User().In("FormRekv").Then([&](QDialog *f) {
      TypeInto(f, "EditYear", "2010");
      Tick(f, "CheckBox6");
      // Braces delimit groups in RTF, so a name holding them shows that the print escapes its
      // values: the checks expect the same text back, braces included.
      TypeInto(f, "EditShortName", "РОМАШКА {И КО}");
      TypeInto(f, "EditBossJob", "ДИРЕКТОР");
      TypeInto(f, "EditBossName0", "СИДОРОВ");
      TypeInto(f, "EditBossName1", "СИДОР");
      TypeInto(f, "EditBossName2", "СИДОРОВИЧ");
      User().In("FormKard").Then([&](QDialog *k) {
        // The cast is unchecked, so the window answering to FormKard has to be a TFormKard.
        Register(*static_cast<pfrlegacy::TFormKard *>(k));
        // Closes the register once the test's steps are done, so that Execute can return.
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
    // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
    // ASSERT also needs a void function, which is why Pack and Lines, returning values, use
    // EXPECT.
    ASSERT_TRUE(Form.Execute(values));
  }
  // Opens the pack Code's person list from the register; Steps act in it before it closes.
  void Work(pfrlegacy::TFormKard &Kard, const std::string &Code,
            const std::function<void(QDialog *)> &Steps) {
    // The row is found by the pack's code and not by position, so packs can be opened in any
    // order.
    Kard.View->RowSelect(Kard.View->ItemCode.EntryFind(0, Code));
    // Steps is copied into the handler, but what Steps itself captured by reference must still
    // live when the window opens.
    User().In("FormSpis").Then([Steps](QDialog *s) {
      Steps(s);
      ClickButton(s, "BitBtnCancel");
    });
    ClickButton(&Kard, "BitBtnOK");
  }
  // Checks first that the program asked for the file to be opened, then reads it. The check does
  // not stop the test, so the file is read even when it fails.
  std::vector<std::string> Lines(const std::string &File) {
    EXPECT_TRUE(Opener.WasOpened(Doc + File)) << File;
    return OfficeLines(TOffice::Text(Doc + File));
  }
  TOpenerStandIn Opener;
  std::string Ref;
  pfrlegacy::TKardUse Packs;
};

// The half-year of 2010 is marked in the 2010 row only; the quarterly row stands empty.
const std::vector<std::string> QuartersEmpty = {"I квартал", "I полугодие", "9 месяцев"};

TEST_F(PacksPrintTest, TheFormsTheRegisterAndBothInventoriesOfA2010Report) {
  // The first two packs hold the same persons, so they must give equal sums in the ADV-6-2
  // inventory although their forms differ. The third holds only the second person.
  const std::string forms = Pack("00001", "СЗВ-6-1", "исходные", TwoPersons());
  const std::string list = Pack("00002", "СЗВ-6-2", "исходные", TwoPersons());
  const std::string untyped = Pack("00003", "СЗВ-6-1", "исходные", {TwoPersons()[1]});
  // The type is blanked on the stored card after the pack was added as "исходные", which gives the
  // pack without a type that the inventory check needs.
  ASSERT_TRUE(Packs.CardValueUpdate(0, untyped, "СВД", ""));
  // Filled inside the ADV-6-3 window and compared after the run. If that window never opened, the
  // map would stay empty and the comparison would fail.
  std::map<std::string, std::string> adv;
  Run([&](pfrlegacy::TFormKard &Kard) {
    Work(Kard, forms, [&](QDialog *s) {
      ClickButton(s, "BButtonRTF");
      // Queued after the forms are printed but before BitBtnADV63 is clicked. The fields are read
      // before anything is typed, so they show what the window filled in by itself.
      User().In("FormAdv63").Then([&](QDialog *a) {
        for (const char *name : {"EditYear", "Edit3", "EditSN", "EditSU", "EditNN", "EditNU"})
          adv[name] = Text(a, name);
        for (const char *name : {"CheckBox3", "CheckBox6", "CheckBox9", "CheckBox12", "CheckBoxIs"})
          adv[name] = static_cast<QCheckBox *>(ChildNamed(a, name))->isChecked() ? "1" : "0";
        TypeInto(a, "Edit2", "ПО ПАЧКЕ {1}");
        ClickButton(a, "BButtonRTF");
        ClickButton(a, "BitBtnCancel");
      });
      ClickButton(s, "BitBtnADV63");
    });
    Work(Kard, list, [](QDialog *s) { ClickButton(s, "BButtonRTF"); });
    // Pack writes the persons but gives the record no sums, so the list is opened and closed even
    // though nothing is done in it. Without this step the third inventory row would have no totals
    // to show.
    Work(Kard, untyped, [](QDialog *) {}); // its totals onto its card
    // The same button name on the register window prints the ADV-6-2 inventory. It comes last
    // because the inventory takes its sums from cards that opening the lists has updated.
    ClickButton(&Kard, "BButtonRTF");
  });
  // Nothing may be left in the queue: a handler still waiting would mean that an expected window
  // never appeared.
  EXPECT_EQ(User().Pending(), 0u);

  SCOPED_TRACE("SZV-6-1 forms");
  // The print's name takes the pack number without its first digit, so 00001 gives 0001SZV6.rtf.
  const std::vector<std::string> form = Lines("0001SZV6.rtf");
  // The list sheet, then one form a person, each with the 2010 marks and the pack's type.
  EXPECT_EQ(OfficeRunsMissing(
                form, {{"Список застрахованных лиц, на которых предоставляются сведения"},
                       {"1", "ИВАНОВ ИВАН ИВАНОВИЧ"},
                       {"2", "ПЕТРОВА МАРИЯ"},
                       {"ДИРЕКТОР", "СИДОРОВ С.С."},
                       {"Форма СЗВ-6-1"},
                       {"Регистрационный номер в ПФР", "087-001-012345"},
                       {"Наименование (краткое)", "РОМАШКА {И КО}"},
                       {"ИНН", "7707083893", "КПП", "770101001"},
                       {"Код категории застрахованного лица", "НР"},
                       QuartersEmpty,
                       {"год:", "Календарного года", "2010"},
                       {"Отчетный период 2010 года: I полугодие", "X", "год:"},
                       {"X", "- исходная"},
                       {"ИВАНОВ ИВАН ИВАНОВИЧ", "112-233-445 95",
                        "300000, ТУЛЬСКАЯ ОБЛ, Г ТУЛА, УЛ ЛЕНИНА, Д. 5", "1000.00", "800.00",
                        "300.00", "200.00"},
                       // The period is cut to the half-year.
                       {"1", "01.01.2010", "30.06.2010"},
                       {"ДИРЕКТОР", "СИДОРОВ СИДОР СИДОРОВИЧ"},
                       {"Форма СЗВ-6-1"},
                       {"ПЕТРОВА МАРИЯ", "112-233-446 96", "500.00", "500.00", "100.00", "100.00"},
                       {"1", "01.03.2010", "30.06.2010"}}),
            "");
  // Counted apart, because finding the expected runs would not reveal a surplus form. Two persons
  // give two forms, and with the list sheet three sheets.
  EXPECT_EQ(std::count(form.begin(), form.end(), "Форма СЗВ-6-1"), 2);
  EXPECT_EQ(TOffice::Sheets(Doc + "0001SZV6.rtf"), 3);
  // A cut end is logged; an open end taking the half-year's last day is not.
  const std::string log = LogText();
  // The first person's period ends on 20101231, past the half-year, so the log must name both the
  // old end and the new one.
  EXPECT_NE(log.find("   Конец стажа 20101231 заменен на 20100630"), std::string::npos);
  // The two spaces mark where an empty old end would stand, which is how a message about the
  // second person would read.
  EXPECT_EQ(log.find("Конец стажа  заменен"), std::string::npos);

  // A trace lasts to the end of its scope, here the whole test, so a failure in a later section
  // also lists the earlier ones. The last section entered is the one that failed.
  SCOPED_TRACE("SZV-6-2 register");
  const std::vector<std::string> reg = Lines("0002SZV6.rtf");
  // The register writes the address differently from the form: it keeps the country, puts ТУЛА
  // before Г, and leaves empty parts as bare commas, where the form drops them. The totals are the
  // two persons added up, such as 1000.00 + 500.00 = 1500.00.
  EXPECT_EQ(OfficeRunsMissing(
                reg, {{"Форма СЗВ-6-2"},
                      {"РЕЕСТР"},
                      {"Регистрационный номер в ПФР", "087-001-012345", "I квартал", "I полугодие",
                       "9 месяцев", "год"},
                      {"ИНН", "7707083893", "КПП", "770101001", "Календарного года", "2010"},
                      {"Наименование организации (краткое)", "РОМАШКА {И КО}",
                       "Отчетный период 2010 года:"},
                      {"Код категории застрахованного лица", "НР", "I полугодие", "X", "год"},
                      {"Количество застрахованных лиц по реестру", "2"},
                      {"X", "- исходные"},
                      {"1", "ИВАНОВ ИВАН ИВАНОВИЧ", "112-233-445 95",
                       "РОССИЯ, 300000, ТУЛЬСКАЯ ОБЛ, , ТУЛА Г, , ЛЕНИНА УЛ, ДОМ 5, ,", "1000.00",
                       "800.00", "300.00", "200.00", "01.01.2010", "30.06.2010"},
                      {"2", "ПЕТРОВА МАРИЯ", "112-233-446 96"},
                      {"Всего по реестру:", "1500.00", "1300.00", "400.00", "300.00"},
                      {"ДИРЕКТОР", "СИДОРОВ СИДОР СИДОРОВИЧ"}}),
            "");
  // The 2010 form sets its title plain.
  const std::string flat = TOffice::Flat(Doc + "0002SZV6.rtf");
  EXPECT_FALSE(OfficeRunBold(flat, "РЕЕСТР"));
  // Also guards the check above it: if bold text were not recognised at all, the title would pass
  // as plain for the wrong reason.
  EXPECT_TRUE(OfficeRunBold(flat, "087-001-012345")); // a value, bold
  EXPECT_EQ(TOffice::Sheets(Doc + "0002SZV6.rtf"), 1);

  SCOPED_TRACE("ADV-6-3");
  // The window takes the report's year and half-year, the pack's type and the list's totals.
  EXPECT_EQ(adv, (std::map<std::string, std::string>{{"EditYear", "2010"},
                                                     {"Edit3", "2"},
                                                     {"EditSN", "1500.00"},
                                                     {"EditSU", "1300.00"},
                                                     {"EditNN", "400.00"},
                                                     {"EditNU", "300.00"},
                                                     {"CheckBox3", "0"},
                                                     {"CheckBox6", "1"},
                                                     {"CheckBox9", "0"},
                                                     {"CheckBox12", "0"},
                                                     {"CheckBoxIs", "1"}}));
  // Unlike the SZV prints, this name carries no pack number.
  const std::vector<std::string> inv = Lines("ADV63.rtf");
  EXPECT_EQ(OfficeRunsMissing(inv, {{"Форма АДВ-6-3"},
                                    {"Регистрационный номер в ПФР", "087-001-012345"},
                                    {"Наименование (краткое)", "РОМАШКА {И КО}"},
                                    {"ИНН", "7707083893", "КПП", "770101001"},
                                    {"Код категории застрахованного лица", "НР"},
                                    {"Отчетный период:"},
                                    QuartersEmpty,
                                    {"год:", "Календарного года", "2010"},
                                    {"Отчетный период 2010 года: I полугодие", "X", "год:"},
                                    {"X", "- исходная"},
                                    {"Примечания: ПО ПАЧКЕ {1}"},
                                    {"2"},
                                    {"Всего начислено", "1500.00", "1300.00", "400.00", "300.00"},
                                    {"ДИРЕКТОР", "СИДОРОВ СИДОР СИДОРОВИЧ"}}),
            "");
  // One mark is for the half-year and one for the initial type. A third would mean that another
  // period or type was marked as well.
  EXPECT_EQ(std::count(inv.begin(), inv.end(), "X"), 2);
  EXPECT_EQ(TOffice::Sheets(Doc + "ADV63.rtf"), 1);

  SCOPED_TRACE("ADV-6-2");
  // The pack without a type stands with the initial packs, as the inventory's file has it.
  const std::string name = "PFR-700-Y-2010-ORG-087-001-012345-DCK-";
  // With the pack number between the two parts, the first row reads
  // PFR-700-Y-2010-ORG-087-001-012345-DCK-00001-DPT-000000-DCK-00000.
  const std::string tail = "-DPT-000000-DCK-00000";
  const std::vector<std::string> adv62 = Lines("ADV62.rtf");
  // The last row adds up the three packs: 1500 + 1500 + 500 = 3500, 1300 + 1300 + 500 = 3100, 400
  // + 400 + 100 = 900 and 300 + 300 + 100 = 700, then 2 + 2 + 1 = 5 persons in 3 packs.
  EXPECT_EQ(
      OfficeRunsMissing(
          adv62, {{"Форма АДВ-6-2"},
                  {"Регистрационный номер в ПФР", "087-001-012345"},
                  QuartersEmpty,
                  {"год:", "Календарного года", "2010"},
                  {"Отчетный период 2010 года: I полугодие", "X", "год:"},
                  {"Сведения об исходных сведениях:"},
                  {"1", "НР", "1500.00", "1300.00", "400.00", "300.00", "2", name + "00001" + tail},
                  {"2", "НР", "1500.00", "1300.00", "400.00", "300.00", "2", name + "00002" + tail},
                  {"3", "НР", "500.00", "500.00", "100.00", "100.00", "1", name + "00003" + tail},
                  {"Итого по страхователю", "3500.00", "3100.00", "900.00", "700.00", "5", "3"},
                  {"ДИРЕКТОР", "СИДОРОВ СИДОР СИДОРОВИЧ"}}),
      "");
  // Only the half-year is marked here; the type shows as a heading over the rows, not as a mark.
  EXPECT_EQ(std::count(adv62.begin(), adv62.end(), "X"), 1);
}

// "Доку&мент" prints after the pack check only: a repeated insurance number stops the print
// whether the user goes on with the check or stops it; a pack without one prints; a debt pack
// is refused with its box.
TEST_F(PacksPrintTest, ThePrintFollowsThePackCheck) {
  TCardItems third = TwoPersons()[0];
  // Relies on ТБН being the first item of the card. The insurance number stays the same, so this
  // card still clashes with the other two.
  third[0] = {"ТБН", "3"};
  // Three cards with one insurance number make three pairs, hence three boxes. The number in
  // brackets is ТБН, which the first two cards share, so one pair reads (1) and (1) and the other
  // two both read (1) and (3).
  const std::vector<TCardItems> thrice = {TwoPersons()[0], TwoPersons()[0], third};
  const std::string pair = "\rОбнаружено совпадение страховых номеров!\r\"112-233-445 95\" \r";
  const std::string names = " ИВАНОВ ИВАН ИВАНОВИЧ\r";
  // Answers and Texts go together, one text for each box answered. Going on through the check
  // brings up all three pairs, while Cancel at the first box ends it there, so 00005 expects a
  // single text.
  const struct {
    const char *Number;
    std::vector<TCardItems> Cards;
    bool Debt;
    std::vector<std::pair<const char *, int>> Answers; // box caption, answer
    std::vector<std::string> Texts;                    // how each box begins
    bool Printed;
  } cases[] = {
      {"00004",
       thrice,
       false,
       {{"Внимание!", mrOK}, {"Внимание!", mrOK}, {"Внимание!", mrOK}},
       {pair + "(1)" + names + "(1)" + names, pair + "(1)" + names + "(3)" + names,
        pair + "(1)" + names + "(3)" + names},
       false},
      {"00005",
       thrice,
       false,
       {{"Внимание!", mrCancel}},
       {pair + "(1)" + names + "(1)" + names},
       false},
      {"00006", TwoPersons(), false, {}, {}, true},
      {"00007",
       TwoPersons(),
       true,
       {{"Сообщение", mrCancel}},
       {"\rДля пачки \"Неоплаченные долги\" не выполняется!\r"},
       false},
  };
  std::map<std::string, std::string> codes;
  // All packs are in the register before the report runs, because the loop inside Run opens them
  // from the register window.
  for (const auto &c : cases)
    codes[c.Number] = Pack(c.Number, "СЗВ-6-1", "исходные", c.Cards, c.Debt);
  std::map<std::string, std::vector<std::string>> boxes;
  Run([&](pfrlegacy::TFormKard &Kard) {
    for (const auto &c : cases)
      Work(Kard, codes[c.Number], [&](QDialog *s) {
        // The answers are queued in the order the boxes appear, before the click that starts the
        // check. The three boxes of 00004 share one caption, so only their order tells them apart.
        for (const auto &[caption, answer] : c.Answers)
          User().In(caption).Then([&boxes, &c, answer](QDialog *d) {
            // The text is taken before done closes the box with the scripted answer.
            boxes[c.Number].push_back(BoxText(d));
            d->done(answer);
          });
        ClickButton(s, "BButtonRTF");
      });
  });
  EXPECT_EQ(User().Pending(), 0u);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Number);
    // Stops before the loop below could index past the boxes that were seen. For 00006 the lookup
    // creates an empty list, which matches its empty Texts.
    ASSERT_EQ(boxes[c.Number].size(), c.Texts.size());
    // rfind with position 0 can match only at the start, so this tests how the box begins and
    // leaves the rest of its text open.
    for (size_t i = 0; i < c.Texts.size(); ++i)
      EXPECT_EQ(boxes[c.Number][i].rfind(c.Texts[i], 0), 0u) << boxes[c.Number][i];
    const std::string file = Doc + std::string(c.Number).substr(1) + "SZV6.rtf";
    // A refused or stopped print must leave no file and open none; a finished one must do both.
    EXPECT_EQ(OsFileExists(file), c.Printed);
    EXPECT_EQ(Opener.WasOpened(file), c.Printed);
  }
}

} // namespace
