// The 2013 personal records through the built module as the register loads it: the entry
// points' edition rows and kind changes, and Execute's road from the parameters window's
// checks through the packs register to a new SZV-6-4 pack and the saved Rekv.LXB.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace {

class PersRecords64Test : public TPacksPluginFixture {
protected:
  PersRecords64Test() : TPacksPluginFixture("PersRecords64_13a", "SZV64_1", true) {}
  std::string Employer() {
    return TPacksPluginFixture::Employer({{"РНР", "87-1-12345"}, {"ИНН", "7707083893"}});
  }
  // A pack in the document's register, by default of 2013's first quarter; its card code,
  // empty when it could not be added.
  std::string RegisterPack(const char *Number, const char *Category, const char *Form,
                           const char *Svd, const char *Year = "2013", const char *Months = "3",
                           const char *Contract = "трудовой") {
    pfrlegacy::TKardUse kard;
    kard.FileNameSet(Doc + "Pachki.LXB");
    EXPECT_TRUE(kard.BaseControl(true, true, true));
    int32_t kind = -1;
    std::string code;
    if (!pfrlegacy::PackRecordAdd(kard, kind, code,
                                  {.Pach = Number,
                                   .Kat = Category,
                                   .Frm = Form,
                                   .Svd = Svd,
                                   .God = Year,
                                   .Per = Months,
                                   .Dgv = Contract}))
      code.clear();
    return code;
  }
  // The corrective SZV-6-1 pack "00006" for 2012's fourth quarter with the two persons of
  // Szv61PersonCards; its card code, empty when it could not be added.
  std::string CorrectiveSzv61Pack() {
    const std::string code =
        RegisterPack("00006", "нр", "СЗВ-6-1", "корректирующие", "2012", "12", "");
    pfrlegacy::TSpisUse use;
    use.FileNameSet(Doc + "00006Spis.LXB");
    // The first person's service starts before the corrected quarter and ends inside it.
    pfrlegacy::test::PersonCardsWrite(
        use, pfrlegacy::test::Szv61PersonCards("1000.5", "20120901", "дети"), true);
    return code;
  }
  // Execute of the report of 2013 (its period given) with the limit warning answered: the
  // parameters take the registration number and KPP (Requisites types more), then the
  // register opened by "OK" is handed to InRegister and closed; Execute's result, with no
  // scripted step left.
  bool RegisterRun(const std::function<void(QDialog *)> &InRegister, const char *Period = "03",
                   const std::function<void(QDialog *)> &Requisites = {}) {
    TDocValues values = {"СЗВ-6", Employer(), "2013", Period, "1", "20140115", "5"};
    Box("Внимание!", mrOK); // the limit warning
    User().In("FormRekv").Then([&](QDialog *f) {
      TypeInto(f, "EditRNR", "087-001-012345");
      TypeInto(f, "EditKPP", "770101001");
      if (Requisites)
        Requisites(f);
      User().In("FormKard").Then([&](QDialog *k) {
        InRegister(k);
        ClickButton(k, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnOK");
    });
    const bool ok = Form.Execute(values);
    EXPECT_EQ(User().Pending(), 0u);
    return ok;
  }
  // The register's "Добавить": a corrective pack of 2012 of the given form, its first category.
  static void CorrectivePackAdd(QDialog *Kard, const char *PackForm) {
    User().In("FormKardJob").Then([PackForm](QDialog *j) {
      auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
      e.ComboBoxSv->setCurrentIndex(e.ComboBoxSv->findText(CpToQt("корректирующие")));
      TypeInto(j, "EditYear", "2012");
      e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt(PackForm)));
      CategoryFirstPick(j, "2012");
      ClickButton(j, "BitBtnOK");
    });
    ClickButton(Kard, "BitBtnAdd");
  }
  // The register's row of a pack card selected, then a button of the register pressed.
  static void RowPress(QDialog *Kard, const std::string &Code, const char *Button) {
    auto &w = *static_cast<pfrlegacy::TFormKard *>(Kard);
    w.View->RowSelect(w.View->ItemCode.EntryFind(0, Code));
    w.View->SelectionUpdate();
    ClickButton(Kard, Button);
  }
};

// The 2013 records' entry points: the register's setters without the templates folder, the
// organisations module kept whatever DllFirmSet names, the parameter cut at 1023 characters,
// the log without a version line.
TEST_F(PersRecords64Test, EntryPointsOfThe2013RecordsAsTheRegisterFindsThem) {
  for (const char *entry : {"VersionYYYYMMDD",
                            "ParamSet",
                            "ParamGet",
                            "PathLogSet",
                            "LogLevelSet",
                            "LogDefine",
                            "LogEnable",
                            "LogDisable",
                            "ApplicationDefineIcon",
                            "PathApplicationSet",
                            "PathSystemSet",
                            "PathARusSet",
                            "PathSysDllSet",
                            "FileFirmLxBSet",
                            "PathJobSet",
                            "DllFirmParamSet",
                            "PrintSet",
                            "DllFirmSet",
                            "Execute",
                            "VeveChangePossible",
                            "VeveChange"})
    EXPECT_TRUE(Form.ProcExists(entry)) << entry;
  EXPECT_FALSE(Form.ProcExists("PathShablSet"));
  const std::string param(2000, 'p');
  Form.ParamSet(param);
  std::string back;
  Form.ParamGet(back, 1024);
  EXPECT_EQ(back, param.substr(0, 1023));

  // DllFirmSet names another module: Execute still loads Orgs08a and shows the parameters.
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2013", "03", "1", "20140115", "5"};
  const TDocValues given = values;
  bool shown = false;
  std::string fit, hints;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([&shown, &fit, &hints](QDialog *f) {
    shown = true;
    fit = RekvWindowFaults(f);
    // "Открыть отчет" and "Отменить" carry no hint.
    for (const char *button : {"BitBtnOK", "BitBtnCancel"})
      hints +=
          QtToCp(ChildNamed(f, button)->toolTip()) + QtToCp(ChildNamed(f, button)->statusTip());
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_TRUE(shown);
  EXPECT_EQ(fit, "") << "the window fits a 1366 x 768 screen";
  EXPECT_EQ(hints, "");
  EXPECT_EQ(values, given);
  const std::string log = LogText();
  EXPECT_EQ(TextsMissingInOrder(log, {"PersRecords64_13a: (0) Загрузка модуля \"Организации\"...",
                                      "PersRecords64_13a: (0) Отчет...",
                                      "PersRecords64_13a: (0) Отчет закрыт",
                                      "PersRecords64_13a: (0) Выгрузка модуля \"Организации\" "
                                      "завершена"}),
            "");
  EXPECT_EQ(log.find("Версия"), std::string::npos) << log;
}

// "&След. период" of 2013 refuses the year report of 2013 and any later year.
TEST_F(PersRecords64Test, NextPeriodOf2013StopsAtItsYear) {
  TDocValues values = {"СЗВ-6", Employer(), "2013", "03", "1", "20140115", "5"};
  std::vector<std::string> got;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([&](QDialog *f) {
    got.push_back(NextPeriodStep(f, "2013", 9, false));
    got.push_back(NextPeriodStep(f, "2013", 12, true));
    got.push_back(NextPeriodStep(f, "2014", 3, true));
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(got, (std::vector<std::string>{"2013 12 0", "2013 12 10.00", "2014 3 10.00"}));
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_NE(Boxes[2].find("не может быть больше \"2013\""), std::string::npos) << Boxes[2];
}

// Clearing the organisation of the 2013 window gives the short name the name only as a step of
// the name's own fill: a short name the user emptied stays empty beside a kept name, and one
// kept beside an emptied name is emptied with it.
TEST_F(PersRecords64Test, ClearingTheOrganisationGivesTheShortNameOnlyAFilledName) {
  TDocValues values = {"СЗВ-6", Employer(), "2013", "03", "1", "20140115", "5"};
  std::vector<std::string> shown;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([&](QDialog *f) {
    shown = ShortNamesOfClearing(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"ООО \"РОМАШКА\"|ООО \"РОМАШКА\"", "ООО \"РОМАШКА\"|", "|"}));
}

TEST_F(PersRecords64Test, EntryRowsAndTheKindsOfThe2010Edition) {
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20140331");
  std::string list = "kept";
  EXPECT_FALSE(Form.VeveChangePossible("PersRecords63_11a", ";", list));
  EXPECT_EQ(list, "kept");
  ASSERT_TRUE(Form.VeveChangePossible("PersRecords6_10a", ";", list));
  EXPECT_EQ(list, "PersRecords64_13a");
  ASSERT_TRUE(Form.VeveChangePossible("PersRecords64_13a", ";", list));
  EXPECT_EQ(list, "PersRecords6_10a");

  // Both keep the same files: the way up changes the kind with its notice, the way back is
  // switched off; no file of the document is made or touched.
  Box("Сообщение", mrOK);
  EXPECT_TRUE(Form.VeveChange("PersRecords6_10a", "PersRecords64_13a"));
  Box("Сообщение", mrCancel);
  EXPECT_FALSE(Form.VeveChange("PersRecords64_13a", "PersRecords6_10a"));
  EXPECT_FALSE(Form.VeveChange("PersRecords63_11a", "PersRecords64_13a"));
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[0], "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                      "Проверьте правильность заполнения документа!\r");
  EXPECT_EQ(Boxes[1], "\rОтключено.\r");
  EXPECT_TRUE(OsFolderList(Doc, false, true).empty());
}

// Both pairs over a filled document folder (the parameters, both pack registers and a pack of
// cards): the way up changes the kind alone, the way back is refused; every file stays byte for
// byte and none is added.
TEST_F(PersRecords64Test, KindPairsLeaveAFilledDocumentAsItWas) {
  RecordsAppend(Doc + "Rekv.LXB", {{{"К", "Основные"},
                                    {"ГОД", "2012"},
                                    {"ПЕР", "06"},
                                    {"РНР", "087-001-012345"},
                                    {"НКР", "2"}}});
  RecordsAppend(Doc + "Ihod.LXB", {{{"К", "Код"}},
                                   {{"К", "1"},
                                    {"ПАЧ", "00017"},
                                    {"СВД", "исходные"},
                                    {"ГОД", "2012"},
                                    {"ПЕР", "06"},
                                    {"СУМ", "15000.00"},
                                    {"НАЧ", "3300.00"},
                                    {"КОЛ", "1"}}});
  RecordsAppend(Doc + "Krkt.LXB", {{{"К", "Код"}},
                                   {{"К", "1"},
                                    {"ПАЧ", "00018"},
                                    {"СВД", "корректирующие"},
                                    {"ГОД", "2011"},
                                    {"ПЕР", "12"},
                                    {"Ндо", "120.00"},
                                    {"кРНР", "087-001-054321"}}});
  RecordsAppend(Doc + "P00017.LXB",
                {{{"К", "Код"}},
                 {{"К", "1"}, {"СНИЛС", "112-233-445 95"}, {"Ф", "ОРЛОВ"}, {"СУМ", "15000.00"}}});
  std::map<std::string, std::string> before;
  for (const std::string &name : OsFolderList(Doc, false, true))
    before[name] = FileBytes(Doc + name);
  const struct {
    const char *From, *To;
    int Answer;
    bool Changes;
  } pairs[] = {{"PersRecords6_10a", "PersRecords64_13a", mrOK, true},
               {"PersRecords64_13a", "PersRecords6_10a", mrCancel, false}};
  for (const auto &p : pairs) {
    SCOPED_TRACE(std::string(p.From) + " -> " + p.To);
    Box("Сообщение", p.Answer);
    EXPECT_EQ(Form.VeveChange(p.From, p.To), p.Changes);
    std::map<std::string, std::string> after;
    for (const std::string &name : OsFolderList(Doc, false, true))
      after[name] = FileBytes(Doc + name);
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(Boxes.size(), 2u);
}

// A document of the 2010 records taken over by this kind, reopened in this window and saved
// once: every value of the parameters card comes back as the 2010 window stored it, but the
// year, which this window refuses before 2013 and the user moves on; the period, status and
// date go back to the register as they were; the pack and its cards are left as they were.
TEST_F(PersRecords64Test, ADocumentOfThe2010FormSavedOnceInThisWindow) {
  const struct {
    const char *Name, *Year, *Months, *Period;
    size_t Boxes; // the year before 2010 has no base limit here: a box says so first
  } documents[] = {{"nine months of 2012", "2012", "9", "09", 3},
                   {"the first half-year of 2010", "2010", "6", "06", 4}};
  for (const auto &d : documents) {
    SCOPED_TRACE(d.Name);
    for (const std::string &name : OsFolderList(Doc, false, true))
      ASSERT_TRUE(OsFileDelete(Doc + name));
    Boxes.clear();
    const std::string ref = Employer();
    // Every key the 2010 window stores, each with a value of its own.
    TKindValues stored = {{"ГОД", {d.Year}},
                          {"ПЕР", {d.Months}},
                          {"ПАЧ", {"00007"}},
                          {"ДЗП", {"15.01.2013"}},
                          {"Н", {"ООО \"РОМАШКА-2010\""}},
                          {"РНР", {"087-001-012345"}},
                          {"ИНН", {"7707083893"}},
                          {"КПП", {"770101001"}},
                          {"Нс", {"РОМАШКА"}},
                          {"Фс", {"ЧАСТНАЯ"}},
                          {"ОГРН", {"1027700132195"}},
                          {"РД", {"ДИРЕКТОР"}},
                          {"РФ", {"ИВАНОВ"}},
                          {"РИ", {"ИВАН"}},
                          {"РО", {"ИВАНОВИЧ"}},
                          {"БД", {"ГЛАВНЫЙ БУХГАЛТЕР"}},
                          {"БФ", {"ПЕТРОВА"}},
                          {"БИ", {"АННА"}},
                          {"БО", {"СЕРГЕЕВНА"}},
                          {"СН", {"5000.00"}},
                          {"СУ", {"2500.00"}},
                          {"НН", {"1000.00"}},
                          {"НУ", {"250.00"}},
                          {"ПС", {"50.000000000000"}},
                          {"ПН", {"25.000000000000"}},
                          {"СНд", {"400.00"}},
                          {"СУд", {"100.00"}},
                          {"ННд", {"80.00"}},
                          {"НУд", {"40.00"}},
                          {"ПСд", {"25.000000000000"}},
                          {"ПНд", {"50.000000000000"}},
                          {"СПп", {"11.00"}},
                          {"СУп", {"2600.00"}},
                          {"НПп", {"13.00"}},
                          {"НУп", {"290.00"}},
                          {"УСп", {"2611.00"}},
                          {"УНп", {"303.00"}},
                          {"ОСп", {"11.00"}},
                          {"ОНп", {"13.00"}}};
    KindCardWrite(Doc + "Rekv.LXB", stored, "Реквизиты и параметры");
    RecordsAppend(
        Doc + "Pachki.LXB",
        {{{"К", "Код"}},
         {{"К", "1"}, {"ПАЧ", "00008"}, {"КАТ", "НР"}, {"ФРМ", "СЗВ-6-1"}, {"СВД", "исходные"}}});
    RecordsAppend(Doc + "P00008.LXB",
                  {{{"К", "Код"}},
                   {{"К", "1"}, {"СРН", "112-233-445 95"}, {"ФАМ", "ОРЛОВ"}, {"ССЧ", "1500.00"}}});
    const std::string cards = FileBytes(Doc + "P00008.LXB");
    const TKindValues pack = KindCardRead(Doc + "Pachki.LXB", "1");

    Box("Сообщение", mrOK);
    ASSERT_TRUE(Form.VeveChange("PersRecords6_10a", "PersRecords64_13a"));
    TDocValues values = {"СЗВ-6", ref, d.Year, d.Period, "1", "20130115", "7"};
    std::string opened;
    Box("Внимание!", mrOK); // the limit warning
    if (d.Boxes > 3)
      Box("Внимание!", mrOK);
    User().In("FormRekv").Then([&](QDialog *f) {
      opened = Text(f, "EditYear");
      Box("Внимание!", mrOK); // a year before 2013
      ClickButton(f, "BitBtnOK");
      TypeInto(f, "EditYear", "2013");
      User().In("FormKard").Then([](QDialog *k) { ClickButton(k, "BitBtnCancel"); });
      ClickButton(f, "BitBtnOK");
    });
    ASSERT_TRUE(Form.Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(opened, d.Year);
    ASSERT_EQ(Boxes.size(), d.Boxes);
    EXPECT_EQ(Boxes.back(), "\r\"Календарный год\" не может быть меньше \"2013\"!\r");
    EXPECT_EQ(values[dvYear], "2013");
    EXPECT_EQ(values[dvPeriod], d.Period);
    EXPECT_EQ(values[dvStatus], "1");
    EXPECT_EQ(values[dvDate], "20130115");
    EXPECT_EQ(values[dvNumber], "8"); // the register's last pack

    TKindValues want = stored;
    want["ГОД"] = {"2013"};
    // The debts of the payments this window keeps beside the 2010 sums, as yet unfilled.
    want["дСп"] = want["дНп"] = {"0"};
    ExpectKindValues(want, KindCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры"));
    // The register names its keys in the file; the pack and its cards stay.
    ExpectKindValues(pack, KindCardRead(Doc + "Pachki.LXB", "1"));
    EXPECT_EQ(FileBytes(Doc + "P00008.LXB"), cards);
    EXPECT_EQ(OsFolderList(Doc, false, true).size(), 3u);
  }
}

TEST_F(PersRecords64Test, ParametersCheckedThenTheRegisterAddsAPackAndTheCardIsSaved) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2012", "03", "1", "20140115", "5"};
  std::map<std::string, std::string> shown;
  std::string busy, caption, label, category;
  int32_t period = 0;
  std::string moves, order;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([&](QDialog *f) {
    busy = Counter(ref, "З");
    for (const char *name :
         {"EditFirm", "EditYear", "EditPach", "EditDate", "EditRNR", "EditINN", "EditSN", "EditPS"})
      shown[std::string("opened ") + name] = Text(f, name);
    // The lines of sums open with their parts.
    shown["parts"] = LabelText(f, "LabelPartS2") + " / " + LabelText(f, "LabelPartN3");
    // Every requisite keeps capitals; the pack number takes digits and is padded on leaving it.
    shown["capitals"] = Capitalised(f, {"EditName", "EditForma", "EditRNR", "EditKPP",
                                        "EditBossJob", "EditBookName2", "EditYear", "EditDate"});
    auto *number = static_cast<QLineEdit *>(ChildNamed(f, "EditPach"));
    const QString kept = number->text();
    number->clear();
    QTest::keyClicks(number, QStringLiteral("7x"));
    emit number->editingFinished();
    shown["pach"] = Text(f, "EditPach");
    number->setText(kept);
    // A year before 2013 is refused; the number is offered in its format.
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    TypeInto(f, "EditYear", "2013");
    Box("Внимание!", mrOK); // "Вернуться" writes the format
    ClickButton(f, "BitBtnOK");
    shown["formatted"] = Text(f, "EditRNR");
    Box("Внимание!", mrOK); // the KPP of eight digits
    TypeInto(f, "EditKPP", "77010100");
    ClickButton(f, "BitBtnOK");
    shown["kpp"] = Text(f, "EditKPP");
    // The payment of the period: 1000.00 against 300 owed and 500 accrued.
    TypeInto(f, "EditUplS", "1000.00");
    TypeInto(f, "EditOSN", "300");
    TypeInto(f, "EditSN", "500");
    ClickButton(f, "ButtonSumS");
    ClickButton(f, "BitBtnMoveS");
    for (const char *name : {"EditOSU", "EditSU", "EditOstS", "EditDolgS", "EditPS"})
      shown[name] = Text(f, name);
    User().In("FormKard").Then([&](QDialog *d) {
      caption = QtToCp(d->windowTitle());
      label = LabelText(d, "LabelPach");
      User().In("FormKardJob").Then([&](QDialog *j) {
        auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
        e.ComboBoxSv->setCurrentIndex(0);
        e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt("СЗВ-6-4")));
        e.ComboBoxDg->setCurrentIndex(0);
        CategoryFirstPick(j, "2013");
        category = TextOf(e.EditKt);
        period = e.PeriodMonths();
        ClickButton(j, "BitBtnOK");
      });
      ClickButton(d, "BitBtnAdd");
      // The new initial SZV-6-4 pack is selected: its cards may be moved.
      for (const char *name :
           {"BitBtnDolg", "BitBtnDogovor", "BitBtnLgot", "BitBtnDeti", "BitBtnMerge", "BitBtnCopy"})
        moves += ChildNamed(d, name)->isEnabled() ? "1" : "0";
      // The register's buttons as the 2013 form orders them: along the bottom, and down the
      // edit panel with the next period between the restore and the merge.
      const auto ordered = [d](std::vector<const char *> Names, bool Down) {
        std::vector<std::pair<int, std::string>> at;
        for (const char *name : Names) {
          const QWidget *w = ChildNamed(d, name);
          at.push_back({Down ? w->y() : w->x(), name});
        }
        std::sort(at.begin(), at.end());
        std::string names;
        for (const auto &[pos, name] : at)
          names += name + std::string(" ");
        return names;
      };
      order =
          ordered({"BitBtnCancel", "BButtonRTF", "BitBtnXml", "BitBtnSplit200", "BitBtnDeti",
                   "BitBtnDogovor", "BitBtnDolg", "BitBtnLgot", "BitBtnCopy", "BitBtnOK"},
                  false) +
          "| " +
          ordered({"BitBtnOpen", "BitBtnMerge", "BitBtnNext", "BitBtnRest", "BitBtnSave"}, true);
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnOK");
  });
  const bool ok = Form.Execute(values);
  EXPECT_EQ(shown["capitals"], "EditName EditForma EditRNR EditKPP EditBossJob EditBookName2");
  EXPECT_EQ(shown["pach"], "00007");
  ASSERT_TRUE(ok);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(busy, "1");
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(shown["parts"], "Страховая часть / Накопительная часть");
  EXPECT_EQ(shown["opened EditFirm"], "ООО \"Ромашка\"");
  EXPECT_EQ(shown["opened EditYear"], "2012");
  EXPECT_EQ(shown["opened EditPach"], "00005");
  EXPECT_EQ(shown["opened EditDate"], "15.01.2014");
  EXPECT_EQ(shown["opened EditRNR"], "87-1-12345");
  EXPECT_EQ(shown["opened EditSN"], "0");
  EXPECT_EQ(shown["opened EditPS"], "0.000000000000");
  EXPECT_EQ(shown["formatted"], "087-001-012345");
  EXPECT_EQ(shown["kpp"], "770101000");
  EXPECT_EQ(shown["EditOSU"], "300.00");
  EXPECT_EQ(shown["EditSU"], "500.00");
  EXPECT_EQ(shown["EditOstS"], "200.00");
  EXPECT_EQ(shown["EditDolgS"], "0.00");
  EXPECT_EQ(shown["EditPS"], "100.000000000000");
  ASSERT_GE(Boxes.size(), 4u);
  EXPECT_NE(Boxes[0].find("(512000 руб. для 2012 года)"), std::string::npos) << Boxes[0];
  EXPECT_EQ(Boxes[1], "\r\"Календарный год\" не может быть меньше \"2013\"!\r");
  EXPECT_EQ(Boxes[3], "\rЕсли КПП должен состоять из 9 цифр!\r");
  EXPECT_EQ(caption, "Пачки");
  EXPECT_EQ(label, "№ 00005");
  EXPECT_EQ(category, "НР");
  EXPECT_EQ(period, 3); // the report's quarter
  EXPECT_EQ(moves, "111111");
  EXPECT_EQ(order, "BitBtnOK BitBtnCopy BitBtnLgot BitBtnDolg BitBtnDogovor BitBtnDeti "
                   "BitBtnSplit200 BitBtnXml BButtonRTF BitBtnCancel | BitBtnSave BitBtnRest "
                   "BitBtnNext BitBtnMerge BitBtnOpen ");

  // The road in the log: the organisations module around the report's values.
  EXPECT_EQ(
      TextsMissingInOrder(LogText(), {"Загрузка модуля \"Организации\"...",
                                      "Загрузка модуля \"Организации\" завершена", "Отчет...",
                                      "- Год: 2012", "- Номер: 5", "Отчет закрыт", "- Год: 2013",
                                      "- Номер: 6", "Выгрузка модуля \"Организации\"...",
                                      "Выгрузка модуля \"Организации\" завершена"}),
      "");

  // The values back: the year of the window, the period, the number of the inventory.
  EXPECT_EQ(values[dvYear], "2013");
  EXPECT_EQ(values[dvPeriod], "03");
  EXPECT_EQ(values[dvNumber], "6");
  EXPECT_EQ(values[dvDate], "20140115");
  const auto card = FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ГОД", "2013"},
                                                                     {"ПЕР", "3"},
                                                                     {"ПАЧ", "00005"},
                                                                     {"РНР", "087-001-012345"},
                                                                     {"КПП", "770101000"},
                                                                     {"СУп", "1000.00"},
                                                                     {"СН", "500.00"},
                                                                     {"ОСп", "200.00"}})
    EXPECT_EQ(card.count(key) ? card.at(key) : "<none>", value) << key;
  EXPECT_EQ(card.count("ЪФЛИП"), 0u);
  // The new pack takes the number after the inventory's.
  TLxBase base;
  base.FileNameSet(Doc + "Pachki.LXB");
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordNext() && base.View());
  EXPECT_EQ(base.FieldGet("ПАЧ", ""), "00006");
  EXPECT_EQ(base.FieldGet("ФРМ", ""), "СЗВ-6-4");
  EXPECT_EQ(base.FieldGet("ГОД", ""), "2013");
  EXPECT_EQ(base.FieldGet("СВД", ""), "исходные");
  // An initial pack takes the report's sums onto its current page.
  EXPECT_EQ(base.FieldGet("СУп", ""), "1000.00");
  EXPECT_EQ(base.FieldGet("СН", ""), "500.00");
  EXPECT_EQ(base.FieldGet("ОСп", ""), "200.00");
  base.BaseClose();
}

// The register's pack commands by the selected pack: with none, only those of the whole list;
// a corrective pack keeps its cards, a debt pack is neither saved nor split, and the split
// waits for a 201st card. A pack of no information type moves its cards as an initial one.
TEST_F(PersRecords64Test, TheRegistersPackCommandsFollowTheSelectedPack) {
  struct TCase {
    const char *Pach, *Form, *Svd;
    bool Debt;
    const char *Kol;
    const char *Enabled; // Copy Save Split, Dolg Dogovor Lgot Deti, Rest Merge Next Xml RTF
    const char *Period;  // the caption of the period group under the list
  };
  const TCase cases[] = {
      {"00006", "СЗВ-6-4", "исходные", false, "201", "111 1111 11111",
       " Исходные сведения за период "},
      {"00007", "СЗВ-6-4", "исходные", false, "200", "110 1111 11111",
       " Исходные сведения за период "},
      {"00008", "СЗВ-6-4", "корректирующие", false, "201", "111 0000 11111",
       " Корректирующие сведения за период "},
      {"00009", "СЗВ-6-4", "отменяющие", false, "1", "110 0000 11111",
       " Отменяющие сведения за период "},
      {"Dolg1", "СЗВ-6-4", "", true, "201", "100 0000 11111", " Сведения за период "},
      {"00010", "СЗВ-6-4", "", false, "201", "111 1111 11111", " Сведения за период "},
      {"00011", "СЗВ-6-1", "исходные", false, "1", "110 0000 11111",
       " Исходные сведения за период "},
  };
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  ASSERT_TRUE(kard.BaseControl(true, true, true));
  std::vector<std::string> codes;
  for (const TCase &c : cases) {
    int32_t kind = -1;
    std::string code;
    ASSERT_TRUE(pfrlegacy::PackRecordAdd(kard, kind, code,
                                         {.Pach = c.Pach,
                                          .Kat = "НР",
                                          .Frm = c.Form,
                                          .Svd = c.Svd,
                                          .Debt = c.Debt,
                                          .God = "2013",
                                          .Per = "3",
                                          .Dgv = "трудовой"}))
        << c.Pach;
    ASSERT_TRUE(kard.CardValueUpdate(0, code, "КОЛ", c.Kol));
    codes.push_back(code);
  }
  std::string none, inventory;
  std::vector<std::string> shown;
  ASSERT_TRUE(RegisterRun([&](QDialog *d) {
    auto &w = *static_cast<pfrlegacy::TFormKard *>(d);
    // The edit panel names the inventory's pack by the form's own label.
    inventory = LabelText(d, "LabelADV62") + " " + LabelText(d, "LabelPach");
    const auto state = [d] {
      std::string s;
      for (const std::vector<const char *> &group :
           {std::vector<const char *>{"BitBtnCopy", "BitBtnSave", "BitBtnSplit200"},
            {"BitBtnDolg", "BitBtnDogovor", "BitBtnLgot", "BitBtnDeti"},
            {"BitBtnRest", "BitBtnMerge", "BitBtnNext", "BitBtnXml", "BButtonRTF"}}) {
        s += s.empty() ? "" : " ";
        for (const char *name : group)
          s += ChildNamed(d, name)->isEnabled() ? "1" : "0";
      }
      return s;
    };
    none = state();
    for (const std::string &code : codes) {
      w.View->RowSelect(w.View->ItemCode.EntryFind(0, code));
      w.View->SelectionUpdate();
      shown.push_back(state() + " |" + QtToCp(w.GroupBoxPeriod->title()));
    }
  }));
  EXPECT_EQ(inventory, "Пачка АДВ-6-2 № 00005");
  EXPECT_EQ(none, "000 0000 11111");
  ASSERT_EQ(shown.size(), std::size(cases));
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], cases[i].Enabled + std::string(" |") + cases[i].Period) << cases[i].Pach;
}

// A refused "Открыть отчет" still writes the year, the numbers and the inventory's number in
// their form; the window opens on that button; Tab passes over the debt's percentages, not the
// period's.
TEST_F(PersRecords64Test, ARefusedOpeningStillNormalisesTheYearAndTheNumbers) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2013", "03", "1", "20140115", "5"};
  std::map<std::string, std::string> shown;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([&](QDialog *f) {
    shown["focus"] = f->focusWidget() ? f->focusWidget()->objectName().toStdString() : "";
    for (const char *name : {"EditPS", "EditPN", "EditOPS", "EditOPN"})
      shown["tab " + std::string(name)] =
          (ChildNamed(f, name)->focusPolicy() & Qt::TabFocus) ? "tab" : "no tab";
    ClickButton(f, "CheckBox3"); // no period ticked: the second check refuses
    TypeInto(f, "EditYear", "13");
    TypeInto(f, "EditRNR", " 087-001-012345 ");
    TypeInto(f, "EditINN", " 7707083893 ");
    TypeInto(f, "EditKPP", " 770101000 ");
    TypeInto(f, "EditPach", "7");
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    for (const char *name : {"EditYear", "EditRNR", "EditINN", "EditKPP", "EditPach"})
      shown[name] = Text(f, name);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rНе указан отчетный период!\r");
  for (const auto &[name, value] : std::map<std::string, std::string>{{"EditYear", "0013"},
                                                                      {"EditRNR", "087-001-012345"},
                                                                      {"EditINN", "7707083893"},
                                                                      {"EditKPP", "770101000"},
                                                                      {"EditPach", "00007"},
                                                                      {"focus", "BitBtnOK"},
                                                                      {"tab EditPS", "tab"},
                                                                      {"tab EditPN", "tab"},
                                                                      {"tab EditOPS", "no tab"},
                                                                      {"tab EditOPN", "no tab"}})
    EXPECT_EQ(shown[name], value) << name;
}

// A settings file that cannot be used: no window, and Execute still logs the report's opening
// and closing with the document's values around the refused start.
TEST_F(PersRecords64Test, AnUnusableSettingsFileLogsTheReportAroundItsRefusal) {
  ASSERT_TRUE(std::filesystem::create_directory(Doc + "Rekv.LXB"));
  TDocValues values = {"СЗВ-6", Employer(), "2013", "03", "1", "20140115", "5"};
  Box("LxBase - Сообщение", mrCancel);
  Box("Системная ошибка", mrOK);
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(Boxes.size(), 2u);
  const std::string log = LogText();
  EXPECT_EQ(TextsMissingInOrder(
                log, {"PersRecords64_13a: (0) Отчет...", "PersRecords64_13a: (0) - Год: 2013",
                      "PersRecords64_13a: (0) Отчет закрыт", "PersRecords64_13a: (0) - Номер: 5",
                      "PersRecords64_13a: (0) Выгрузка модуля \"Организации\" "
                      "завершена"}),
            "")
      << log;
}

// The report's closing names the payer as the window left it, also when it was cancelled: a
// cleared payer logs empty codes, the document keeping its own.
TEST_F(PersRecords64Test, TheReportsClosingLogsThePayerTheWindowLeft) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2013", "03", "1", "20140115", "5"};
  const TDocValues given = values;
  Box("Внимание!", mrOK); // the limit warning
  User().In("FormRekv").Then([](QDialog *f) {
    ClickButton(f, "BitBtnFirmClear");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(values, given);
  const std::string log = LogText();
  const size_t closed = log.find("(0) Отчет закрыт");
  ASSERT_NE(closed, std::string::npos) << log;
  std::vector<std::string> codes;
  for (const char *caption : {"(G-код): ", "(K-код): "}) {
    const size_t at = log.find(caption, closed);
    ASSERT_NE(at, std::string::npos) << caption;
    const size_t from = at + std::string(caption).size();
    codes.push_back(log.substr(from, log.find_first_of("\r\n", from) - from));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"", ""}));
  EXPECT_NE(log.find("(K-код): " + StrLastItem(ref)), std::string::npos) << "the opening's";
}

// Without the reference books the register is not shown; the parameters are saved all the
// same.
TEST_F(PersRecords64Test, WithoutTheReferenceBooksNoRegister) {
  ASSERT_TRUE(OsFileDelete(SysDll + "RefBooks10a.so"));
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6", ref, "2013", "03", "1", "20140115", "5"};
  std::string missing;
  Box("Внимание!", mrOK);
  User().In("FormRekv").Then([](QDialog *f) {
    TypeInto(f, "EditRNR", "087-001-012345");
    TypeInto(f, "EditKPP", "770101001");
    ClickButton(f, "BitBtnOK");
  });
  User().Then([&missing](QDialog *d) {
    missing = BoxText(d);
    d->done(mrOK);
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_NE(missing.find("Необходим модуль \"RefBooks10a.dll\""), std::string::npos) << missing;
  EXPECT_FALSE(OsFileExists(Doc + "Pachki.LXB"));
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").at("ПАЧ"), "00005");
}

// The SZV-6-2 register of a corrected 2012 pack, printed from its person list: the heads of
// the first four columns on lines of their own, each merged down over the second head row; a
// place of the address without its abbreviation is its name alone; the signature's captions 8
// points above the date line.
TEST_F(PersRecords64Test, TheSzv62RegisterAsThe2013FormSetsItsHeadsAndAddresses) {
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun([this](QDialog *k) {
    CorrectivePackAdd(k, "СЗВ-6-2");
    // A person of the new pack, as the card editor keeps one.
    pfrlegacy::TSpisUse use;
    use.FileNameSet(Doc + "00006Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(use, {{{"ФАМ", "ИВАНОВ"},
                                             {"ИМЯ", "ИВАН"},
                                             {"СРН", "112-233-445 95"},
                                             {"РСН", "РОССИЯ"},
                                             {"РГН", "ТУЛА"},
                                             {"РУН", "ЛЕНИНА"},
                                             {"РУС", "УЛ"}}});
    User().In("FormSpis").Then([](QDialog *s) {
      ClickButton(s, "BButtonRTF");
      ClickButton(s, "BitBtnCancel");
    });
    ClickButton(k, "BitBtnOK");
  }));
  const std::string file = Doc + "0006SZV6.rtf";
  ASSERT_TRUE(opener.WasOpened(file)) << Boxes.size();
  const std::string text = TOffice::Text(file);
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(text),
                              {{"№", "п/п", "Ф.И.О.", "застрахованного", "лица", "Страховой номер",
                                "индивидуального лицевого счета", "Адрес для направления"},
                               {"1", "ИВАНОВ ИВАН", "112-233-445 95"}}),
            "");
  EXPECT_NE(text.find("РОССИЯ, , , , ТУЛА, , ЛЕНИНА УЛ, , ,"), std::string::npos) << text;
  const std::string flat = TOffice::Flat(file);
  size_t merged = 0;
  for (size_t at = flat.find("table:number-rows-spanned=\"2\""); at != std::string::npos;
       at = flat.find("table:number-rows-spanned=\"2\"", at + 1))
    ++merged;
  EXPECT_EQ(merged, 4u);
  // The empty paragraph between the captions and the date line.
  const size_t date = flat.find(CpToQt("Дата __________________").toStdString());
  ASSERT_NE(date, std::string::npos);
  const size_t gap = flat.rfind("<text:p ", flat.rfind("<text:p ", date) - 1);
  const std::string key = "text:style-name=\"";
  const size_t name = flat.find(key, gap) + key.size();
  const std::string style =
      "<style:style style:name=\"" + flat.substr(name, flat.find('"', name) - name) + "\"";
  const size_t at = flat.find(style);
  ASSERT_NE(at, std::string::npos) << style;
  EXPECT_NE(flat.substr(at, flat.find("</style:style>", at) - at).find("fo:font-size=\"8pt\""),
            std::string::npos)
      << flat.substr(gap, 200);
}

// The 2013 ADV-6-2 file closed while it is built: its cancel is logged before the box says so,
// its end after the box.
TEST_F(PersRecords64Test, The2013Adv62FileCancelledLogsTheCancelBeforeItsBoxAndTheEndAfter) {
  ASSERT_FALSE(RegisterPack("00006", "НР", "СЗВ-6-4", "исходные").empty());
  Adv62CancelLogged({"СЗВ-6", Employer(), "2013", "03", "1", "20140115", "5"}, "EditRNR",
                    "087-001-012345", "PersRecords64_13a");
}

// The ADV-6-2 file and the merge walk the register as it shows its packs, sorted by category:
// packs of one category added apart make one group with one subtotal, and one merge group
// whose first pack shown is its result.
TEST_F(PersRecords64Test, TheAdv62FileAndTheMergeGroupThePacksAsTheRegisterShowsThem) {
  const std::pair<const char *, const char *> packs[] = {
      {"00006", "НР"}, {"00007", "ВЖНР"}, {"00008", "НР"}};
  for (const auto &[number, category] : packs)
    ASSERT_FALSE(RegisterPack(number, category, "СЗВ-6-4", "исходные").empty());
  std::string file, progress;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("ADV62Xml").Then([&](QDialog *x) {
      // The progress as the build shows it between its lines.
      file = Adv62FileWatched(x, progress);
      ClickButton(x, "BitBtnCancel");
    });
    ClickButton(k, "BitBtnXml");
    Box("Внимание", mrCancel); // the merge's question, answered "Нет"
    // Declined, the merge still counts the three packs again, each list closing itself.
    for (int i = 0; i < 3; ++i)
      User().In("FormNova").Wait();
    ClickButton(k, "BitBtnMerge");
  }));
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\rОбъединить данные пачек по категориям:\rВЖНР: 00007\rНР: 00006, 00008\r");
  // After each line its progress names the next one, in both walks: after the last (2), 3.
  EXPECT_EQ(progress, " 1/2 2/2 3/2 1/2 2/2 3/2");
  std::vector<std::string> rows;
  for (size_t at = file.find("<ТипСтрокиОсведениях>"); at != std::string::npos;
       at = file.find("<ТипСтрокиОсведениях>", at + 1)) {
    const size_t from = at + std::string("<ТипСтрокиОсведениях>").size();
    std::string row = file.substr(from, file.find('<', from) - from);
    const size_t category = file.find("<КодКатегории>", from);
    if (row != "ПО СТРАХОВАТЕЛЮ" && category != std::string::npos)
      row += " " + file.substr(category + 14, file.find('<', category + 14) - category - 14);
    rows.push_back(row);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"ПО ПАЧКЕ ВЖНР", "ПО КАТЕГОРИИ ВЖНР", "ПО ПАЧКЕ НР",
                                            "ПО ПАЧКЕ НР", "ПО КАТЕГОРИИ НР", "ПО СТРАХОВАТЕЛЮ"}))
      << file;
}

// The 2013 SZV-6-4 file from the person list's button: the person's log line names him as the
// card holds his names (no patronymic: a blank after the first name), and a period's empty end
// is logged as it takes the pack's end, before the period's start is, and for a period after
// the pack's end, which is not written, too.
TEST_F(PersRecords64Test, The2013Szv64FileLogsTheNamesAsHeldAndAnEmptyEndAsItIsReplaced) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(code.empty());
  pfrlegacy::TNovaUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use,
                                    {{{"ТБН", "7"},
                                      {"ФАМ", "Кузнецов"},
                                      {"ИМЯ", "Олег"},
                                      {"СРН", "111-222-333 72"},
                                      {"ДГВ", "трудовой"},
                                      {"С1", "20121201"},
                                      {"С2", ""},
                                      {"С1", "20130501"},
                                      {"С2", ""}}},
                                    true);
  std::string file;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormNova").Then([&](QDialog *s) {
      User().In("NovaXml").Then([&](QDialog *x) {
        QWidget *save = ChildNamed(x, "BitBtnSave");
        EXPECT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }, 20000));
        file = QtToCp(x->findChild<QPlainTextEdit *>()->toPlainText());
        ClickButton(x, "BitBtnCancel");
      });
      ClickButton(s, "BitBtnXml");
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, code, "BitBtnOK");
  }));
  EXPECT_EQ(TextsMissingInOrder(LogText(),
                                {"(0)   001 (7) \"111-222-333 72\" КУЗНЕЦОВ ОЛЕГ \r\n",
                                 "(0)    Конец стажа \"\" заменен на \"20130331\"\r\n",
                                 "(0)    Начало стажа \"20121201\" заменено на \"20130101\"\r\n",
                                 "(0)    Конец стажа \"\" заменен на \"20130331\"\r\n",
                                 "(0)  Формирование сведений завершено\r\n"}),
            "");
  // Only the first period is written, within the pack's quarter.
  size_t periods = 0;
  for (size_t at = file.find("<СтажевыйПериод>"); at != std::string::npos;
       at = file.find("<СтажевыйПериод>", at + 1))
    ++periods;
  EXPECT_EQ(periods, 1u) << file;
  EXPECT_NE(file.find("<ДатаНачалаПериода>01.01.2013</ДатаНачалаПериода>"), std::string::npos);
}

// The 2013 pack editor: a pack of a form it does not offer opens with no form chosen, and the
// save asks for one; "=" adds the payment fields as they stand, a blank after a pasted number
// counting among its decimals.
TEST_F(PersRecords64Test, The2013PackEditorLeavesAnUnknownFormUnchosenAndAddsUntrimmed) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-5", "корректирующие");
  std::string form, sum;
  int forms = 0, oldPage = 0;
  ASSERT_TRUE(RegisterRun(
      [&](QDialog *k) {
        User().In("FormKardJob").Then([&](QDialog *j) {
          auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
          form = QtToCp(e.ComboBoxFr->currentText()) + "|" + StrOfInt(e.ComboBoxFr->currentIndex());
          forms = e.ComboBoxFr->count();
          // As pasted: the key filter lets no blank through.
          // The sum edits and buttons go by their own names, on both pages.
          const auto edit = [j](const char *Name) {
            return static_cast<QLineEdit *>(ChildNamed(j, Name));
          };
          TextSet(edit("EditPerS"), "1.5 ");
          TextSet(edit("EditUplS"), "2");
          ClickButton(j, "ButtonSumS");
          sum = TextOf(edit("EditSumS"));
          const std::pair<const char *, const char *> olds[] = {{"EditOSN_Old", "СНд"},
                                                                {"EditOPN_Old", "ПНд"},
                                                                {"EditOstN_Old", "ОНп"},
                                                                {"EditDolgN_Old", "дНп"}};
          for (const auto &[name, key] : olds)
            oldPage += edit(name) && edit(name) == e.Pages[1].Edits[key] ? 1 : 0;
          Box("Внимание!", mrOK);
          ClickButton(j, "BitBtnOK"); // refused: no form
          ClickButton(j, "BitBtnCancel");
        });
        RowPress(k, code, "BitBtnEdit");
      },
      "06"));
  EXPECT_EQ(form, "|-1");
  EXPECT_EQ(forms, 3);
  EXPECT_EQ(sum, "3.50");
  EXPECT_EQ(oldPage, 4);
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\r\"Тип формы\" не указан!\r\rНужно выбрать \"Тип формы\" из списка!\r");
  // Cancelled, the card keeps its form.
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  std::string frm;
  kard.CardValueDefGet(0, code, "ФРМ", "", frm);
  EXPECT_EQ(frm, "СЗВ-5");
}

// The 2013 pack editor's form checks of the year name no control: refused, the focus stays
// where the user had it.
TEST_F(PersRecords64Test, The2013PackEditorsFormCheckLeavesTheFocus) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-1", "исходные");
  std::string focus;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormKardJob").Then([&](QDialog *j) {
      ChildNamed(j, "EditKol")->setFocus();
      Box("Внимание!", mrOK);
      ClickButton(j, "BitBtnOK");
      focus = j->focusWidget() ? QtToCp(j->focusWidget()->objectName()) : "";
      ClickButton(j, "BitBtnCancel");
    });
    RowPress(k, code, "BitBtnEdit");
  }));
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "\r\"Тип формы\" для \"2013\" года\rможет быть  только \"СЗВ-6-4\"!\r");
  EXPECT_EQ(focus, "EditKol");
}

// The 2013 pack editor: a corrective pack shows the shares it holds, the type's rules computing
// none of them again.
TEST_F(PersRecords64Test, The2013PackEditorShowsACorrectivePacksSharesAsHeld) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-1", "корректирующие", "2012", "12");
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  for (const auto &[key, value] :
       {std::pair{"СН", "100.00"}, std::pair{"СУ", "50.00"}, std::pair{"ПС", "1.000000000000"}})
    ASSERT_TRUE(kard.CardValueUpdate(0, code, key, value)) << key;
  std::string share;
  ASSERT_TRUE(RegisterRun(
      [&](QDialog *k) {
        User().In("FormKardJob").Then([&](QDialog *j) {
          share = TextOf(static_cast<pfrlegacy::TFormKardJob *>(j)->Pages[0].Edits["ПС"]);
          ClickButton(j, "BitBtnCancel");
        });
        RowPress(k, code, "BitBtnEdit");
      },
      "06"));
  EXPECT_EQ(share, "1.000000000000");
}

// The 2013 records' "Копировать": its hint on the button and the status line, and the copy's
// end logged as the command's last step, before every pack is recounted.
TEST_F(PersRecords64Test, The2013CopyHasItsHintAndLogsItsEndBeforeTheRecount) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные", "2012", "12");
  ASSERT_FALSE(code.empty());
  pfrlegacy::TNovaUse nova;
  nova.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(nova, {{{"ФАМ", "ИВАНОВ"}}});
  std::string hints;
  ASSERT_TRUE(RegisterRun([&](QDialog *d) {
    QWidget *copy = ChildNamed(d, "BitBtnCopy");
    hints = QtToCp(copy->toolTip()) + "|" + QtToCp(copy->statusTip());
    Box("Внимание", mrOK);  // copy into a new pack
    Box("Сообщение", mrOK); // copied
    for (int i = 0; i < 2; ++i)
      User().In("FormNova").Wait();
    RowPress(d, code, "BitBtnCopy");
  }));
  EXPECT_EQ(hints, "Копировать в новую пачку|Копировать в новую пачку");
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back(), "\rКопирование в пачку \"00007\" выполнено.\r");
  const std::string log = LogText();
  EXPECT_EQ(
      TextsMissingInOrder(log, {"Копирование карточек в новую пачку...", " Пачка:00006",
                                " Пачка (00007) создана", " Копирование выполнено",
                                "Копирование карточек в новую пачку завершено",
                                "Работа с пачкой \"00006\"...", "Работа с пачкой \"00007\"..."}),
      "")
      << log;
}

// The 2013 records' "Корр. / Отм." as cancelling: a saved SZV-6-4 pack comes back as a
// cancelling SZV-6-4 pack (only an SZV-6-1 one would become SZV-6-2).
TEST_F(PersRecords64Test, ACancellingRestoreKeepsAnSzv64PacksForm) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные", "2012", "12");
  ASSERT_FALSE(code.empty());
  pfrlegacy::TNovaUse nova;
  nova.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(nova, {{{"ФАМ", "ИВАНОВ"}}});
  ASSERT_TRUE(RegisterRun([&](QDialog *d) {
    Box("Сообщение", mrOK); // saved
    RowPress(d, code, "BitBtnSave");
    User().In("OpenDialog1").Then([](QDialog *o) {
      auto *open = qobject_cast<QFileDialog *>(o);
      open->selectFile(open->directory().filePath(QStringLiteral("00006Spis.LXB")));
      o->accept();
    });
    Box("Внимание", mrNo);     // not corrective
    Box("Внимание", mrYes);    // cancelling
    Box("Внимание", mrCancel); // the person sums left
    Box("Сообщение", mrOK);    // restored
    Box("Внимание", mrCancel); // the saved pack kept
    for (int i = 0; i < 2; ++i)
      User().In("FormNova").Wait();
    ClickButton(d, "BitBtnRest");
  }));
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  std::string added, pach = "<none>", frm = "<none>";
  ASSERT_TRUE(kard.CodeOfValueDefFind(0, "СВД", "отменяющие", "", added));
  kard.CardValueDefGet(0, added, "ФРМ", "<none>", frm);
  kard.CardValueDefGet(0, added, "ПАЧ", "<none>", pach);
  EXPECT_EQ(frm, "СЗВ-6-4");
  EXPECT_EQ(pach, "00007");
}

// "Неоплаченные долги" of the 2013 register on a pack of debt cards only: the pack becomes a
// debt pack under the next debt number, its person file renamed, logged in the move's order.
TEST_F(PersRecords64Test, The2013DebtMoveTurnsAPackOfDebtsIntoADebtPack) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(code.empty());
  pfrlegacy::TNovaUse nova;
  nova.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(nova, {{{"ФАМ", "ИВАНОВ"}, {"ДСЧ", "15.00"}}});
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    Box("Внимание", mrOK);  // the whole pack, "Изменить"
    Box("Сообщение", mrOK); // changed
    User().In("FormNova").Wait();
    RowPress(k, code, "BitBtnDolg");
  }));
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[1], "\rВсе карточки текущей пачки (00006)\rподходят для пачки \"Неоплаченные "
                      "долги\".\r\rИзменить тип формы пачки на\r\"Неоплаченные долги\"?\r");
  EXPECT_EQ(Boxes[2], "\rТип формы пачки (00006) изменен на \"Неоплаченные долги\".\r");
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  std::string pach, debt, svd;
  kard.CardValueDefGet(0, code, "ПАЧ", "<none>", pach);
  kard.CardValueDefGet(0, code, "Долг", "<none>", debt);
  kard.CardValueDefGet(0, code, "СВД", "<none>", svd);
  EXPECT_EQ(pach + " " + debt + " " + svd, "Dolg1 1 <none>"); // СВД removed
  EXPECT_TRUE(OsFileExists(Doc + "Dolg1Spis.LXB"));
  EXPECT_FALSE(OsFileExists(Doc + "00006Spis.LXB"));
  const std::string log = LogText();
  const std::string p = "PersRecords64_13a: ";
  EXPECT_EQ(TextsMissingInOrder(
                log, {p + "(0) Перемещение подходящих карточек в пачку \"Неоплаченные долги\"...",
                      p + "(1)  Анализ пачки (00006)...",
                      p + "(0)  Анализ пачки (00006) завершен=успешно",
                      p + "(0)  Записей=1 ОСТАВИТЬ=НЕТ ПЕРЕМЕЩАТЬ=есть",
                      p + "(1)  Замена типа формы на \"Неоплаченные долги\"...",
                      p + "(0)  Переименование \"" + Doc + "00006Spis.LXB\" => \"" + Doc +
                          "Dolg1Spis.LXB\" выполнено",
                      p + "(0)  Замена типа формы на \"Неоплаченные долги\" выполнена",
                      p + "(0) Перемещение подходящих карточек в пачку \"Неоплаченные долги\" "
                          "завершено"}),
            "")
      << log;
}

// "След. период" of the 2013 register takes an SZV-6-4 pack too: its person list asks to
// count its debts, prepares the pack and the pass ends with the closing box.
TEST_F(PersRecords64Test, The2013NextPeriodPreparesAnSzv64Pack) {
  ASSERT_FALSE(RegisterPack("00006", "НР", "СЗВ-6-4", "исходные").empty());
  pfrlegacy::TNovaUse nova;
  nova.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(nova, {{{"ФАМ", "ИВАНОВ"}, {"ДСЧ", "10.00"}}});
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormNova").Wait();
    Box("Внимание!", mrOK); // the debts' count, "Продолжить"
    Box("Сообщение", mrOK);
    ClickButton(k, "BitBtnNext");
  }));
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[1], "\rВНИМАНИЕ!\r\rСейчас будет произведен расчет задолженности\rпо пачке "
                      "00006: \"исходные\"-\"НР\".\r\rДождитесь завершения, окно будет закрыто "
                      "автоматически!\r");
  EXPECT_EQ(Boxes[2], "\rЕсли при расчете не было сообщений об ошибках\rи расчеты не были "
                      "принудительно завершены\rили отменены, то можно приступать \rк добавлению "
                      "пачек нового отчета,\rа старые пачки нужно будет удалить.\r");
}

// The 2013 merge through the register: an SZV-6-1 pack and an SZV-6-4 pack of one category make
// one group whose first pack takes the other's persons under a code of its own and becomes an
// SZV-6-4 pack; the merged pack's file stays as it was and its deletion may be refused.
TEST_F(PersRecords64Test, The2013MergeGathersEachFormOfACategoryIntoAnSzv64Pack) {
  const std::string result = RegisterPack("00006", "НР", "СЗВ-6-1", "исходные");
  const std::string merged = RegisterPack("00007", "НР", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(result.empty() || merged.empty());
  pfrlegacy::TSpisUse spis;
  spis.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(spis, {{{"ФАМ", "ИВАНОВ"}}, {{"ФАМ", "ПЕТРОВ"}}});
  pfrlegacy::TNovaUse nova;
  nova.FileNameSet(Doc + "00007Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(nova, {{{"ФАМ", "СИДОРОВ"}}});
  std::string refused;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    Box("Внимание", mrOK);  // the groups, "Да"
    Box("Сообщение", mrOK); // the result pack
    Box("Внимание", mrOK);  // the merged pack not needed
    // The deletion's confirmation, "Нет".
    User().Then([&refused](QDialog *d) {
      refused = BoxText(d);
      d->done(mrNo);
    });
    Box("Внимание", mrOK); // the form changed
    // The refresh counts both packs again, each an SZV-6-4 list now.
    for (int i = 0; i < 2; ++i)
      User().In("FormNova").Wait();
    ClickButton(k, "BitBtnMerge");
  }));
  ASSERT_EQ(Boxes.size(), 5u);
  EXPECT_EQ(Boxes[1], "\rОбъединить данные пачек по категориям:\rНР: 00006, 00007\r");
  EXPECT_EQ(Boxes[2], "\rОбъединенная пачка-результат: \"00006\"\r");
  EXPECT_EQ(Boxes[3], "\rПачка \"00007\" не нужна.\rЕе можно удалить.\r");
  EXPECT_EQ(Boxes[4], "\rТип формы пачки \"00006\" изменен на \"СЗВ-6-4\".\r");
  EXPECT_EQ(refused, "\rПроизводить удаление пачки\r(00007 СЗВ-6-4)?\r");
  pfrlegacy::TKardUse kard;
  kard.FileNameSet(Doc + "Pachki.LXB");
  std::string frm, count, kept;
  kard.CardValueDefGet(0, result, "ФРМ", "<none>", frm);
  kard.CardValueDefGet(0, result, "КОЛ", "<none>", count);
  EXPECT_EQ(frm, "СЗВ-6-4");
  EXPECT_EQ(count, "3");
  EXPECT_TRUE(kard.CardValueDefGet(0, merged, "ФРМ", "<none>", kept));
  EXPECT_EQ(kept, "СЗВ-6-4");
  // "surname code" of each card of a pack's person file, in file order.
  const auto cardsOf = [this, &spis](const char *Pack) {
    TLxBase base;
    base.FileNameSet(Doc + Pack + "Spis.LXB");
    std::vector<std::string> cards;
    EXPECT_TRUE(base.BaseOpen());
    for (bool more = base.RecordGo(spis.SysRecordCount) && base.RecordNext(); more;
         more = base.RecordNext())
      if (base.View())
        cards.push_back(base.FieldGet("ФАМ", "") + " " + base.FieldGet("К", ""));
    base.BaseClose();
    return cards;
  };
  EXPECT_EQ(cardsOf("00007"), std::vector<std::string>{"СИДОРОВ 1"});
  const std::vector<std::string> cards = cardsOf("00006");
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0], "ИВАНОВ 1");
  EXPECT_EQ(cards[1], "ПЕТРОВ 2");
  EXPECT_TRUE(cards[2].starts_with("СИДОРОВ ")) << cards[2];
  EXPECT_NE(cards[2], "СИДОРОВ 1");
  EXPECT_NE(cards[2], "СИДОРОВ 2");
}

} // namespace

// An SZV-6-1 pack's file as the person list's "Фа&йл (7.0)" writes it through the module: a
// corrective pack of the fourth quarter of 2012 in the report of the first quarter of 2013,
// its two persons with their addresses, contributions as stored and periods of service cut
// to the corrected quarter, read by xmllint and held byte for byte against its golden file.
TEST_F(PersRecords64Test, TheSzv61PackFileOfACorrectivePackEqualsItsGoldenFile) {
  ASSERT_FALSE(CorrectiveSzv61Pack().empty());
  const std::string golden = "PFR-700-Y-2013-ORG-087-001-012345-DCK-00006-DPT-000000-DCK-00000.XML";
  std::string proposed;
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [&](QDialog *k) {
        User().In("FormSpis").Then([&](QDialog *s) {
          User().In("SpisXml").Then([&](QDialog *x) {
            QWidget *save = ChildNamed(x, "BitBtnSave");
            EXPECT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }, 20000));
            User().In("SaveDialog1").Then([&proposed](QDialog *d) {
              const QStringList files = static_cast<QFileDialog *>(d)->selectedFiles();
              proposed = files.isEmpty() ? std::string() : QtToCp(files.front());
              d->accept();
            });
            Box("Сообщение", mrOK); // saved
            ClickButton(x, "BitBtnSave");
            ClickButton(x, "BitBtnCancel");
          });
          ClickButton(s, "BitBtnXml");
          ClickButton(s, "BButtonRTF");
          ClickButton(s, "BitBtnCancel");
        });
        // The user clicks the one pack's line, then opens it.
        for (QAbstractScrollArea *box : k->findChildren<QAbstractScrollArea *>())
          if (box->objectName().endsWith(QStringLiteral("LxColLiListBox")))
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        ClickButton(k, "BitBtnOK");
      },
      "03", [](QDialog *f) { TypeInto(f, "EditForma", "ооо"); }));
  EXPECT_EQ(proposed, Doc + golden);
  const std::string file = Doc + golden;
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  EXPECT_EQ(
      ToolRun({"xmllint", "--xpath",
               "string(//СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ[2]/ФИО/Фамилия)", file},
              out),
      0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("ПЕТРОВ&СИДОРОВ"));
  EXPECT_EQ(
      FileBytes(file),
      FileBytes(SourceFolder() + "/forms/pfr-records/PersRecords64_13a/tests/data/" + golden));
  // The forms' print: the first form's captions and the empty lines between them, in points
  // (the 2-point spacers of the requisites left out).
  const std::string print = Doc + "0006SZV6.rtf";
  ASSERT_TRUE(opener.WasOpened(print));
  const std::string rtf = FileBytes(print);
  const size_t from = rtf.find("Документ утвержден"), to = rtf.find("Документ утвержден", from + 1);
  ASSERT_NE(to, std::string::npos);
  const std::string form = rtf.substr(from, to - from);
  std::map<size_t, std::string> shown;
  for (const char *caption :
       {"Форма СЗВ-6-1", "Сведения о начисленных", "Реквизиты страхователя:", "- отменяющая",
        "Сведения о застрахованном лице:", "Фамилия, Имя, Отчество", "Период работы:", "№ п/п",
        "(должность)", "Дата ____"})
    shown[form.find(caption)] = caption;
  for (size_t at = form.find("\\fs"); at != std::string::npos; at = form.find("\\fs", at + 1)) {
    const size_t end = form.find(' ', at);
    if (form.compare(end, 7, " \\par }") == 0 && IntOfStr(form.substr(at + 3, end - at - 3)) > 4)
      shown[at] = StrOfInt(IntOfStr(form.substr(at + 3, end - at - 3)) / 2);
  }
  std::string order;
  for (const auto &[at, item] : shown)
    order += (order.empty() ? "" : "|") + item;
  EXPECT_EQ(order, "8|Форма СЗВ-6-1|8|Сведения о начисленных|8|Реквизиты страхователя:|"
                   "- отменяющая|10|Сведения о застрахованном лице:|8|Фамилия, Имя, Отчество|8|"
                   "Период работы:|8|№ п/п|8|(должность)|8|Дата ____");
  EXPECT_EQ(TextsMissingInOrder(LogText(), {"  001 112-233-445 95 ИВАНОВ ИВАН ИВАНОВИЧ",
                                            "   Начало стажа 20120901 заменено на 20121001",
                                            "  002 123-456-789 64 ПЕТРОВ&СИДОРОВ ПЁТР <ПЕТРОВИЧ>"}),
            "");
}

// The head's name under the 2013 SZV-6-1 forms and under the SZV-6-2 register joins the three
// names with single blanks and trims the whole: an empty first name leaves two blanks, as on
// the SZV-6-4 form; the list sheet gives the surname with the initials' points.
TEST_F(PersRecords64Test, The2013FormsAndRegisterSignTheHeadsNameTrimmedAsAWhole) {
  const std::string forms = RegisterPack("00006", "нр", "СЗВ-6-1", "исходные");
  const std::string list = RegisterPack("00007", "нр", "СЗВ-6-2", "исходные");
  ASSERT_FALSE(forms.empty() || list.empty());
  for (const char *number : {"00006", "00007"}) {
    pfrlegacy::TSpisUse use;
    use.FileNameSet(Doc + number + "Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(
        use, pfrlegacy::test::Szv61PersonCards("1000.5", "20130101", "дети"), true);
  }
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [&](QDialog *k) {
        for (const std::string &code : {forms, list}) {
          User().In("FormSpis").Then([](QDialog *s) {
            ClickButton(s, "BButtonRTF");
            ClickButton(s, "BitBtnCancel");
          });
          RowPress(k, code, "BitBtnOK");
        }
      },
      "03",
      [](QDialog *f) {
        TypeInto(f, "EditBossName0", "Петров");
        TypeInto(f, "EditBossName1", "");
        TypeInto(f, "EditBossName2", "Петрович");
      }));
  for (const char *file : {"0006SZV6.rtf", "0007SZV6.rtf"}) {
    ASSERT_TRUE(opener.WasOpened(Doc + file)) << file;
    const std::string rtf = FileBytes(Doc + file);
    EXPECT_NE(rtf.find("ПЕТРОВ  ПЕТРОВИЧ"), std::string::npos) << file;
    EXPECT_EQ(rtf.find("ПЕТРОВ ПЕТРОВИЧ"), std::string::npos) << file;
  }
  EXPECT_NE(FileBytes(Doc + "0006SZV6.rtf").find("ПЕТРОВ .П."), std::string::npos);
}

// The SZV-6-4 list's "Печать сводной таблицы для РСВ-1": the pack's monthly payments by the
// birth-year groups that the savings part decides (none: the older group), the counts of the
// non-zero months, written as the pack's RSV1.rtf and handed to the viewer.
TEST_F(PersRecords64Test, TheSzv64ListPrintsItsBirthYearSummary) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные");
  pfrlegacy::TNovaUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(
      use, {{{"ФАМ", "ИВАНОВ"},
             {"СРН", "112-233-445 95"},
             {"СНЧ", "0.00"},
             {"Ч1", "1000"},
             {"Ч2", "0.00"},
             {"Ч3", "15"}},
            {{"ФАМ", "ПЕТРОВ"}, {"СРН", "123-456-789 64"}, {"Ч1", "250.5"}, {"ЧП", "7"}},
            {{"ФАМ", "СИДОРОВ"},
             {"СРН", "111-111-111 45"},
             {"СНЧ", "0.01"},
             {"Ч1", "0.10"},
             {"Ч2", "1"},
             {"Ч3", "2.5"}},
            // A savings part of "-0.00" is no zero as the summary compares texts.
            {{"ФАМ", "ОРЛОВ"}, {"СРН", "987-654-321 83"}, {"СНЧ", "-0.00"}, {"Ч1", "5"}}});
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun([&code](QDialog *k) {
    User().In("FormNova").Then([](QDialog *s) {
      QAction *rsv = s->findChild<QAction *>(QStringLiteral("MenuServPrnRSV"));
      ASSERT_NE(rsv, nullptr);
      EXPECT_EQ(QtToCp(rsv->text()), "Печать сводной таблицы для РСВ-1");
      rsv->trigger();
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, code, "BitBtnOK");
  }));
  const std::string file = Doc + "0006RSV1.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(file));
  for (const char *line :
       {"1966 г.р. и старше (1 месяц): 1250.5", "1966 г.р. и старше (2 месяц): 0.00",
        "1966 г.р. и старше (3 месяц): 15", "1967 г.р. и моложе (1 месяц): 5.10",
        "1967 г.р. и моложе (2 месяц): 1", "1967 г.р. и моложе (3 месяц): 2.5",
        "Количество (предыдущий): 1", "Количество (1 месяц): 4", "Количество (2 месяц): 1",
        "Количество (3 месяц): 2"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_TRUE(lines.front().starts_with("ВНИМАНИЕ!")) << lines.front();
  const std::string flat = TOffice::Flat(file);
  EXPECT_TRUE(OfficeRunBold(flat, "ВНИМАНИЕ!"));
  EXPECT_TRUE(OfficeRunStyled(flat, "ВНИМАНИЕ!", "fo:text-align=\"justify\""));
  EXPECT_FALSE(OfficeRunStyled(flat, "Количество (1 месяц): 3", "fo:text-align=\"center\""));
}

// The 2013 SZV-6-4 forms through the list's "Доку&мент": the person's log line joins the names
// with single blanks and trims the whole, as does the head's name on the form; a period's empty
// end is logged before the period is looked at (so also for one left out), then its start's
// clipping; every spacer of the form is an empty line in Arial, and every empty cell is set in
// the form's 9 points (6 in the heads), making no row taller.
TEST_F(PersRecords64Test, The2013Szv64FormsLogEmptyEndsFirstAndSpaceInArial) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные");
  pfrlegacy::TNovaUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use,
                                    {{{"ТБН", "7"},
                                      {"ФАМ", "ИВАНОВ"},
                                      {"ОТЧ", " ИВАНОВИЧ "},
                                      {"СРН", "112-233-445 95"},
                                      {"ДГВ", "трудовой"},
                                      {"С1", "20121215"},
                                      {"С2", ""},
                                      {"С1", "20120101"},
                                      {"С2", "20121231"},
                                      {"С1", "20140101"},
                                      {"С2", ""}}},
                                    true);
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [&code](QDialog *k) {
        User().In("FormNova").Then([](QDialog *s) {
          ClickButton(s, "BButtonRTF");
          ClickButton(s, "BitBtnCancel");
        });
        RowPress(k, code, "BitBtnOK");
      },
      "03",
      [](QDialog *f) {
        TypeInto(f, "EditBossName0", "Петров");
        TypeInto(f, "EditBossName2", "Петрович");
      }));
  const std::string file = Doc + "0006_S64.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  EXPECT_EQ(TextsMissingInOrder(LogText(), {" (7) \"112-233-445 95\" ИВАНОВ  ИВАНОВИЧ\r\n",
                                            "   Конец стажа \"\" заменен на \"20130331\"",
                                            "   Начало стажа \"20121215\" заменено на \"20130101\"",
                                            "   Конец стажа \"\" заменен на \"20130331\""}),
            "");
  const std::string rtf = FileBytes(file);
  EXPECT_NE(rtf.find("ПЕТРОВ  ПЕТРОВИЧ"), std::string::npos);
  EXPECT_EQ(TOffice::Text(file).find("15.12.2012"), std::string::npos);
  // The form's empty paragraphs, down to the one after the date line.
  const std::string form = rtf.substr(rtf.find("Документ утвержден"));
  std::vector<std::string> spacers;
  for (size_t at = form.find(" \\par }"); at != std::string::npos;
       at = form.find(" \\par }", at + 1)) {
    const std::string group = form.substr(form.rfind('{', at) + 1, at - form.rfind('{', at) - 1);
    if (group.find_first_not_of(" \r\n") != std::string::npos &&
        group[group.find_first_not_of(" \r\n")] == '\\' &&
        group.find_first_of(" \r\n", group.rfind('\\')) == std::string::npos)
      spacers.push_back(group);
  }
  ASSERT_GE(spacers.size(), 10u);
  for (const std::string &group : spacers)
    EXPECT_NE(group.find("\\f1"), std::string::npos) << group;
  EXPECT_NE(spacers.back().find("\\fs4"), std::string::npos) << spacers.back();
  EXPECT_NE(form.find("\\fs4 \\par }", form.find("МП")), std::string::npos);
  size_t empties = 0;
  for (size_t at = form.find("\\cell }"); at != std::string::npos;
       at = form.find("\\cell }", at + 1)) {
    const size_t open = form.rfind('{', at);
    std::string group = form.substr(open + 1, at - open - 1);
    group.erase(0, group.find_first_not_of(" \r\n"));
    group.erase(group.find_last_not_of(" \r\n") + 1);
    if (group.empty() || group[0] != '\\' || group.find(' ') != std::string::npos)
      continue; // a cell with text
    ++empties;
    EXPECT_TRUE(group.ends_with("\\fs18") || group.ends_with("\\fs12")) << group;
  }
  EXPECT_GE(empties, 20u);
}

// A corrective SZV-6-4 pack of the report's own half-year stored as "6": the debt list and the
// statement name the report's "06" under the pack's period, the two texts differing.
TEST_F(PersRecords64Test, The2013DebtListAndStatementHoldThePacksPeriodAsStored) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "корректирующие", "2013", "6");
  pfrlegacy::TNovaUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(
      use, {{{"ФАМ", "ИВАНОВ"}, {"СРН", "112-233-445 95"}, {"ДГВ", "трудовой"}}});
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [&code](QDialog *k) {
        User().In("FormNova").Then([](QDialog *s) {
          ClickButton(s, "BitBtnPrn");
          ClickButton(s, "BitBtnPrnVed");
          ClickButton(s, "BitBtnCancel");
        });
        RowPress(k, code, "BitBtnOK");
      },
      "06", [](QDialog *f) { f->findChild<QCheckBox *>(QStringLiteral("CheckBox6"))->click(); }));
  const std::string debts = Doc + "0006Dolg.rtf", statement = Doc + "0006Ved.rtf";
  ASSERT_TRUE(opener.WasOpened(debts));
  ASSERT_TRUE(opener.WasOpened(statement));
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(debts),
                                {"Задолженности на конец отчетного периода: 2013.06\n",
                                 "(Корректирующие в периоде: 2013.06)\n"}),
            "");
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(statement),
                                {"Ведомость отчетного периода: 2013.06 по пачке: 00006\n",
                                 "(Корректирующие в периоде: 2013.06)\n"}),
            "");
}

// An empty SZV-6-4 pack: the debt list keeps its heads and signature under a total row left
// empty (the list clears its totals), the summary its six captions with nothing after them and
// four counts of 0, the statement a total row of "0.00" values.
TEST_F(PersRecords64Test, AnEmptyPacksDebtListSummaryAndStatement) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-4", "исходные");
  pfrlegacy::TNovaUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use, {});
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun([&code](QDialog *k) {
    User().In("FormNova").Then([](QDialog *s) {
      ClickButton(s, "BitBtnPrn");
      ClickButton(s, "BitBtnPrnVed");
      s->findChild<QAction *>(QStringLiteral("MenuServPrnRSV"))->trigger();
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, code, "BitBtnOK");
  }));
  const auto lines = [&opener, this](const char *Ending) {
    const std::string file = Doc + "0006" + Ending;
    EXPECT_TRUE(opener.WasOpened(file)) << Ending;
    return OfficeLines(TOffice::Text(file));
  };
  EXPECT_EQ(OfficeRunsMissing(lines("Dolg.rtf"),
                              {{"Задолженности на конец отчетного периода: 2013.03",
                                "ООО \"РОМАШКА\"", "№", "СНИЛС", "Фамилия имя отчество", "Страхов.",
                                "Накопит.", "ИТОГО", "..", "наименование должности руководителя"}}),
            "");
  EXPECT_EQ(OfficeRunsMissing(lines("RSV1.rtf"),
                              {{"1966 г.р. и старше (1 месяц):", "1966 г.р. и старше (2 месяц):",
                                "1966 г.р. и старше (3 месяц):", "1967 г.р. и моложе (1 месяц):",
                                "1967 г.р. и моложе (2 месяц):", "1967 г.р. и моложе (3 месяц):",
                                "Количество (предыдущий): 0", "Количество (1 месяц): 0",
                                "Количество (2 месяц): 0", "Количество (3 месяц): 0"}}),
            "");
  std::vector<std::string> total = {"Стаж", "ИТОГО"};
  total.insert(total.end(), 11, "0.00");
  EXPECT_EQ(OfficeRunsMissing(lines("Ved.rtf"), {total}), "");
}

// The 2013 debt list of a corrective pack for 2012: the pack's period over the report's, every
// row of its table framed as its head, the list's own totals (an amount of three decimals
// counted cut to two), and an empty paragraph after the signature.
TEST_F(PersRecords64Test, The2013DebtListIsABorderedTableUnderThePacksPeriod) {
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [this](QDialog *k) {
        CorrectivePackAdd(k, "СЗВ-6-1");
        pfrlegacy::TSpisUse use;
        use.FileNameSet(Doc + "00006Spis.LXB");
        pfrlegacy::test::PersonCardsWrite(
            use,
            {{{"ФАМ", "ИВАНОВ"},
              {"ИМЯ", "ИВАН"},
              {"СРН", "112-233-445 95"},
              {"ДСЧ", "100.555"},
              {"ДНЧ", "20.00"}},
             {{"ФАМ", "ПЕТРОВ"}, {"СРН", "123-456-789 64"}, {"ДСЧ", "50.00"}, {"ДНЧ", "1.50"}}});
        User().In("FormSpis").Then([](QDialog *s) {
          ClickButton(s, "BitBtnPrn");
          ClickButton(s, "BitBtnCancel");
        });
        ClickButton(k, "BitBtnOK");
      },
      "03",
      [](QDialog *f) {
        TypeInto(f, "EditBossJob", "Директор");
        TypeInto(f, "EditBossName0", "Петров");
        TypeInto(f, "EditBossName1", "Пётр");
      }));
  const std::string file = Doc + "0006Dolg.rtf";
  ASSERT_TRUE(opener.WasOpened(file)) << Boxes.size();
  const std::string text = TOffice::Text(file);
  EXPECT_EQ(OfficeRunsMissing(OfficeLines(text),
                              {{"Задолженности на конец отчетного периода: 2012.03"},
                               {"(Корректирующие в периоде: 2013.03)"},
                               {"№", "СНИЛС", "Фамилия имя отчество", "Страхов.", "Накопит."},
                               {"1", "112-233-445 95", "ИВАНОВ ИВАН", "100.555", "20.00"},
                               {"2", "123-456-789 64", "ПЕТРОВ", "50.00", "1.50"},
                               {"ИТОГО", "150.55", "21.50"},
                               {"ДИРЕКТОР", "ПЕТРОВ П.."}}),
            "")
      << text;
  const std::string flat = TOffice::Flat(file);
  const std::string framed = "fo:border=\"0.5pt solid #000000\"";
  // The names joined by single blanks, the empty patronymic's kept at the end.
  for (const char *cell : {"СНИЛС", "112-233-445 95", "ИВАНОВ ИВАН ", "100.555", "ИТОГО", "150.55"})
    EXPECT_TRUE(OfficeCellStyled(flat, cell, framed)) << cell;
  for (const char *bold : {"2012.03", "2013.03", "ИТОГО", "150.55", "ДИРЕКТОР"})
    EXPECT_TRUE(OfficeRunBold(flat, bold)) << bold;
  EXPECT_FALSE(OfficeRunBold(flat, "100.555"));
  EXPECT_TRUE(OfficeRunStyled(flat, "100.555", "fo:text-align=\"end\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "2012.03", "style:font-name=\"Arial\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "100.555", "fo:font-size=\"10pt\""));
  // The signature's captions, then an empty paragraph ends the document.
  const std::string rtf = FileBytes(file);
  const std::string tail = rtf.substr(rtf.rfind("\\row}"));
  EXPECT_NE(tail.find("\\par }"), std::string::npos) << tail;
}

// A 2013 card saved with a period that starts within another and ends after the quarter: the
// check asks its start's question before its end's, each kept, and the card is saved.
TEST_F(PersRecords64Test, The2013CardsSaveCheckAsksAPeriodsStartBeforeItsEnd) {
  const std::string code = RegisterPack("00006", "НР", "СЗВ-6-1", "исходные", "2012", "12");
  ASSERT_FALSE(code.empty());
  pfrlegacy::TSpisUse use;
  use.FileNameSet(Doc + "00006Spis.LXB");
  pfrlegacy::test::PersonCardsWrite(use,
                                    {{{"СРН", "123-456-789 64"},
                                      {"РРН", "ТУЛЬСКАЯ"},
                                      {"С1", "20130101"},
                                      {"С2", "20130415"},
                                      {"С1", "20130201"},
                                      {"С2", "20130420"}}},
                                    true);
  int result = -1;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormSpis").Then([&](QDialog *s) {
      User().In("FormSpisJob").Then([&](QDialog *j) {
        for (int i = 0; i < 4; ++i)
          Box("Внимание!", mrCancel); // "Оставить так"
        ClickButton(j, "BitBtnOK");
        result = j->result();
      });
      for (QAbstractScrollArea *box : s->findChildren<QAbstractScrollArea *>())
        if (box->objectName().endsWith(QStringLiteral("LxColLiListBox")))
          QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
      ClickButton(s, "BitBtnEdit");
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, code, "BitBtnOK");
  }));
  EXPECT_EQ(result, mrOK);
  // The register's own box first, then the four of the check.
  ASSERT_EQ(Boxes.size(), 5u) << Boxes.front();
  EXPECT_EQ(Boxes[3], "\rНачальная дата стажа (01.02.2013)\rпринадлежит периоду другого "
                      "стажа\r(01.01.2013-15.04.2013)\r");
  EXPECT_EQ(Boxes[4], "\rКонечная дата стажа (20.04.2013)\rнаходится вне отчетного "
                      "периода\r(01.01.2013-31.03.2013)\r");
}

namespace {

// The sizes of the paragraphs of the row of a print that holds Text, from its row definition
// to its end, as "\fs" values in the order written.
std::string RowSizes(const std::string &Rtf, const char *Text) {
  const size_t at = Rtf.find(Text), from = Rtf.rfind("\\trowd", at);
  if (at == std::string::npos || from == std::string::npos)
    return "missing";
  const std::string row = Rtf.substr(from, Rtf.find("\\row", at) - from);
  std::string sizes;
  for (size_t fs = row.find("\\fs"); fs != std::string::npos; fs = row.find("\\fs", fs + 1))
    sizes += (sizes.empty() ? "" : " ") + StrOfInt(IntOfStr(row.substr(fs + 3, 2)));
  return sizes;
}

// In a person list: the inventory window its Button opens, printed by "Доку&мент" and closed,
// then the list closed.
void InventoryPrint(QDialog *List, const char *Inventory, const char *Button) {
  pfrlegacy::test::User().In(Inventory).Then([](QDialog *a) {
    ClickButton(a, "BButtonRTF");
    ClickButton(a, "BitBtnCancel");
  });
  ClickButton(List, Button);
  ClickButton(List, "BitBtnCancel");
}

} // namespace

// The form-code rows of the ADV-6-5 inventory (9 points) and of the SZV-6-1 form (12 points),
// printed through their windows' "Доку&мент": their empty boxes in the row's size too.
TEST_F(PersRecords64Test, TheCodeRowsOfTheInventoryAndTheFormSetTheirEmptyBoxesInTheirSize) {
  const std::string szv61 = CorrectiveSzv61Pack();
  const std::string szv64 = RegisterPack("00008", "нр", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(szv61.empty() || szv64.empty());
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormSpis").Then([](QDialog *s) {
      ClickButton(s, "BButtonRTF");
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, szv61, "BitBtnOK");
    User().In("FormNova").Then([](QDialog *s) { InventoryPrint(s, "FormAdv65", "BitBtnADV65"); });
    RowPress(k, szv64, "BitBtnOK");
  }));
  const std::string inventory = Doc + "0008_A65.rtf", forms = Doc + "0006SZV6.rtf";
  ASSERT_TRUE(opener.WasOpened(inventory));
  ASSERT_TRUE(opener.WasOpened(forms));
  EXPECT_EQ(RowSizes(FileBytes(inventory), "Форма АДВ-6-5"), "18 18 18 18 18");
  EXPECT_EQ(RowSizes(FileBytes(forms), "Форма СЗВ-6-1"), "24 24 24 24 24");
}

// The 2013 inventories printed through the person lists' "Работа с АДВ-6-&3" / "&5" and the
// inventory's "Доку&мент": ADV-6-3 prints the short name and the head's position as the report
// window holds them, blanks and all, ADV-6-5 the position so and the short name trimmed; the
// head's name is joined and trimmed in both.
TEST_F(PersRecords64Test, The2013Adv63PrintsTheShortNameAndPositionAsTyped) {
  const std::string pack = CorrectiveSzv61Pack();
  const std::string nova = RegisterPack("00008", "нр", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(pack.empty() || nova.empty());
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun(
      [&](QDialog *k) {
        User().In("FormSpis").Then([](QDialog *s) {
          InventoryPrint(s, "FormAdv63", "BitBtnADV63");
        });
        RowPress(k, pack, "BitBtnOK");
        User().In("FormNova").Then([](QDialog *s) {
          InventoryPrint(s, "FormAdv65", "BitBtnADV65");
        });
        RowPress(k, nova, "BitBtnOK");
      },
      "06",
      [](QDialog *f) {
        TypeInto(f, "EditShortName", "  Ромашка");
        TypeInto(f, "EditBossJob", "  Директор");
        TypeInto(f, "EditBossName0", " Петров");
        TypeInto(f, "EditBossName2", "Петрович ");
      }));
  const std::string adv63 = Doc + "ADV63.rtf", adv65 = Doc + "0008_A65.rtf";
  ASSERT_TRUE(opener.WasOpened(adv63));
  ASSERT_TRUE(opener.WasOpened(adv65));
  const std::pair<const std::string &, const char *> cells[] = {
      {adv63, "\n  РОМАШКА\\cell"},       {adv63, "\n  ДИРЕКТОР\\cell"},
      {adv63, "\nПЕТРОВ ПЕТРОВИЧ\\cell"}, {adv65, "\nРОМАШКА\\cell"},
      {adv65, "\n  ДИРЕКТОР\\cell"},      {adv65, "\nПЕТРОВ ПЕТРОВИЧ\\cell"}};
  for (const auto &[file, cell] : cells)
    EXPECT_NE(FileBytes(file).find(cell), std::string::npos) << file << ": " << cell;
}

// The 2013 ADV-6-5 printed through the person list's "Работа с АДВ-6-&5" and the inventory's
// "Доку&мент": the payment sums as the user typed them read by their digits alone, a point the
// one separator, and written with two decimals; a pack number of five digits names the file by
// its last four.
TEST_F(PersRecords64Test,
       The2013Adv65PrintsTypedSumsWithTwoDecimalsIntoTheFileOfTheLastFourDigits) {
  const std::string nova = RegisterPack("12345", "нр", "СЗВ-6-4", "исходные");
  ASSERT_FALSE(nova.empty());
  TOpenerStandIn opener;
  ASSERT_TRUE(RegisterRun([&](QDialog *k) {
    User().In("FormNova").Then([](QDialog *s) {
      User().In("FormAdv65").Then([](QDialog *a) {
        TypeInto(a, "EditPachSum", "12 345.678");
        TypeInto(a, "EditPachStd", "1234,56");
        TypeInto(a, "EditPachUxx", " -0.4 ");
        ClickButton(a, "BButtonRTF");
        ClickButton(a, "BitBtnCancel");
      });
      ClickButton(s, "BitBtnADV65");
      ClickButton(s, "BitBtnCancel");
    });
    RowPress(k, nova, "BitBtnOK");
  }));
  const std::string file = Doc + "2345_A65.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  const std::string rtf = FileBytes(file);
  for (const char *cell : {"\n12345.68\\cell", "\n123456.00\\cell", "\n-0.40\\cell"})
    EXPECT_NE(rtf.find(cell), std::string::npos) << cell;
}
