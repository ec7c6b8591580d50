// The calculation window opened through the kit's host of this test program over the real
// organisations catalogue: the sender from the card, the stored card with the register's
// values, a failed card write, the check's title findings, the import from the payroll totals
// stand-in, the zero report and the next period.
#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/IncomeCalc16a/Dialogs.h"
#include "forms/fns/IncomeCalc16a/Edition.h"
#include "forms/fns/IncomeCalc16a/FormD060.h"
#include "forms/fns/common/tests/SenderClosedFields.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/WindowDump.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <tuple>

namespace incomecalc16a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormD060";

class IncomeCalcWindowTest : public TKitFixture {
protected:
  IncomeCalcWindowTest() {
    OsFolderCreate(Data + "NDFL6/");
    OsFolderCreate(Doc);
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20160720"); });
    HostGlobalsSet(TestHost().Globals(), Doc);
  }
  ~IncomeCalcWindowTest() override { StampSourcesFix({}, {}); }

  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  static TDocValues NewValues(const std::string &Ref) {
    return {"6-НДФЛ за полугодие", Ref, "2016", "31", "0", "20160720", "7"};
  }
  // An organisation whose representative, a person, signs and names the file.
  std::string Organisation() {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ЮН", "ООО \"Ромашка & Сын\""},
                        {"ИНН", "7701234560"},
                        {"ФНС", "7702"},
                        {"ОКТМО", "45382000"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Сидоров"},
                        {"ДИ", "Сидор"},
                        {"ДО", "Сидорович"},
                        {"ПТ", "1"},
                        {"ПФ", "Агентов"},
                        {"ПИ", "Агент"},
                        {"ПО", "Агентович"},
                        {"ПМ", "Доверенность № 5"},
                        {"ПЮ", "ООО Агент"},
                        {"ПЪ", "1"},
                        {"ПИНН", "500100732259"},
                        {"ПКПП", "500101001"}});
    return ref;
  }
  // An organisation signed by its head.
  std::string Headed() {
    const std::string ref = CardAdd("Лютик");
    CardFieldsSet(ref, {{"ЮН", "ООО Лютик"},
                        {"ИНН", "7701234560"},
                        {"ФНС", "7702"},
                        {"ОКТМО", "45382000"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Сидоров"},
                        {"ДИ", "Сидор"},
                        {"ДО", "Сидорович"}});
    return ref;
  }
  static TFormD060 &Calc(QDialog *f) { return *static_cast<TFormD060 *>(f); }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  static std::string Combo(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QComboBox *>(ChildNamed(f, Name))->currentText());
  }
  static std::string BoxText(QDialog *d) {
    return StrCharReplace(LabelText(d, "Label1"), '\n', '\r');
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // A box answered and its text kept.
  TScriptedUser::TStep Note(std::vector<std::string> &Texts, int Answer) {
    return [&Texts, Answer](QDialog *d) {
      Texts.push_back(BoxText(d));
      d->done(Answer);
    };
  }

  const std::string Doc = Data + "NDFL6/D1/";
};

TEST_F(IncomeCalcWindowTest, NewCalculationFilledSavedAndReopened) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  values[dvStatus] = "2";
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  std::string busy;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        busy = Counter(ref, "З");
        seen["modified"] = Calc(f).Modified ? "1" : "";
        seen["caption"] = QtToCp(f->windowTitle());
        seen["memo"] = QtToCp(Calc(f).Sender->MemoForm->toPlainText());
        for (const char *name :
             {"EditFirm", "EditFNSK", "EditFNSA", "EditNameUL", "EditINN", "EditKPP", "EditOKTMO",
              "EditTel", "EditPodpisantName0", "EditAgentDoc", "EditAgentUL", "EditAgentINN",
              "EditAgentKPP", "EditDate", "EditYear", "EditNum", "Edit060"})
          seen[name] = Text(f, name);
        for (const char *name : {"ComboBoxType", "ComboBoxPodpisant", "ComboBoxAgentType",
                                 "ComboBoxPeriod", "ComboBoxKodPlace"})
          seen[name] = Combo(f, name);
        seen["AgentKPP enabled"] =
            ChildNamed(f, "EditAgentKPP")->property("readOnly").toBool() ? "" : "1";
        seen["NameUL enabled"] =
            ChildNamed(f, "EditNameUL")->property("readOnly").toBool() ? "" : "1";
        TFormD060 &c = Calc(f);
        c.Section1Put({{"13", "100000.00", "0.00", "1400.00", "12818", "0", "0"}}, false);
        c.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
        TextSet(c.Edit060, "5");
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание!")
      .Then(Note(boxes, mrOK)); // the correction notice
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(busy, "1");
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(seen["modified"], "1");
  EXPECT_EQ(seen["caption"], "Расчет: 6-НДФЛ за полугодие");
  // The memo shows the register's period when the window opens.
  EXPECT_EQ(seen["memo"], "31 - полугодие");
  EXPECT_EQ(seen["EditFirm"], "Ромашка");
  EXPECT_EQ(seen["EditFNSK"] + "|" + seen["EditFNSA"], "7702|7702");
  EXPECT_EQ(seen["EditNameUL"], "ООО \"Ромашка & Сын\"");
  EXPECT_EQ(seen["EditINN"] + "|" + seen["EditKPP"], "7701234560|770101001");
  EXPECT_EQ(seen["EditOKTMO"] + "|" + seen["EditTel"], "45382000|495-1234567");
  // The representative is a person: his names sign, no organisation name, no KPP.
  EXPECT_EQ(seen["ComboBoxPodpisant"], "2 - Представитель налогоплательщика");
  EXPECT_EQ(seen["ComboBoxAgentType"], "2 - Физическое лицо");
  EXPECT_EQ(seen["EditPodpisantName0"], "Агентов");
  EXPECT_EQ(seen["EditAgentDoc"], "Доверенность № 5");
  EXPECT_EQ(seen["EditAgentUL"], "");
  EXPECT_EQ(seen["EditAgentINN"] + "|" + seen["EditAgentKPP"], "500100732259|500101001");
  EXPECT_EQ(seen["AgentKPP enabled"], "");
  EXPECT_EQ(seen["NameUL enabled"], "1");
  EXPECT_EQ(seen["EditDate"] + "|" + seen["EditYear"] + "|" + seen["EditNum"], "20.07.2016|2016|2");
  EXPECT_EQ(seen["ComboBoxPeriod"], "31 - полугодие");
  EXPECT_EQ(seen["ComboBoxKodPlace"], "212 - По месту учета российской организации");
  EXPECT_EQ(seen["Edit060"], "0");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = "
                      "\"2\".\r");
  // The correction number back in the status slot, the number as it came.
  EXPECT_EQ(values[dvStatus], "2");
  EXPECT_EQ(values[dvNumber], "7");
  EXPECT_EQ(values[dvPeriod], "31");
  EXPECT_EQ(values[dvDate], "20160720");
  auto card = MainCard();
  EXPECT_EQ(card["Д_Н"], "2");
  EXPECT_EQ(card["Д_П"], "31");
  EXPECT_EQ(card["Д_Д"], "20160720");
  EXPECT_EQ(card["Ф_Тип"], "1");
  EXPECT_EQ(card["Ф_П"], "2");
  EXPECT_EQ(card["Ф_Птип"], "2");
  EXPECT_EQ(card["Ф_ПЪ"], "1");
  EXPECT_EQ(card["Д_М"], "212");
  EXPECT_EQ(card["R1_%"], "13");
  EXPECT_EQ(card["R1_a"], "12818");
  EXPECT_EQ(card["R1_060"], "5");
  EXPECT_EQ(card["R2_1"], "20160131");
  EXPECT_EQ(card.count("Ф_О"), 0u); // an empty value is not stored
  // A new card holds its sender and title keys in the order they are written: the
  // intermediate tax office first, the date after the representative's KPP.
  {
    const std::vector<std::string> written = {
        "Ф_ФНСа",  "Ф_ФНСк", "Ф_Тип",  "Ф_ЮН", "Ф_Ф",  "Ф_И",  "Ф_О",  "Ф_ИНН", "Ф_КПП",
        "Ф_ОКТМО", "Ф_Тел",  "Ф_П",    "Ф_ПФ", "Ф_ПИ", "Ф_ПО", "Ф_ПМ", "Ф_ПН",  "Ф_Птип",
        "Ф_ПЪ",    "Ф_ПИНН", "Ф_ПКПП", "Д_Д",  "Д_П",  "Д_Г",  "Д_Н",  "Д_М"};
    std::vector<std::string> held, expected;
    TLxBUse base;
    base.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(base.RecordRead("К", "Основные", false, [&](TLxBase &r) {
      for (const TLxBInfoList &item : r.Items())
        if (std::find(written.begin(), written.end(), item.Name) != written.end())
          held.push_back(item.Name);
    }));
    for (const std::string &k : written)
      if (card.count(k))
        expected.push_back(k);
    EXPECT_EQ(held, expected);
  }

  // Reopened with another correction number from the register: the stored values, the
  // register's number winning, nothing modified until it differs.
  values[dvStatus] = "0";
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &c = Calc(f);
    seen["again"] = Text(f, "EditNum") + "|" + Text(f, "Edit060") + "|" + StrOfInt(c.R1->Count()) +
                    "|" + StrOfInt(c.R2->Count()) + "|" + c.R1->Value(0, "R1_a");
    seen["modified again"] = c.Modified ? "1" : "";
    ClickButton(f, "BitBtnCancel");
  });
  // The register's correction number differs from the stored one: the question comes.
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["again"], "0|5|1|1|12818");
  EXPECT_EQ(seen["modified again"], "1");
}

TEST_F(IncomeCalcWindowTest, FailedCardWriteKeepsTheWindowAndARetrySaves) {
  const std::string ref = Headed();
  TDocValues values = NewValues(ref);
  const std::string main = Doc + "Main.LXB";
  std::vector<std::string> retries;
  bool open = false;
  std::string kept;
  const auto giveUp = [&retries](QDialog *d) {
    retries.push_back(BoxText(d));
    d->done(mrCancel);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"}}, false);
        TextSet(c.Edit060, "1");
        TLxBase holder;
        holder.FileNameSet(main);
        ASSERT_TRUE(holder.BaseOpen());
        ClickButton(f, "BitBtnOK");
        open = f->isVisible();
        kept = Text(f, "Edit060") + "|" + StrOfInt(c.R1->Count()) + "|" +
               (c.Modified ? "modified" : "");
        holder.BaseClose();
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание!")
      .Answer(mrCancel) // an empty Section 2 kept, first try
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("Внимание!") // the failed write told
      .Then(giveUp)
      .In("Внимание!")
      .Answer(mrCancel); // an empty Section 2 kept, second try
  EXPECT_TRUE(Execute(values));
  EXPECT_TRUE(open);
  EXPECT_EQ(kept, "1|1|modified");
  ASSERT_EQ(retries.size(), 3u);
  EXPECT_NE(retries[2].find("Ошибка записи файла:\r" + main), std::string::npos) << retries[2];
  EXPECT_NE(retries[0].find("Main.LXB"), std::string::npos) << retries[0];
  EXPECT_EQ(MainCard()["R1_060"], "1");
  EXPECT_EQ(Counter(ref, "З"), "");
}

// The title findings of the check, one window run a case: the year, period and date, and the
// correction number.
TEST_F(IncomeCalcWindowTest, TitleFindings) {
  const std::string ref = Headed();
  struct TCase {
    std::string Year, Period, Date, Correction;
    std::vector<std::string> Boxes; // the texts shown, in order
    bool Passes;
  };
  const std::string late =
      "\r\"Отчетный год\" указан \"2017\" и\r\"Налоговый период\" указан \"34\"!\r\rНачиная с "
      "отчетности за\rналоговый период 2017 года\r(иными словами за 4 квартал 2017 года),\rНО "
      "НЕ РАНЕЕ 25 марта 2018 года,\rприменяется НОВАЯ форма отчетности!\r\rПриказ ФНС "
      "России\rот 17.01.2018 №ММВ-7-11/18@.\r\r\"Дата формирования документа\" = \"";
  const std::vector<TCase> cases = {
      {"2015",
       "21",
       "20.04.2016",
       "0",
       {"\r\"Отчетный год\" не может быть меньше \"2016\"!\r\rДанная форма применяется,\r"
        "начиная с отчетности за 2016 год.\r"},
       false},
      {"2018",
       "21",
       "20.04.2018",
       "0",
       {"\r\"Отчетный год\" не может быть больше \"2017\"!\r\rНачиная с отчетности за 2017 "
        "год\rприменяется НОВАЯ форма отчетности!\r\rПриказ ФНС России\rот 17.01.2018 "
        "№ММВ-7-11/18@.\r"},
       false},
      {"2017",
       "34",
       "25.03.2018",
       "0",
       {late + "25.03.2018\",\r\rВОЗМОЖНО отчетность БУДЕТ ПРИНЯТА\rи по данной форме.\r"},
       true},
      {"2017",
       "34",
       "26.03.2018",
       "0",
       {late + "26.03.2018\",\r\rВОЗМОЖНО отчетность НЕ БУДЕТ ПРИНЯТА!\r"},
       true},
      {"2016",
       "21",
       "20.04.2016",
       "1",
       {"\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = \"1\".\r"},
       true},
      {"2016",
       "21",
       "20.04.2016",
       "1000",
       {"\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r"},
       false},
      {"2016", "", "20.04.2016", "0", {"\rНе указан \"Налоговый период\"!\r"}, false},
  };
  for (const TCase &c : cases) {
    TDocValues values = NewValues(ref);
    std::vector<std::string> boxes;
    bool passed = false;
    std::string page;
    User().In(Window).Then([&](QDialog *f) {
      TFormD060 &w = Calc(f);
      w.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"}}, false);
      w.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
      TextSet(ChildNamed(f, "EditYear"), c.Year);
      w.Sender->CodeSet("ComboBoxPeriod", c.Period);
      TextSet(ChildNamed(f, "EditDate"), c.Date);
      TextSet(ChildNamed(f, "EditNum"), c.Correction);
      for (size_t k = 0; k < c.Boxes.size(); ++k)
        User().Then(Note(boxes, mrCancel)); // "Оставить так" where it is a warning
      passed = w.CalcCheck();
      page = QtToCp(w.PageControl1->currentWidget()->objectName());
      w.Modified = false;
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(boxes, c.Boxes) << c.Year << " " << c.Period << " " << c.Date << " " << c.Correction;
    EXPECT_EQ(passed, c.Passes) << c.Year << " " << c.Period << " " << c.Correction;
    if (!c.Passes) {
      EXPECT_EQ(page, "TabSheetForm");
    }
  }
}

// The 2016 calculation's check trims every sender and title field of the taxpayer's and the
// signer's kind, also those it skips after a finding, and the trimming marks nothing changed;
// the closed fields of the other kinds (a person's surname for an organisation, the
// representative's document for a taxpayer signing himself) are never tested and stay as typed.
TEST_F(IncomeCalcWindowTest, CheckTrimsTheFieldsItSkips) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> boxes;
  std::string seen;
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &w = Calc(f);
    TextSet(ChildNamed(f, "EditFNSK"), "");
    for (const char *name : {"EditNameUL", "EditPodpisantName0", "EditYear"})
      TextSet(ChildNamed(f, name), "  " + Text(f, name) + " ");
    TextSet(ChildNamed(f, "EditName0"), " Петров ");
    TextSet(ChildNamed(f, "EditAgentDoc"), " Доверенность ");
    w.Modified = false;
    User().Then(Note(boxes, mrOK));
    const bool passed = w.CalcCheck();
    seen = std::string(passed ? "passed" : "stopped") + "|" + Text(f, "EditNameUL") + "|" +
           Text(f, "EditPodpisantName0") + "|" + Text(f, "EditYear") + "|" + Text(f, "EditName0") +
           "|" + Text(f, "EditAgentDoc") + "|" + (w.Modified ? "modified" : "");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r"});
  EXPECT_EQ(seen, "stopped|ООО Лютик|Сидоров|2016| Петров | Доверенность |");
}

// A natural person signing himself needs no signer names; his place code is one of a person's,
// and an organisation's code is a warning he may keep.
TEST_F(IncomeCalcWindowTest, PersonSigningHimselfPassesTheCheck) {
  const std::string person = CardAdd("", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(
      person,
      {{"ИНН", "500100732259"}, {"ФНС", "5003"}, {"ОКТМО", "46000000"}, {"ОТ", "495-7654321"}});
  struct TCase {
    std::string Place;
    std::vector<std::string> Boxes;
  };
  const std::vector<TCase> cases = {
      {"120", {}},
      {"212",
       {"\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\", \"125\", \"126\" или "
        "\"320\"!\r"}},
  };
  for (const TCase &c : cases) {
    TDocValues values = NewValues(person);
    std::vector<std::string> boxes;
    std::string seen;
    User().In(Window).Then([&](QDialog *f) {
      TFormD060 &w = Calc(f);
      w.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"}}, false);
      w.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
      w.Sender->CodeSet("ComboBoxKodPlace", c.Place);
      for (size_t k = 0; k < c.Boxes.size(); ++k)
        User().Then(Note(boxes, mrCancel)); // "Оставить так"
      const bool passed = w.CalcCheck();
      seen = Combo(f, "ComboBoxType") + "|" + Combo(f, "ComboBoxPodpisant") + "|" +
             Text(f, "EditPodpisantName0") + "|" + (passed ? "passed" : "stopped");
      w.Modified = false;
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(seen, "2 - Физическое лицо|1 - Налогоплательщик||passed") << c.Place;
    EXPECT_EQ(boxes, c.Boxes) << c.Place;
  }
}

// The sections' findings as the check shows them: an empty Section 1 stops it on its tab; a
// block's tax within the allowed difference is a warning the user keeps under its block number;
// an empty Section 2 may be kept; a Section 2 line's dates stop it with that line selected.
TEST_F(IncomeCalcWindowTest, SectionFindings) {
  const std::string ref = Headed();
  const std::string within =
      "\rРаздел 1. Строка 2:\r\r\"Сумма исчисленного налога\"=297\rотличается "
      "от расчетной\r(1000.00-0.00)*30%=300!\rРазница (расчетная - "
      "исчисленная) = 3.\r\rДопустимое расхождение (стр.060 * 1 руб.) = "
      "3\rне превышено.\r";
  const std::string empty2 =
      "\r\"Раздел 2\" не заполнен!\r\rПо приказу ФНС России\rот 14.10.2015 №ММВ-7-11/450@\r"
      "\"Раздел 2\" является обязательным.\r\rНо письмом ФНС России\rот 25.04.2016 "
      "№11-2-06/0333@\rпереведен в НЕОБЯЗАТЕЛЬНЫЕ!\r";
  const std::string dates2 =
      "\rРаздел 2. Строка 2:\r\rЕсли \"Дата удержания налога\" НЕ указана,\rто и \"Срок "
      "перечисления налога\"\rНЕ УКАЗЫВАЕТСЯ!\r\r\"Дата удержания налога\" = \"\"\r\"Срок "
      "перечисления налога\" = \"01.03.2016\"\r";
  struct TCase {
    std::vector<TRateBlock> R1;
    std::vector<TDateLine> R2;
    std::vector<std::string> Boxes; // caption and text of each box, in order
    std::string Seen;               // outcome, tab shown, line selected
  };
  const TRateBlock b13 = {"13", "1000.00", "0.00", "0.00", "130", "0", "0"};
  const TRateBlock b30 = {"30", "1000.00", "0.00", "0.00", "297", "0", "0"};
  const TDateLine l1 = {"20160131", "20160131", "20160201", "1000.00", "130", ""};
  const TDateLine l2 = {"20160229", "", "20160301", "1000.00", "297", ""};
  const std::vector<TCase> cases = {
      {{},
       {l1},
       {"Внимание!|\r\"Раздел 1\" не заполнен!\r\rЗаполните Раздел 1.\r"},
       "stopped|TabSheetR1|-1"},
      {{b13, b30}, {}, {"Внимание|" + within, "Внимание!|" + empty2}, "passed"},
      {{b13}, {l1, l2}, {"Внимание|" + dates2}, "stopped|TabSheetR2|1"},
  };
  for (const TCase &c : cases) {
    TDocValues values = NewValues(ref);
    std::vector<std::string> boxes;
    std::string seen;
    User().In(Window).Then([&](QDialog *f) {
      TFormD060 &w = Calc(f);
      w.Section1Put(c.R1, false);
      w.Section2Put(c.R2, false);
      TextSet(w.Edit060, "3");
      // The last box is answered "Вернуться" when the check stops, "Оставить так" otherwise.
      for (size_t k = 0; k < c.Boxes.size(); ++k)
        User().Then([&boxes, answer = k + 1 == c.Boxes.size() && c.Seen != "passed"
                                          ? mrOK
                                          : mrCancel](QDialog *d) {
          boxes.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
          d->done(answer);
        });
      const bool passed = w.CalcCheck();
      seen = passed ? "passed" : "stopped";
      if (!passed) {
        TLxColLi *list =
            w.PageControl1->currentWidget()->objectName() == QStringLiteral("TabSheetR1")
                ? w.MasterR1->ColLi
                : w.MasterR2->ColLi;
        seen += "|" + QtToCp(w.PageControl1->currentWidget()->objectName()) + "|" +
                StrOfInt(list->RowSelected());
      }
      w.Modified = false;
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(boxes, c.Boxes) << c.Seen;
    EXPECT_EQ(seen, c.Seen);
  }
}

TEST_F(IncomeCalcWindowTest, ZeroReportAndNextPeriod) {
  const std::string ref = Headed();
  TDocValues values = NewValues(ref);
  std::vector<std::string> boxes;
  std::vector<std::string> lines;
  std::string after;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        TextSet(c.Edit070, "12");
        ClickButton(f, "BitBtnZero");
        for (const TDateLine &l : c.Section2())
          lines.push_back(l.D100 + "/" + l.D110 + "/" + l.D120 + " " + l.Sum + " " + l.Tax);
        const std::vector<TRateBlock> r1 = c.Section1();
        lines.push_back(StrOfInt(int(r1.size())) + " " + r1[0].Rate + " " + r1[0].A + " " +
                        r1[0].TaxA + " " + Text(f, "Edit070"));
        // From the half year to nine months, the correction number back to 0.
        TextSet(ChildNamed(f, "EditNum"), "3");
        ClickButton(f, "BitBtnPeriod");
        after = Combo(f, "ComboBoxPeriod") + "|" + Text(f, "EditYear") + "|" + Text(f, "EditNum") +
                "|" + StrOfInt(c.R2->Count());
        // From the year's end of 2016 to the first quarter of 2017.
        c.Sender->CodeSet("ComboBoxPeriod", "34");
        ClickButton(f, "BitBtnPeriod");
        after += "|" + Combo(f, "ComboBoxPeriod") + "|" + Text(f, "EditYear");
        // No period follows a reorganisation period, nor any period of a year before 2016.
        c.Sender->CodeSet("ComboBoxPeriod", "53");
        ClickButton(f, "BitBtnPeriod");
        c.Sender->CodeSet("ComboBoxPeriod", "21");
        TextSet(ChildNamed(f, "EditYear"), "");
        ClickButton(f, "BitBtnPeriod");
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK) // "Заполнить"
      .In("Сообщение")
      .Answer(mrOK) // Section 2 with zero lines
      .In("Внимание!")
      .Then(Note(boxes, mrOK)) // "Установить"
      .In("Сообщение")
      .Then(Note(boxes, mrOK)) // Section 2 left as it is
      .In("Внимание!")
      .Then(Note(boxes, mrOK))
      .In("Сообщение")
      .Then(Note(boxes, mrOK))
      .In("Сообщение")
      .Then(Note(boxes, mrOK)) // no next of 53
      .In("Сообщение")
      .Then(Note(boxes, mrOK)); // no next without a year
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "20160430/20160430/20160430 0.00 0", "20160531/20160531/20160531 0.00 0",
                       "20160630/20160630/20160630 0.00 0", "1 13 0.00 0 0"}));
  EXPECT_EQ(after, "33 - девять месяцев|2016|0|3|21 - 1 квартал|2017");
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[0], "\rУстановленный период: (31) \"полугодие-2016\"\rСледующий возможный: "
                      "(33) \"девять месяцев-2016\"\rУстановить следующий период?\r");
  EXPECT_EQ(boxes[1], "\rРаздел 2 оставлен без изменений!\r");
  EXPECT_EQ(boxes[4], "\rДля периода (53) \"9 месяцев при реорганизации (ликвидации) "
                      "организации-2017\" нет следующего!\r");
  EXPECT_EQ(boxes[5], "\rДля периода (21) \"1 квартал-\" нет следующего!\r");
}

// The zero report marks the calculation changed only where it rewrites lines 060 to 090 with
// other texts: its sections alone do not, and "Отменить" leaves everything as it was. Its log
// frames the command whatever the answer.
TEST_F(IncomeCalcWindowTest, ZeroReportMarksChangedOnlyThroughItsLines) {
  const std::string ref = Headed();
  TestHost().LogDefine();
  TestHost().LogEnable();
  struct TCase {
    std::string L070;
    int Answer; // of "Заполнить Разделы 1 и 2 ..."
    std::string Seen;
  };
  const std::vector<TCase> cases = {
      {"0", mrOK, "|1 13|3|0"},
      {"12", mrOK, "modified|1 13|3|0"},
      {"12", mrCancel, "|1 30|0|12"},
  };
  for (const TCase &c : cases) {
    TDocValues values = NewValues(ref);
    std::string seen;
    User()
        .In(Window)
        .Then([&](QDialog *f) {
          TFormD060 &w = Calc(f);
          w.LoadingBegin();
          TextSet(w.Edit070, c.L070);
          w.LoadingEnd();
          w.Section1Put({{"30", "5.00", "0.00", "0.00", "2", "0", "0"}}, false);
          w.Modified = false;
          ClickButton(f, "BitBtnZero");
          seen = std::string(w.Modified ? "modified" : "") + "|" + StrOfInt(w.R1->Count()) + " " +
                 w.R1->Value(0, "R1_%") + "|" + StrOfInt(w.R2->Count()) + "|" + Text(f, "Edit070");
          w.Modified = false;
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(c.Answer);
    if (c.Answer == mrOK)
      User().In("Сообщение").Answer(mrOK); // Section 2 with its zero lines
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(seen, c.Seen) << c.L070 << " " << c.Answer;
  }
  TestHost().LogDisable();
  const std::string log = LogText();
  size_t at = 0;
  for (int k = 0; k < 3; ++k)
    for (const char *line : {"(0) Режим \"Нулевой\"...", "(0) Режим \"Нулевой\" завершен"}) {
      at = log.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << " " << k << "\n" << log;
      ++at;
    }
}

// The import against the payroll totals stand-in laid into the payroll product's folder: the
// period's last month, the OKTMO and KPP chosen or the common figures, rate 13 lines summed
// into the first; a special database from "_ChDir_._OK" reaches the module only as its data
// folder, while a module planted below it is never loaded.
TEST_F(IncomeCalcWindowTest, ImportFromThePayrollTotalsModule) {
  const std::string ref = Headed();
  CardFieldsSet(ref, {{"КПП", "770101001"}});
  TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(root.PayrollModulesLay());
  const std::vector<std::vector<std::string>> figures = {
      {"6ЗАГ", "3", "45382000", "770101001", "1", "1", "1", "1"},
      {"6СТ", "13", "1", "0", "0", "1", "0", "0"},
      {"6ЗАГ", "6", "45382000", "770101001", "3", "390", "0", "0"},
      {"6СТ", "13", "1000", "0", "100", "117", "0", "0"},
      {"6СТ", "30", "500.5", "0", "0", "150", "0", "0"},
      {"6СТ", "13.0", "2000", "0", "0", "260", "0", "0"},
      {"6ДАТ", "20160131", "20160131", "20160201", "1000", "130", "зарплата"},
      {"6ЗАГ", "6", "45382000", "770101001", "9", "9", "9", "9"},
      {"6СТ", "9", "9", "9", "9", "9", "9", "9"},
      {"6ЗАГ", "6", "", "", "2", "7", "0", "0"},
      {"6СТ", "13", "10", "0", "0", "1", "0", "0"}};
  ASSERT_TRUE(root.PayTotalsDataMake("2016", figures));
  // A special database with figures of its own and a module planted below it.
  const std::string special = Tmp / "Special/";
  TProductsRoot other(special, {"2016"}, {"Mirvan"});
  ASSERT_TRUE(other.PayTotalsDataMake("2016", {{"6ЗАГ", "6", "", "", "4", "0", "0", "0"},
                                               {"6СТ", "30", "7", "0", "0", "2", "0", "0"}}));
  FileBytesWrite(special + "Mirvan/PayTotals16a.so", "not a module");
  ASSERT_TRUE(ChDirMake(App + "_ChDir_._OK", {"LxBase=" + special, "lxbase=/ignored/"}));
  TestHost().LogDefine();
  TestHost().LogEnable();

  TDocValues values = NewValues(ref);
  std::vector<std::string> asked, shown;
  std::map<std::string, std::string> seen;
  const auto blocks = [](TFormD060 &c) {
    std::string text;
    for (const TRateBlock &b : c.Section1())
      text += b.Rate + " " + b.A + " " + b.V + " " + b.TaxA + ";";
    return text;
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        seen["bar"] = c.PanelBD->isVisible() ? "shown" : "";
        for (int k = 0; k < c.ComboBoxBD->count(); ++k)
          seen["bar"] += "|" + QtToCp(c.ComboBoxBD->itemText(k));
        ClickButton(f, "BitBtnImport");
        seen["first"] = blocks(c) + " " + Text(f, "Edit060") + " " + Text(f, "Edit070");
        const std::vector<TDateLine> l = c.Section2();
        seen["lines"] =
            StrOfInt(int(l.size())) + " " + l[0].Sum + " " + l[0].Tax + " " + l[0].Comment;
        // The import's comment is what the list shows in its last column.
        c.MasterR2->ColLi->CellTextGet(6, 0, seen["comment shown"], "");
        ClickButton(f, "BitBtnImport");
        seen["common"] = blocks(c) + " " + Text(f, "Edit060");
        c.ComboBoxBD->setCurrentIndex(1);
        ClickButton(f, "BitBtnImport");
        seen["special"] = blocks(c) + " " + Text(f, "Edit060");
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      // The first import: the window's OKTMO and KPP.
      .In("Внимание!")
      .Then(Note(asked, mrOK))
      .In("Внимание")
      .Then(Note(asked, mrOK))
      .In("Внимание")
      .Then(Note(asked, mrOK))
      .In("Внимание!")
      .Answer(mrOK) // Section 1 emptied first
      .In("Внимание!")
      .Answer(mrOK) // Section 2 emptied first
      .In("Внимание!")
      .Answer(mrOK) // the notice
      // The second: the common figures, added.
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrOK)
      // The third, from the special database: its common figures, Section 1 emptied.
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание!")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrOK);
  EXPECT_FALSE(Execute(values));
  TestHost().LogDisable();
  EXPECT_EQ(seen["bar"], "shown|---=== НЕ ИЗМЕНЯТЬ ===---|" + special);
  EXPECT_EQ(seen["first"], "13 3000.00 100.00 377;30 500.50 0.00 150; 3 390");
  EXPECT_EQ(seen["lines"], "1 1000.00 130 зарплата");
  EXPECT_EQ(seen["comment shown"], "зарплата");
  EXPECT_EQ(seen["common"], "13 3000.00 100.00 377;30 500.50 0.00 150;13 10.00 0.00 1; 2");
  EXPECT_EQ(seen["special"], "30 7.00 0.00 2; 4");
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], "\rCведений из пакета программ \"МИРВАН\" подготовлены.\r\rВыполнить "
                      "Импорт?\r");
  EXPECT_EQ(asked[1], "\rУчитывать ОКТМО=\"45382000\" или нет\r(использовать общие по всем "
                      "ОКТМО сведения)?\r");
  EXPECT_EQ(asked[2], "\rУчитывать КПП=\"770101001\" или нет\r(использовать общие по всем КПП "
                      "сведения)?\r");
  const std::string log = LogText();
  EXPECT_NE(log.find(" БД=\"" + special + "\""), std::string::npos) << log;
  EXPECT_NE(log.find("Модуль: " + root.Product("Mirvan") + "PayTotals16a"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("Модуль: " + special), std::string::npos) << log;
  // What the module was given: the period's last month, the year, and the folders, the
  // special database's among them.
  for (const std::string &line : {std::string("PayTotals16a: (10) MonthSet(0)=6"),
                                  std::string("PayTotals16a: (10) YearSet(0)=2016"),
                                  "PayTotals16a: (10) PathBDSet(0)=" + System + "../",
                                  "PayTotals16a: (10) PathBDSet(0)=" + special,
                                  "PayTotals16a: (10) PathLxBaseSet(0)=" + App + "../"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

// The module's answers are outside input: a failed calculation or fetch, a size below 0 or
// beyond the bound, a length beyond the buffer: the import is not done and the window keeps
// what it had.
TEST_F(IncomeCalcWindowTest, ImportOfFaultyAnswersIsNotDone) {
  const std::string ref = Headed();
  TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.PayrollModulesLay());
  const std::vector<std::vector<std::string>> faults = {
      {"6СБОЙ", "Calculate"},          {"6СБОЙ", "Get"},
      {"6СБОЙ", "Size", "-1"},         {"6СБОЙ", "Size", "0"},
      {"6СБОЙ", "Size", "2000000000"}, {"6СБОЙ", "Length", "100000"}};
  for (const std::vector<std::string> &fault : faults) {
    ASSERT_TRUE(root.PayTotalsDataMake("2016", {{"6ЗАГ", "6", "", "", "1", "1", "0", "0"},
                                                {"6СТ", "13", "1", "0", "0", "1", "0", "0"},
                                                fault}));
    TDocValues values = NewValues(ref);
    std::vector<std::string> boxes;
    std::string kept;
    User()
        .In(Window)
        .Then([&](QDialog *f) {
          TFormD060 &c = Calc(f);
          c.Section1Put({{"30", "5.00", "0.00", "0.00", "2", "0", "0"}}, false);
          ClickButton(f, "BitBtnImport");
          kept = StrOfInt(c.R1->Count()) + " " + c.R1->Value(0, "R1_%") + " " + Text(f, "Edit060");
          c.Modified = false;
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Then(Note(boxes, mrCancel));
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(boxes, std::vector<std::string>{"\rИмпорт НЕ выполнен!\r"}) << fault[1];
    EXPECT_EQ(kept, "1 30 0") << fault[1];
  }
  // Without a fault the same data is imported.
  ASSERT_TRUE(root.PayTotalsDataMake("2016", {{"6ЗАГ", "6", "", "", "1", "1", "0", "0"},
                                              {"6СТ", "13", "1", "0", "0", "1", "0", "0"}}));
  TDocValues values = NewValues(ref);
  std::string imported;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "BitBtnImport");
        imported = StrOfInt(Calc(f).R1->Count()) + " " + Text(f, "Edit060");
        Calc(f).Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание") // the common figures, not those of the OKTMO
      .Answer(mrCancel)
      .In("Внимание") // nor those of the KPP
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание!")
      .Answer(mrOK)
      .In("Внимание!")
      .Answer(mrOK);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(imported, "1 1");
}

// An OKTMO the module holds no figures for: the question offers going back to the start of the
// dialogue, which asks again from its first question, or giving up; either way the window keeps
// what it had.
TEST_F(IncomeCalcWindowTest, ImportOfAnUnknownOktmoAsksAgainOrGivesUp) {
  const std::string ref = Headed();
  TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.PayrollModulesLay());
  ASSERT_TRUE(root.PayTotalsDataMake("2016", {{"6ЗАГ", "6", "", "", "1", "1", "0", "0"},
                                              {"6СТ", "13", "1", "0", "0", "1", "0", "0"}}));
  TDocValues values = NewValues(ref);
  std::vector<std::string> boxes;
  std::string kept;
  const auto box = [&boxes](int Answer) {
    return [&boxes, Answer](QDialog *d) {
      boxes.push_back(QtToCp(d->windowTitle()) + "|" +
                      QtToCp(static_cast<QPushButton *>(ChildNamed(d, "OK2Button"))->text()) + "|" +
                      QtToCp(static_cast<QPushButton *>(ChildNamed(d, "Cancel2Button"))->text()) +
                      "|" + BoxText(d));
      d->done(Answer);
    };
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section1Put({{"30", "5.00", "0.00", "0.00", "2", "0", "0"}}, false);
        c.Modified = false;
        ClickButton(f, "BitBtnImport");
        kept = StrOfInt(c.R1->Count()) + " " + c.R1->Value(0, "R1_%") + " " + Text(f, "Edit060") +
               (c.Modified ? " modified" : "");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK) // "Выполнить"
      .In("Внимание")
      .Answer(mrOK) // the OKTMO counts
      .In("Внимание")
      .Answer(mrCancel) // the KPP does not
      .In("Внимание!")
      .Then(box(mrOK)) // "Вернуться"
      .In("Внимание!")
      .Then(box(mrOK)) // asked again from the start
      .In("Внимание")
      .Answer(mrOK)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание!")
      .Then(box(mrCancel)); // "Отменить"
  EXPECT_FALSE(Execute(values));
  const std::string none = "Внимание!|Вернуться|Отменить|НЕТ ИНФОРМАЦИИ\rпо указанным "
                           "ОКТМО=\"45382000\" и КПП=\"\"!\r";
  EXPECT_EQ(boxes,
            (std::vector<std::string>{none,
                                      "Внимание!|Выполнить|Отменить|\rCведений из пакета программ "
                                      "\"МИРВАН\" подготовлены.\r\rВыполнить Импорт?\r",
                                      none}));
  EXPECT_EQ(kept, "1 30 0");
}

// The sender fills from the card: an organisation signed by its head, a natural person signing
// himself, the live check of a person's INN on its label and the status line, and the clear
// button that empties only the name.
TEST_F(IncomeCalcWindowTest, SenderFills) {
  const std::string org = Headed();
  const std::string person = CardAdd("", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(person, {{"ИНН", "500100732259"}});
  std::map<std::string, std::string> seen;
  const auto signer = [](QDialog *f) {
    return Text(f, "EditPodpisantName0") + " " + Text(f, "EditPodpisantName1") + " " +
           Text(f, "EditPodpisantName2") +
           (ChildNamed(f, "EditPodpisantName0")->property("readOnly").toBool() ? " closed"
                                                                               : " open");
  };
  TDocValues values = NewValues(org);
  User().In(Window).Then([&](QDialog *f) {
    seen["org signer"] = signer(f);
    seen["org signer kind"] = Combo(f, "ComboBoxPodpisant");
    seen["agent doc"] =
        ChildNamed(f, "EditAgentDoc")->property("readOnly").toBool() ? "closed" : "open";
    // The representative's kind stands above the representative organisation's name.
    seen["agent rows"] = ChildNamed(f, "LabelAgentType")->mapTo(f, QPoint()).y() <
                                 ChildNamed(f, "LabelAgentUL")->mapTo(f, QPoint()).y()
                             ? "kind first"
                             : "name first";
    ClickButton(f, "BitBtnFirmClear");
    seen["cleared"] = Text(f, "EditFirm") + "|" + Text(f, "EditINN") + "|" + Text(f, "EditNameUL");
    seen["busy cleared"] = Counter(org, "З");
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  values = NewValues(person);
  User().In(Window).Then([&](QDialog *f) {
    seen["person"] =
        Combo(f, "ComboBoxType") + "|" + Text(f, "EditName0") + "|" + Text(f, "EditKPP");
    seen["person signer"] = signer(f);
    const auto status = [f] {
      return QtToCp(f->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"))->currentMessage());
    };
    TextSet(ChildNamed(f, "EditINN"), "5001007322");
    seen["person inn"] = LabelText(f, "LabelINNInfo");
    seen["person inn status"] =
        QtToCp(f->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"))->currentMessage());
    TextSet(ChildNamed(f, "EditINN"), "500100732259");
    seen["person inn ok"] = LabelText(f, "LabelINNInfo") + "|" + status();
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["org signer"], "Сидоров Сидор Сидорович open");
  EXPECT_EQ(seen["org signer kind"], "1 - Налогоплательщик");
  EXPECT_EQ(seen["agent doc"], "closed");
  EXPECT_EQ(seen["cleared"], "|7701234560|ООО Лютик");
  EXPECT_EQ(seen["busy cleared"], "");
  EXPECT_EQ(seen["person"], "2 - Физическое лицо|Иванов|");
  EXPECT_EQ(seen["person signer"], "   closed");
  EXPECT_EQ(seen["person inn"], "Ошибка");
  // The check's text goes to the window's status line as well.
  EXPECT_EQ(seen["person inn status"], INNCheckMessage("5001007322", INN12Check("5001007322")));
  EXPECT_NE(seen["person inn status"], "");
  EXPECT_EQ(seen["agent rows"], "kind first");
  EXPECT_EQ(seen["person inn ok"], "Ошибок нет|Ошибок нет");
}

// Stored rows whose keys have fewer items than others read as empty values; a period the form
// does not carry opens with none chosen.
TEST_F(IncomeCalcWindowTest, StoredRowsAndAnUnknownPeriod) {
  const std::string ref = Headed();
  {
    TLxIni ini;
    ini.FileNameSet(Doc + "Main.LXB");
    ini.CardCode = "Основные";
    ini.OnValuesWrite = [](TLxIni &, TLxBase &Card) {
      for (const char *rate : {"13", "30", "15"})
        Card.ItemAdd("R1_%", rate);
      for (const char *sum : {"100.00", "200.00", "300.00"})
        Card.ItemAdd("R1_A", sum);
      for (const char *p : {"1", "2"})
        Card.ItemAdd("R1_p", p);
      Card.FieldSet("~ПЕРЕРАСЧЕТ!", "1");
    };
    ASSERT_TRUE(ini.BaseControl(true, true, true));
    ASSERT_TRUE(ini.CardSaveCall());
  }
  TDocValues values = NewValues(ref);
  values[dvPeriod] = "22";
  std::string rows, period;
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &c = Calc(f);
    for (const TRateBlock &b : c.Section1())
      rows += b.Rate + "/" + b.A + "/" + b.TaxP + ";";
    period = Combo(f, "ComboBoxPeriod");
    c.Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(rows, "13/100.00/1;30/200.00/2;15/300.00/;");
  EXPECT_EQ(period, "");
}

// A stored card's recalculation mark is dropped as the card is loaded: the save writes the card
// without it, a cancel leaves the file as it was.
TEST_F(IncomeCalcWindowTest, RecalculationMarkLeavesTheCardWithTheSave) {
  const std::string ref = Headed();
  {
    TLxIni ini;
    ini.FileNameSet(Doc + "Main.LXB");
    ini.CardCode = "Основные";
    ini.OnValuesWrite = [](TLxIni &, TLxBase &Card) { Card.FieldSet("~ПЕРЕРАСЧЕТ!", "1"); };
    ASSERT_TRUE(ini.BaseControl(true, true, true));
    ASSERT_TRUE(ini.CardSaveCall());
  }
  for (const char *button : {"BitBtnCancel", "BitBtnOK"}) {
    TDocValues values = NewValues(ref);
    User().In(Window).Then([button](QDialog *f) {
      TFormD060 &c = Calc(f);
      c.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"}}, false);
      c.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
      c.Modified = false;
      ClickButton(f, button);
    });
    EXPECT_EQ(Execute(values), std::string(button) == "BitBtnOK");
    EXPECT_EQ(MainCard().count("~ПЕРЕРАСЧЕТ!"), std::string(button) == "BitBtnOK" ? 0u : 1u)
        << button;
  }
}

// The section lists of the 2016 calculation: every column takes its weight of the free width
// but never less than its sample; the window fits a 1366x768 screen.
TEST_F(IncomeCalcWindowTest, SectionListsKeepTheirSampleWidths) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> seen;
  QSize least;
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &c = Calc(f);
    const std::tuple<TLxMaster *, int, int, const char *> cases[] = {
        {c.MasterR1.get(), 1, 5, " 000 "},         {c.MasterR1.get(), 2, 15, " 000000.00 "},
        {c.MasterR1.get(), 5, 15, " 000000 "},     {c.MasterR1.get(), 7, 15, " 000000 "},
        {c.MasterR2.get(), 1, 10, " 00.00.0000 "}, {c.MasterR2.get(), 3, 10, " 00.00.0000 "},
        {c.MasterR2.get(), 4, 15, " 000000.00 "},  {c.MasterR2.get(), 5, 15, " 000000 "},
        {c.MasterR2.get(), 6, 40, " 000000 "}};
    for (const auto &[master, col, weight, sample] : cases) {
      const TLxColLiItem *item = master->ColLi->ColumnGet(col);
      seen.push_back(item && item->WidthKind == TLxWidthKind::WeightOverCaption
                         ? StrOfInt(item->Width) + item->Caption
                         : std::string("?"));
    }
    least = f->minimumSizeHint().expandedTo(f->minimumSize());
    c.Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"5 000 ", "15 000000.00 ", "15 000000 ", "15 000000 ",
                                            "10 00.00.0000 ", "10 00.00.0000 ", "15 000000.00 ",
                                            "15 000000 ", "40 000000 "}));
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// Both section lists draw the card picture in the first column of their rows, and their
// Добавить, Исправить and Удалить carry their pictures, as do Разделить and Объединить.
TEST_F(IncomeCalcWindowTest, SectionListsCarryTheirRowAndButtonPictures) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &c = Calc(f);
    for (TLxMaster *m : {c.MasterR1.get(), c.MasterR2.get()})
      seen.push_back(kit::MasterPicturesSeen(*m));
    std::string own;
    for (QPushButton *b : {c.BitBtnSeparate, c.BitBtnMerge})
      own += b->icon().isNull() ? "0" : "1";
    seen.push_back(own);
    c.Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"1111", "1111", "11"}));
}

// The window opens min(screen, 1000) wide and min(screen, 800) high: its long place and period
// lists do not widen it, and each list's drop-down still shows every entry whole.
TEST_F(IncomeCalcWindowTest, WindowOpensAtItsOwnSize) {
  TDocValues values = NewValues(Headed());
  QSize size, screen;
  std::string drops;
  User().In(Window).Then([&](QDialog *f) {
    QCoreApplication::processEvents();
    size = f->size();
    screen = f->screen()->size();
    for (const char *name : {"ComboBoxPeriod", "ComboBoxKodPlace"}) {
      auto *c = static_cast<QComboBox *>(ChildNamed(f, name));
      drops += c->view()->minimumWidth() >= ComboDropWidth(c) ? "1" : "0";
    }
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(size, QSize(std::min(screen.width(), 1000), std::min(screen.height(), 800)));
  EXPECT_EQ(drops, "11");
}

// The 2016 calculation's bottom bar, as the window opens and at each size: each button
// min(100, (bar width - 85) / 6) wide, the next period's 20 more, "Фа&йл" at 8, the next three
// 4 pixels apart, "Сохранить" at bar width - 2w - 12 and "Отменить" at bar width - w - 8.
TEST_F(IncomeCalcWindowTest, BottomButtonsTakeTheirWidthFromTheBar) {
  TDocValues values = NewValues(Headed());
  std::vector<std::pair<std::string, std::string>> seen;
  User().In(Window).Then([&](QDialog *f) {
    for (int width : {0, 1000, 600}) {
      if (width)
        f->resize(width, 700);
      QCoreApplication::processEvents();
      const int bar = f->width();
      const int w = std::min(100, (bar - 85) / 6);
      std::string got, want;
      const std::pair<const char *, std::pair<int, int>> places[] = {
          {"BitBtnFile", {8, w}},
          {"BitBtnImport", {w + 12, w}},
          {"BitBtnZero", {2 * w + 16, w}},
          {"BitBtnPeriod", {3 * w + 20, w + 20}},
          {"BitBtnOK", {bar - 2 * w - 12, w}},
          {"BitBtnCancel", {bar - w - 8, w}}};
      for (const auto &[name, place] : places) {
        const QWidget *b = ChildNamed(f, name);
        got += " " + StrOfInt(b->x()) + "+" + StrOfInt(b->width());
        want += " " + StrOfInt(place.first) + "+" + StrOfInt(place.second);
      }
      seen.push_back({StrOfInt(bar) + got, StrOfInt(bar) + want});
    }
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(seen.size(), 3u);
  for (const auto &[got, want] : seen)
    EXPECT_EQ(got, want);
}

// The date checks of the line editor.
TEST_F(IncomeCalcWindowTest, LineEditorDateChecks) {
  LxMsgInstall(); // no host runs here to install the message boxes
  const struct {
    std::string D1, D2, D3;
    int Answer; // the second button keeps a warned value
    std::string Box;
    bool Passes;
  } cases[] = {
      {"", "", "", 0, "\rНЕ ЗАПОЛНЕНО поле\r\"Дата фактического получения дохода\"!\r", false},
      {"32.01.2017", "", "", 0, "\rОшибка в поле\r\"Дата фактического получения дохода\"!\r",
       false},
      {"31.01.2017", "31.02.2017", "", 0, "\rОшибка в поле\r\"Дата удержания налога\"!\r", false},
      {"31.01.2017", "", "xx", 0, "\rОшибка в поле\r\"Срок перечисления налога\"!\r", false},
      {"31.01.2017", "00.00.0000", "", 0, "", true},
      {"31.01.2017", "", "01.02.2017", mrOK,
       "\rЕсли \"Дата удержания налога\" НЕ указана,\rто и \"Срок перечисления налога\"\rНЕ "
       "УКАЗЫВАЕТСЯ!\r\r\"Дата удержания налога\" = \"\"\r\"Срок перечисления налога\" = "
       "\"01.02.2017\"\r",
       false},
      {"31.01.2017", "", "01.02.2017", mrCancel, "*", true},
      {"31.01.2017", "31.01.2017", "", mrOK,
       "\rЕсли \"Дата факт. получения дохода\" (стр.100)\rи \"Дата удержания налога\" (стр.110) "
       "УКАЗАНЫ,\rто и \"Срок перечисления налога\" (стр.120)\rДОЛЖЕН БЫТЬ УКАЗАН!\r\r\"Дата факт. "
       "получения дохода\" = \"31.01.2017\"\r\"Дата удержания налога\" = \"31.01.2017\"\r\"Срок "
       "перечисления налога\" = \"\"\r",
       false},
  };
  for (const auto &c : cases) {
    TFormRazd2 d(nullptr);
    TextSet(d.EditDate1, c.D1);
    TextSet(d.EditDate2, c.D2);
    TextSet(d.EditDate3, c.D3);
    std::vector<std::string> boxes;
    if (!c.Box.empty())
      User().Then(Note(boxes, c.Answer ? c.Answer : mrOK));
    EXPECT_EQ(d.DatesValidate(), c.Passes) << c.D1 << "|" << c.D2 << "|" << c.D3;
    if (c.Box != "*") {
      EXPECT_EQ(boxes, c.Box.empty() ? std::vector<std::string>{} : std::vector{c.Box}) << c.D1;
    }
  }
}

// The 2016 calculation's section lists: Insert adds (from the selected line), Space edits,
// Delete deletes, not with Shift; the bottom header shows the count of rate blocks and the
// sums of both lists.
TEST_F(IncomeCalcWindowTest, SectionListsTakeTheirKeysAndShowTheirTotals) {
  const std::string ref = Headed();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  const auto key = [](QDialog *f, const char *List, Qt::Key Key, Qt::KeyboardModifiers Mods) {
    QWidget *l = ChildNamed(f, std::string(List) + "LxMasterPanelMainLxColLiListBox");
    l->setFocus();
    QTest::keyClick(l, Key, Mods);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"},
                       {"30", "200.50", "0.00", "0.00", "60", "0", "0"}},
                      false);
        c.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""},
                       {"20160229", "20160229", "20160301", "200.50", "26", ""}},
                      false);
        c.PageControl1->setCurrentIndex(2);
        TLxColLi *l1 = c.MasterR1->ColLi;
        seen["totals 1"] = l1->TotalGet(1) + "|" + l1->TotalGet(2) + "|" + l1->TotalGet(5);
        seen["footer 1"] = l1->HeaderDown->isVisibleTo(f) ? "shown" : "hidden";
        l1->RowSelect(1);
        key(f, "PanelR1", Qt::Key_Insert, Qt::NoModifier); // a copy of block 2 at rate 15
        key(f, "PanelR1", Qt::Key_Space, Qt::NoModifier);  // block 2, still selected, edited
        key(f, "PanelR1", Qt::Key_Delete, Qt::ShiftModifier);
        seen["after shift"] = StrOfInt(c.R1->Count());
        key(f, "PanelR1", Qt::Key_Delete, Qt::NoModifier);
        seen["blocks"] = "";
        for (const TRateBlock &b : c.Section1())
          seen["blocks"] += b.Rate + "/" + b.A + ";";
        seen["totals 1 after"] = l1->TotalGet(1) + "|" + l1->TotalGet(2);
        c.PageControl1->setCurrentIndex(3);
        TLxColLi *l2 = c.MasterR2->ColLi;
        seen["totals 2"] = l2->TotalGet(1) + "|" + l2->TotalGet(4) + "|" + l2->TotalGet(5);
        seen["footer 2"] = l2->HeaderDown->isVisibleTo(f) ? "shown" : "hidden";
        l2->RowSelect(-1);
        key(f, "PanelR2", Qt::Key_Insert, Qt::NoModifier); // an empty line editor
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd1")
      .Then([&](QDialog *d) {
        seen["add from"] = Text(d, "EditStav") + "/" + Text(d, "EditSumA");
        TextSet(ChildNamed(d, "EditStav"), "15");
        TextSet(ChildNamed(d, "EditTaxA"), "30");
        ClickButton(d, "BitBtnOK");
      })
      .In("FormRazd1")
      .Then([&](QDialog *d) {
        seen["edit of"] = Text(d, "EditStav") + "/" + Text(d, "EditSumA");
        TextSet(ChildNamed(d, "EditSumA"), "300.00");
        TextSet(ChildNamed(d, "EditTaxA"), "90");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Then(Note(boxes, mrOK)) // "Удалить"
      .In("FormRazd2")
      .Then([&](QDialog *d) {
        seen["weekdays"] = LabelText(d, "LabelDate1Info") + "|" + LabelText(d, "LabelDate3Info");
        ClickButton(d, "BitBtnCancel");
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["totals 1"], "2|1200.50|190");
  EXPECT_EQ(seen["footer 1"], "shown");
  EXPECT_EQ(seen["add from"], "30/200.50");
  EXPECT_EQ(seen["edit of"], "30/200.50");
  EXPECT_EQ(seen["after shift"], "3");
  ASSERT_EQ(boxes, std::vector<std::string>{"\rУдалить запись?\r"});
  // The edited block was the one selected, and the one then deleted.
  EXPECT_EQ(seen["blocks"], "13/1000.00;15/200.50;");
  EXPECT_EQ(seen["totals 1 after"], "2|1200.50");
  EXPECT_EQ(seen["totals 2"], "|1200.50|156");
  EXPECT_EQ(seen["footer 2"], "shown");
  EXPECT_EQ(seen["weekdays"], "ДД.ММ.ГГГГ|ДД.ММ.ГГГГ");
}

// A rate block is checked against line 060's persons whether it is added or edited: the same
// difference of 3 roubles is within the allowance of 5 persons either way.
TEST_F(IncomeCalcWindowTest, RateBlockEditAllowsLine060Persons) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> boxes;
  std::string blocks;
  const auto typeTax = [](QDialog *d) {
    TextSet(ChildNamed(d, "EditTaxA"), "12815");
    ClickButton(d, "BitBtnOK");
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section1Put({{"13", "100000.00", "0.00", "1400.00", "12818", "0", "0"}}, false);
        TextSet(c.Edit060, "5");
        c.PageControl1->setCurrentIndex(2);
        c.MasterR1->ColLi->RowSelect(0);
        ClickButton(f, "PanelR1LxMasterBitBtnAdd");
        ClickButton(f, "PanelR1LxMasterBitBtnEdit");
        for (const TRateBlock &b : c.Section1())
          blocks += b.TaxA + ";";
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd1")
      .Then(typeTax)
      .In("Внимание")
      .Then(Note(boxes, mrCancel)) // "Оставить так"
      .In("FormRazd1")
      .Then(typeTax)
      .In("Внимание")
      .Then(Note(boxes, mrCancel));
  EXPECT_FALSE(Execute(values));
  const std::string box = "\r\"Сумма исчисленного налога\"=12815\rотличается от расчетной\r"
                          "(100000.00-1400.00)*13%=12818!\rРазница (расчетная - исчисленная) = "
                          "3.\r\rДопустимое расхождение (стр.060 * 1 руб.) = 5\rне превышено.\r";
  EXPECT_EQ(boxes, (std::vector<std::string>{box, box}));
  EXPECT_EQ(blocks, "12815;12815;");
}

// The 2016 calculation's merge of two Section 2 lines: both lists carry the columns of the
// section's list, sorted by the dates and shown as DD.MM.YYYY, each line's column 0 the row it
// copies; list 1 starts on the selected line, list 2 holds the others; the line merged into
// stays selected, one higher when the removed one stood above it.
TEST_F(IncomeCalcWindowTest, Section2MergeThroughItsTwoColumnLists) {
  TDocValues values = NewValues(Headed());
  std::map<std::string, std::string> seen;
  const auto lines = [](TLxColLi &l) {
    std::string text;
    for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
      const int row = l.RowOfLine(line);
      for (int col : {0, 1, 4, 5, 6}) {
        std::string cell;
        l.CellTextGet(col, row, cell, "");
        text += cell + (col == 6 ? ";" : " ");
      }
    }
    return text;
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section2Put({{"20160331", "20160331", "20160401", "300.00", "39", "March"},
                       {"20160131", "20160131", "20160201", "1000.00", "130", "January"},
                       {"20160229", "20160229", "20160301", "500.00", "65", "February"}},
                      false);
        c.MasterR2->ColLi->RowSelect(2);
        ClickButton(f, "BitBtnMerge");
        seen["after"] = "";
        for (const TDateLine &l : c.Section2())
          seen["after"] += l.D100 + " " + l.Sum + " " + l.Tax + " " + l.Comment + ";";
        seen["selected"] = StrOfInt(c.MasterR2->ColLi->RowSelected()) + " " +
                           c.R2->Value(c.MasterR2->ColLi->RowSelected(), "R2_1");
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd2m")
      .Then([&](QDialog *d) {
        auto &m = *static_cast<TFormRazd2m *>(d);
        seen["head"] =
            m.ColLi1->ColumnGet(1)->HeaderText + "|" + m.ColLi1->ColumnGet(4)->HeaderText;
        seen["list 1"] = lines(*m.ColLi1);
        seen["first"] = StrOfInt(m.First());
        seen["list 2"] = lines(*m.ColLi2);
        seen["open"] = std::string(ChildNamed(d, "ColLi2")->isEnabled() ? "list 2 " : "") +
                       (m.BitBtnOK->isEnabled() ? "ok" : "");
        m.ColLi2->LineSelect(0); // January
        seen["result"] = LabelText(d, "LabelResult");
        seen["second"] = StrOfInt(m.Second());
        ClickButton(d, "BitBtnOK");
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["head"], " Получен доход |Доход");
  EXPECT_EQ(seen["list 1"], "1 31.01.2016 1000.00 130 January;2 29.02.2016 500.00 65 February;"
                            "0 31.03.2016 300.00 39 March;");
  EXPECT_EQ(seen["first"], "2");
  EXPECT_EQ(seen["list 2"], "1 31.01.2016 1000.00 130 January;0 31.03.2016 300.00 39 March;");
  EXPECT_EQ(seen["open"], "list 2 ");
  EXPECT_EQ(seen["result"],
            "Результат: \"29.02.2016\"  \"29.02.2016\"  \"01.03.2016\"  1500.00  195");
  EXPECT_EQ(seen["second"], "1");
  EXPECT_EQ(seen["after"], "20160229 1500.00 195 February;20160331 300.00 39 March;");
  EXPECT_EQ(seen["selected"], "1 20160229");
}

// The split works on the selected line through its dialog: the line to split read-only, part 1
// typed, its tax in proportion, part 2 the rest, appended with the same dates. Without a
// selected line neither the split nor the merge does anything.
TEST_F(IncomeCalcWindowTest, Section2SplitOfTheSelectedLineAndNothingWithoutOne) {
  TDocValues values = NewValues(Headed());
  std::map<std::string, std::string> seen;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        c.Section2Put({{"20160131", "20160131", "20160201", "30000.00", "3900", "Зарплата"},
                       {"20160229", "20160229", "20160301", "500.00", "65", ""}},
                      false);
        c.MasterR2->ColLi->RowSelect(-1);
        const size_t windows = User().Captions.size();
        ClickButton(f, "BitBtnSeparate");
        ClickButton(f, "BitBtnMerge");
        seen["without"] = StrOfInt(int(User().Captions.size() - windows)) + " " +
                          (c.BitBtnMerge->isEnabled() ? "merge enabled" : "");
        c.MasterR2->ColLi->RowSelect(0);
        c.Modified = false;
        ClickButton(f, "BitBtnSeparate");
        seen["modified"] = c.Modified ? "1" : "";
        for (const TDateLine &l : c.Section2())
          seen["after"] += l.D100 + " " + l.D110 + " " + l.D120 + " " + l.Sum + " " + l.Tax + " " +
                           l.Comment + ";";
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd2s")
      .Then([&](QDialog *d) {
        auto &s = *static_cast<TFormRazd2s *>(d);
        seen["line"] = Text(d, "EditDate1") + " " + Text(d, "EditDate3") + " " +
                       Text(d, "EditSum") + " " + Text(d, "EditTax") + " " +
                       (s.EditSum->isReadOnly() && s.EditDate1->isReadOnly() ? "read-only" : "");
        TextSet(s.EditSum1, "10000.00");
        seen["parts"] = Text(d, "EditTax1") + " " + Text(d, "EditSum2") + " " + Text(d, "EditTax2");
        ClickButton(d, "BitBtnOK");
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["without"], "0 merge enabled");
  EXPECT_EQ(seen["line"], "31.01.2016 01.02.2016 30000.00 3900 read-only");
  EXPECT_EQ(seen["parts"], "1300 20000.00 2600");
  EXPECT_EQ(seen["modified"], "1");
  EXPECT_EQ(seen["after"], "20160131 20160131 20160201 10000.00 1300 Зарплата;"
                           "20160131 20160131 20160201 20000.00 2600 ;"
                           "20160229 20160229 20160301 500.00 65 ;");
}

// Without the module the import says so and changes nothing.
TEST_F(IncomeCalcWindowTest, ImportWithoutTheModule) {
  const std::string ref = Headed();
  TDocValues values = NewValues(ref);
  std::vector<std::string> boxes;
  int blocks = -1;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "BitBtnImport");
        blocks = Calc(f).R1->Count();
        Calc(f).Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(Note(boxes, mrCancel))
      .In("Внимание!")
      .Then(Note(boxes, mrCancel));
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(blocks, 0);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "\rВыполнение невозможно!\rНеобходим модуль \"PayTotals16a.dll\".\r\r"
                      "Обратитесь к обслуживающему персоналу.\r");
  EXPECT_EQ(boxes[1], "\rНевозможно, нет модуля \"PayTotals16a.dll\"\r");
}

// The module as the register calls it: its version, its organisations module whatever the
// register names, no kind change pair, and the window's values back only after a save.
TEST_F(IncomeCalcWindowTest, TheModuleAsTheRegisterCallsIt) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/IncomeCalc16a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20180208");
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChangePossible"), nullptr);
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChange"), nullptr);
  const std::string ref = Headed();
  TDocValues values = NewValues(ref);
  std::string firm;
  User().In(Window).Then([&](QDialog *f) {
    firm = Text(f, "EditFirm");
    ClickButton(f, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrCancel); // a new calculation counts as modified
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(firm, "Лютик");
  EXPECT_EQ(values, NewValues(ref));
  EXPECT_FALSE(OsFolderExists(Tmp / "Mirvan"));
  // The module's log: its version unquoted after twenty points, twenty "~" as it is disabled.
  Form.LogDisable();
  const std::string log = LogText();
  EXPECT_NE(log.find("IncomeCalc16a: (0) .................... Версия=20180208\r"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("IncomeCalc16a: (0) " + std::string(20, '~')), std::string::npos) << log;
}

// The sender tab disables the fields that the taxpayer's kind and the signer close: Tab passes
// them by.
TEST_F(IncomeCalcWindowTest, ClosedSenderFieldsAreDisabled) {
  const fns::TSenderClosed seen = fns::SenderClosed(
      TestHost(), NewValues(Headed()), Window, {"EditNameUL", "EditPodpisantName2"},
      {"EditNameUL", "EditName0", "EditName1", "EditName2", "EditKPP", "EditPodpisantName0",
       "EditAgentDoc", "EditAgentUL", "EditAgentINN", "EditAgentKPP"},
      [](QDialog *f) {
        Calc(f).Modified = false;
        ClickButton(f, "BitBtnCancel");
      });
  EXPECT_EQ(seen, (fns::TSenderClosed{{"EditINN", "EditApp"},
                                      "EditName0 EditName1 EditName2 EditAgentDoc EditAgentUL "
                                      "EditAgentINN EditAgentKPP"}));
}

// The line dialogs as shown: a rate block's fields show a whole amount beside their long
// captions; each date caption's key goes to its date, and Tab walks the dates through the
// buttons beside them.
TEST_F(IncomeCalcWindowTest, LineDialogsShowTheirFieldsAndTakeTheirKeys) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> narrow;
  bool shown = false;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "PanelR1LxMasterBitBtnAdd");
        Calc(f).Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd1")
      .Then([&](QDialog *d) {
        auto &r = *static_cast<TFormRazd1 *>(d);
        r.BlockSet({"13", "100000000.00", "100000000.00", "100000000.00", "13000000", "0", "0"});
        QCoreApplication::processEvents();
        shown = true;
        for (QLineEdit *e :
             {r.EditStav, r.EditSumA, r.EditSumD, r.EditSumV, r.EditTaxA, r.EditTaxD, r.EditTaxP})
          if (e->width() < e->fontMetrics().horizontalAdvance(e->text()) + 8)
            narrow.push_back(QtToCp(e->objectName()));
        d->done(mrCancel);
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(shown);
  EXPECT_EQ(narrow, std::vector<std::string>{});

  TFormRazd2 d(nullptr);
  std::map<std::string, std::string> captions;
  for (QLabel *l : d.findChildren<QLabel *>())
    if (l->buddy())
      captions[QtToCp(l->buddy()->objectName())] = QtToCp(l->text());
  EXPECT_EQ(captions["EditDate1"], "100 Дата &фактического получения дохода");
  EXPECT_EQ(captions["EditDate2"], "110 Дата удержани&я налога");
  EXPECT_EQ(captions["EditDate3"], "120 Срок пере&числения налога");
  d.show();
  QCoreApplication::processEvents();
  const TWindowDump dump = WindowDump(&d);
  std::string walk = "EditDate1";
  for (std::string at = "EditDate1"; at != "EditTax" && walk.size() < 400;) {
    at = dump.TabNext(at);
    walk += " " + at;
  }
  EXPECT_EQ(walk, "EditDate1 EditDate2 BitBtnCopy BitBtnPlus110 BitBtn10 EditDate3 BitBtnPlus120 "
                  "BitBtn31 EditSum EditTax");
  // The five date buttons are small ones beside their dates: their captions whole, each far
  // narrower than "Сохранить", on the line of the date they set.
  const int bar = dump.Find("BitBtnOK")->Geometry.width();
  for (auto [button, date] : {std::pair{"BitBtnCopy", "EditDate2"},
                              {"BitBtnPlus110", "EditDate2"},
                              {"BitBtn10", "EditDate2"},
                              {"BitBtnPlus120", "EditDate3"},
                              {"BitBtn31", "EditDate3"}}) {
    const auto *b = d.findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    const QRect at = dump.Find(button)->Geometry;
    EXPECT_GE(at.width(), b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))))
        << button;
    EXPECT_LE(at.width() * 2, bar) << button;
    EXPECT_EQ(at.center().y(), dump.Find(date)->Geometry.center().y()) << button;
  }
}

// The split dialog sets each part beside the line's own value: income = part 1 + part 2 on
// the income's row, the same for the tax on the tax's row, with no captions of its own.
// "+" and "-" move an editable date of the line editor a day on and back; the split dialog's
// dates are read-only and keep the line's dates under the same keys.
TEST(IncomeCalcSplitDialogTest, PlusAndMinusMoveOnlyTheEditableDates) {
  TFormRazd2 edit(nullptr);
  TFormRazd2s split(nullptr);
  struct TCase {
    TFormRazd2 *Dialog;
    char Key;
    std::string Seen;
  };
  const TCase cases[] = {{&edit, '+', "01.02.2016 01.02.2016 02.02.2016"},
                         {&edit, '-', "30.01.2016 30.01.2016 31.01.2016"},
                         {&split, '+', "31.01.2016 31.01.2016 01.02.2016"},
                         {&split, '-', "31.01.2016 31.01.2016 01.02.2016"}};
  for (const TCase &c : cases) {
    TFormRazd2 &d = *c.Dialog;
    d.LineSet({"20160131", "20160131", "20160201", "100.00", "13", ""});
    d.show();
    QCoreApplication::processEvents();
    std::string seen;
    for (QLineEdit *e : {d.EditDate1, d.EditDate2, d.EditDate3}) {
      e->setFocus();
      QTest::keyClick(e, c.Key);
      seen += (seen.empty() ? "" : " ") + QtToCp(e->text());
    }
    EXPECT_EQ(seen, c.Seen) << QtToCp(d.objectName()) << " " << c.Key;
  }
}

TEST(IncomeCalcSplitDialogTest, PartsStandBesideTheLinesValuesWithTheirSigns) {
  TFormRazd2s d(nullptr);
  d.show();
  QCoreApplication::processEvents();
  const TWindowDump dump = WindowDump(&d);
  for (auto row : {std::vector<std::string>{"EditSum", "LabelSumEquals", "EditSum1", "LabelSumPlus",
                                            "EditSum2"},
                   {"EditTax", "LabelTaxEquals", "EditTax1", "LabelTaxPlus", "EditTax2"}}) {
    std::string seen;
    for (const std::string &name : row)
      ASSERT_NE(dump.Find(name), nullptr) << name;
    const QRect first = dump.Find(row[0])->Geometry;
    for (size_t k = 1; k < row.size(); ++k) {
      const QRect prev = dump.Find(row[k - 1])->Geometry, at = dump.Find(row[k])->Geometry;
      EXPECT_GT(at.left(), prev.right()) << row[k];
      EXPECT_EQ(at.center().y(), first.center().y()) << row[k];
      if (k % 2 == 1)
        seen += dump.Find(row[k])->Text;
    }
    EXPECT_EQ(seen, "=+") << row[0];
  }
  for (const TWidgetFacts &w : dump.Widgets)
    EXPECT_EQ(w.Text.find("Часть"), std::string::npos) << w.Name;
  EXPECT_EQ(dump.TabNext("EditSum1"), "EditTax1");
}

// The line dialogs' button bars: the hints of the rate block's two buttons and of the split's
// "Выполнить", none on the others; "Отменить" 8 pixels from each dialog's right edge.
TEST(IncomeCalcSplitDialogTest, DialogButtonBarsAndTheirHints) {
  TFormRazd1 r1(nullptr);
  TFormRazd2 r2(nullptr);
  TFormRazd2s r2s(nullptr);
  TFormRazd2m r2m(nullptr, {}, -1);
  std::string seen;
  for (QDialog *d : std::initializer_list<QDialog *>{&r1, &r2, &r2s, &r2m}) {
    seen += QtToCp(d->objectName()) + ":";
    for (const char *name : {"BitBtnOK", "BitBtnCancel"})
      seen += QtToCp(d->findChild<QWidget *>(QString::fromLatin1(name))->toolTip()) + "|";
    seen += " ";
    d->show();
    QCoreApplication::processEvents();
    const QWidget *cancel = d->findChild<QWidget *>(QStringLiteral("BitBtnCancel"));
    EXPECT_EQ(d->width() - cancel->mapTo(d, QPoint(cancel->width(), 0)).x(), 8)
        << QtToCp(d->objectName());
  }
  EXPECT_EQ(seen, "FormRazd1:Завершить и сохранить все изменения|Завершить с отменой всех "
                  "изменений| FormRazd2:|| FormRazd2s:Выполнить разделение строки|| "
                  "FormRazd2m:|| ");
}

// Tab walks the Section 1 tab from top to bottom: the list and its Add button, then lines 060
// to 090 under it, then on to Section 2.
TEST_F(IncomeCalcWindowTest, Section1TabWalksTheListBeforeTheLinesUnderIt) {
  TDocValues values = NewValues(Headed());
  std::string walk;
  User().In(Window).Then([&](QDialog *f) {
    const TWindowDump dump = WindowDump(f);
    for (std::string at = "PanelR1LxMasterPanelMainLxColLiListBox"; walk.size() < 400;) {
      walk += at + " ";
      if (at == "PanelR2LxMasterPanelMainLxColLiListBox" || at.empty())
        break;
      at = dump.TabNext(at);
    }
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(walk, "PanelR1LxMasterPanelMainLxColLiListBox PanelR1LxMasterBitBtnAdd Edit060 Edit070 "
                  "Edit080 Edit090 PanelR2LxMasterPanelMainLxColLiListBox ");
}

// What leaving a field does: lines 060 to 090 keep the integer they begin with, the dates of
// the line editor lose their blanks; and the comment column sorts by a click on its header.
TEST_F(IncomeCalcWindowTest, LeftFieldsNormaliseAndTheCommentColumnSorts) {
  TDocValues values = NewValues(Headed());
  std::map<std::string, std::string> seen;
  const auto leave = [](QWidget *Edit, const std::string &Text) {
    TextSet(Edit, Text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Edit, &out);
    return QtToCp(static_cast<QLineEdit *>(Edit)->text());
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TFormD060 &c = Calc(f);
        seen["070"] = leave(c.Edit070, "-5") + "|" + leave(c.Edit080, "abc") + "|" +
                      leave(c.Edit090, "") + "|" + leave(c.Edit060, "12x");
        c.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", "Премия"},
                       {"20160131", "20160131", "20160201", "500.00", "65", "Зарплата"}},
                      false);
        TLxColLi &l = *c.MasterR2->ColLi;
        l.HeaderSectionClick(6);
        for (int line = 0; line < l.ListBox->Lines.Count(); ++line)
          seen["sorted"] += c.Comments[l.RowOfLine(line)] + ";";
        l.RowSelect(-1);
        ClickButton(f, "PanelR2LxMasterBitBtnAdd");
        c.Modified = false;
        ClickButton(f, "BitBtnCancel");
      })
      .In("FormRazd2")
      .Then([&](QDialog *d) {
        seen["dates"] = leave(ChildNamed(d, "EditDate1"), " 15.03.2016 ") + "|" +
                        leave(ChildNamed(d, "EditDate2"), " ") + "|" +
                        leave(ChildNamed(d, "EditDate3"), "31.03.2016  ");
        d->done(mrCancel);
      });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["070"], "-5|0|0|12");
  EXPECT_EQ(seen["sorted"], "Зарплата;Премия;");
  EXPECT_EQ(seen["dates"], "15.03.2016||31.03.2016");
}

// Lines 070 to 090 are tax amounts: one past the 32-bit range keeps its digits when the field
// is left, through the check and into the saved card, where it once wrapped into another sum.
TEST_F(IncomeCalcWindowTest, TaxLinesPastTheIntegerRangeKeepTheirDigits) {
  TDocValues values = NewValues(Headed());
  std::string left;
  User().In(Window).Then([&](QDialog *f) {
    TFormD060 &c = Calc(f);
    const auto leave = [&left](QLineEdit *Edit, const std::string &Text) {
      TextSet(Edit, Text);
      QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(Edit, &out);
      left += QtToCp(Edit->text()) + "|";
    };
    leave(c.Edit060, "0012");
    leave(c.Edit070, "3000000000");
    leave(c.Edit080, "-2500000000x");
    leave(c.Edit090, "-0");
    TextSet(c.Edit070, "4294967301");
    c.Section1Put({{"13", "1000.00", "0.00", "0.00", "130", "0", "0"}}, false);
    c.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
    ClickButton(f, "BitBtnOK");
  });
  EXPECT_TRUE(Execute(values));
  EXPECT_EQ(left, "12|3000000000|-2500000000|0|");
  const auto card = MainCard();
  EXPECT_EQ(card.at("R1_070") + "|" + card.at("R1_080"), "4294967301|-2500000000");
}

// Entering a taxpayer number's field runs its check again: the status line shows the entered
// field's verdict, not the last one typed elsewhere.
TEST_F(IncomeCalcWindowTest, NumberChecksRunAsTheirFieldsAreEntered) {
  TDocValues values = NewValues(Headed());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    const auto status = [f] {
      return QtToCp(f->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"))->currentMessage());
    };
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    TextSet(ChildNamed(f, "EditKPP"), "770101001");
    TextSet(ChildNamed(f, "EditINN"), "77012345");
    seen.push_back(status());
    for (const char *name : {"EditKPP", "EditINN"}) {
      ChildNamed(f, name)->setFocus();
      QCoreApplication::processEvents();
      seen.push_back(status());
    }
    Calc(f).Modified = false;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  const std::string wrong = INNCheckMessage("77012345", INN10Check("77012345"));
  EXPECT_EQ(seen, (std::vector<std::string>{wrong, "Ошибок нет", wrong}));
}

} // namespace
} // namespace incomecalc16a
