// The road of the legacy SZV-6 packs of an RSV-1 2015 document, through PfrCalc15a's edition
// from a host that makes the calculation window's calls: in a fresh document folder the
// register file is made, a corrective pack of 2012 is added through the header editor with
// its category chosen in the reference books' stand-in, two persons entered in its person list
// with their address and service period through the stand-ins, one imported from the
// personnel product's cards, and the list's totals written back; then a fixture pack of
// 450 cards is split by 200 beside an orphan person file, the corrective pack copied, saved
// and restored, and Pachki.LXB and the person files read back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/common/PfrReport.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QTableWidget>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

using namespace tolm;
using namespace tolm::e2e;
using namespace pfrlegacy;

// What the calculation window does before it shows the register: its folders and report
// values in the module's state, the register's file, the outside modules it holds for the
// document, the highest-number scans chained, the caption and the log lines.
class TCalcHost {
public:
  pfrcalc15a::THeadVar Head;
  pfrcalc15a::TLegacy15a Edition{Head};
  TDllRefBooks10a Books;
  TDllAddrDir08a Directory;
  std::optional<pfr::TCalcModulesHold> Modules;
  std::unique_ptr<TFormKard> Kard;

  TCalcHost(const std::string &Install, const std::string &Job) {
    Head.PathApplication = Install + "Tolm/";
    Head.PathSystem = Install + "System/";
    Head.PathSysDll = Install + "SysDll/";
    Head.PathARus = Install + "System/";
    Head.PathLog = Install + "Tolm/Log/";
    OsFolderCreate(Head.PathLog);
    Head.PathJobSet(Job);
    Head.CalcFileNamesSet();
    Head.CalcSystemFileNamesSet();
    Books.CandidatesSysAdd(Head.PathSysDll, Head.PathApplication, "RefBooks10a.dll");
    Books.LoadWarn();
    Modules.emplace(Head, &Books, &Directory);
    Head.ProductFoldersSet();
    pfr::TPfrReport &report = pfr::PfrReport();
    report.Clear();
    report.ReportYearSet("2015");
    report.ReportPeriodSet("12");
    report.ReportRegNumber = "087-001-000001";
    report.ReportINN = "7701000001";
    report.ReportFirmName = "ООО \"Ромашка\"";
    report.PackNumberBase = "0";
    Kard = std::make_unique<TFormKard>(Edition);
    Kard->View->Use->FileNameSet(Head.FilePachki);
  }
  ~TCalcHost() {
    Kard.reset();
    Modules.reset();
    Books.Unload();
  }
  // The section 2.5.2 button for corrections up to 2013.
  bool Open() {
    if (!Kard->ListReload())
      return false;
    Kard->View->PackNumberMaxSet();
    Edition.PackNumberChain();
    LogWrite(0, "Работа со списком КОРР/ОТМ пачек (по 2013 год)...");
    Kard->setWindowTitle(CpToQt("Корректирующие/Отменяющие " +
                                Kard->View->Use->WordFormGet(0, 256) + " (по 2013 год)"));
    Kard->LabelPach->setText(QString());
    Kard->ExecuteChoose(true, true, true);
    LogWrite(0, "Работа со списком КОРР/ОТМ пачек (по 2013 год) завершена");
    return true;
  }
};

class LegacyPacksRoadTest : public TRoadTest {
protected:
  std::string Job() const { return Work + "Data/PFR/F0000001/"; }

  // The cards of a person file in file order, each as its fields.
  static std::vector<std::map<std::string, std::string>> CardsOf(const std::string &File) {
    std::vector<std::map<std::string, std::string>> cards;
    TLxBase base;
    base.FileNameSet(File);
    if (!base.BaseOpen())
      return cards;
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.View()) {
        std::map<std::string, std::string> card;
        for (const char *k : {"К", "ФАМ", "ССЧ", "донС", "РРН", "С1", "УСЧ"})
          card[k] = base.FieldGet(k, "");
        cards.push_back(card);
      }
    base.BaseClose();
    return cards;
  }
  // The packs of Pachki.LXB by number, each as its fields.
  std::map<std::string, std::map<std::string, std::string>> Packs() const {
    std::map<std::string, std::map<std::string, std::string>> packs;
    TLxBase base;
    base.FileNameSet(Job() + "Pachki.LXB");
    if (!base.BaseOpen())
      return packs;
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.View()) {
        auto &p = packs[base.FieldGet("ПАЧ", "")];
        for (const char *k : {"СВД", "ГОД", "ПЕР", "КАТ", "ФРМ", "КОЛ", "СНЧ", "СУП"})
          p[k] = base.FieldGet(k, "");
      }
    base.BaseClose();
    return packs;
  }
  // A corrective fixture pack of the register with Cards person cards of 100.00 accrued
  // each, all of it additional.
  void FixturePack(const std::string &Number, int Cards) {
    TKardUse kard;
    kard.FileNameSet(Job() + "Pachki.LXB");
    int32_t kind = -1;
    std::string code;
    ASSERT_TRUE(PackRecordAdd(kard, kind, code,
                              {.Pach = Number,
                               .Kat = "НР",
                               .Frm = "СЗВ-6-1",
                               .Svd = "корректирующие",
                               .God = "2011",
                               .Per = "12"}));
    TSpisUse use;
    use.FileNameSet(Job() + Number + "Spis.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    TLxBase base;
    base.FileNameSet(use.FileName());
    ASSERT_TRUE(base.BaseOpen());
    for (int i = 0; i < Cards; ++i) {
      base.ItemsClear();
      base.FieldSet("К", StrOfInt(i + 1));
      base.FieldSet("ФАМ", "Ф" + StrOfInt(i));
      base.FieldSet("ССЧ", "100.00");
      base.FieldSet("донС", "100.00");
      ASSERT_TRUE(base.Append());
    }
    base.BaseClose();
  }
  // The calculation's settings file that a saved pack carries: the corrected period and sums.
  void RekvWrite() {
    TLxBase base;
    base.FileNameSet(Job() + "Rekv.LXB");
    ASSERT_TRUE(base.BaseCreate());
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.FieldSet("К", "Реквизиты и параметры");
    base.FieldSet("ГОД", "2012");
    base.FieldSet("ПЕР", "12");
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  // A person added in the person list through the card editor: names, insurance number and
  // accrued insurance part typed, the address from the address directory, a service period
  // from the periods module to the end of the pack's quarter.
  static void PersonAdd(QDialog *List, const char *Surname, const char *Snils, const char *Sum) {
    User().In("FormSpisJob").Then([=](QDialog *e) {
      TypeInto(e, "EditFio", Surname);
      TypeInto(e, "EditIm", "ИВАН");
      TypeInto(e, "EditOt", "ИВАНОВИЧ");
      TypeInto(e, "EditPFN", Snils);
      TypeInto(e, "EditSct", Sum);
      User().In("Адрес физического лица").Then([](QDialog *a) {
        TypeInto(a, "EditRegionName", "ТУЛЬСКАЯ");
        TypeInto(a, "EditCityName", "ТУЛА");
        TypeInto(a, "EditStreetName", "ЛЕНИНА");
        TypeInto(a, "EditHouse", "5");
        ClickButton(a, "BitBtnOK");
      });
      ClickButton(e, "ButtonARus");
      User().In("FormPeriod").Then([](QDialog *p) {
        TypeInto(p, "EditFinish", "31.12.2012");
        ClickButton(p, "BitBtnOK");
      });
      ClickButton(e, "PanelStagLxMasterBitBtnAdd");
      // The differences to the corrected report are worked out on saving.
      User().In("Сообщение").Press("OKButton");
      ClickButton(e, "BitBtnOK");
    });
    ClickButton(List, "BitBtnAdd");
  }
  // In the person list S: the payments recalculated by the pack's sums (its question and its
  // notice answered), the forms printed after the card check, the ADV-6-3 inventory printed
  // with Remark, and the pack's XML file saved under its own name, which File receives with
  // its folder.
  static void PackOutputsMake(QDialog *S, const std::string &Remark, std::string &File) {
    User().In("Внимание").Press("OK2Button").In("Сообщение").Press("OKButton");
    ClickButton(S, "BitBtnRecalc");
    ClickButton(S, "BButtonRTF");
    User().In("FormAdv63").Then([Remark](QDialog *a) {
      if (!Remark.empty())
        TypeInto(a, "Edit2", Remark);
      ClickButton(a, "BButtonRTF");
      ClickButton(a, "BitBtnCancel");
    });
    ClickButton(S, "BitBtnADV63");
    User().In("SpisXml").Then([&File](QDialog *x) {
      auto &w = *static_cast<pfr::TFormPfrXml *>(x);
      ASSERT_TRUE(EFFileBuiltWait(x));
      w.SaveDialogInit();
      File = w.SaveDialog1.InitialDir + w.SaveDialog1.FileName;
      EXPECT_TRUE(w.FileSaveQuiet());
      ClickButton(x, "BitBtnCancel");
    });
    ClickButton(S, "BitBtnXml");
  }
  // The personnel product's cards of 2012 beside the installation: one person to import,
  // employed since 2011.
  void PersonnelMake() {
    TProductsRoot root(Install, {"2012"}, {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(PersonnelMainMake(root.YearFolder("Ordel", "2012") + "Main.LXB",
                                  {{{"К", "10"},
                                    {"ФН", "3"},
                                    {"ФФ", "СИДОРОВ"},
                                    {"ФИ", "ИВАН"},
                                    {"ФО", "ИВАНОВИЧ"},
                                    {"ФПФН", "111-111-111 45"},
                                    {"ФДр", "19700101"},
                                    {"РРН", "ТУЛЬСКАЯ"},
                                    {"С1", "20110101"},
                                    {"С2", " "}}}));
  }
  static void Select(TFormKard &W, const std::string &Number) {
    for (int row = 0; row < W.View->ItemCode.Count(); ++row)
      if (W.View->Cell(KardColPack, row) == Number) {
        W.View->RowSelect(row);
        W.View->SelectionUpdate();
        return;
      }
    ADD_FAILURE() << "no pack " << Number;
  }
  // The silent person lists of a refresh, one a pack.
  static void Refreshed(int Packs) {
    for (int i = 0; i < Packs; ++i)
      User().In("FormSpis").Wait();
  }
  // A box of that caption answered with Result; its text kept.
  static void Box(const char *Caption, int Result, std::vector<std::string> &Texts) {
    User().In(Caption).Then([Result, &Texts](QDialog *d) {
      Texts.push_back(BoxText(d));
      d->done(Result);
    });
  }
};

TEST_F(LegacyPacksRoadTest, ACorrectivePackFromTheRegisterToItsPersonsAndItsFileOperations) {
  for (const std::string &f : {Work + "Data/", Work + "Data/PFR/", Job()})
    ASSERT_TRUE(OsFolderCreate(f)) << Utf8(f);
  LxMsgInstall();
  ASSERT_NO_FATAL_FAILURE(PersonnelMake());
  TCalcHost host(Install, Job());
  std::vector<std::string> boxes;
  std::string category, caption, listed;

  // The register: a corrective pack added through the header editor, then its person list.
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    caption = QtToCp(w.windowTitle());
    User().In("FormKardJob").Then([&](QDialog *j) {
      auto &f = *static_cast<TFormKardJob *>(j);
      f.ComboBoxSv->setCurrentIndex(1);
      TextSet(f.EditYear, "2012");
      f.CheckBoxPeriod[3]->setChecked(true);
      f.ComboBoxFr->setCurrentIndex(2);
      User().In("Категории (2012 год)").Then([](QDialog *c) {
        static_cast<QTableWidget *>(ChildNamed(c, "GridCodes"))->selectRow(0);
        ClickButton(c, "BitBtnOK");
      });
      ClickButton(j, "ButtonKt");
      category = TextOf(f.EditKt);
      TextSet(f.Pages[1].Edits["СН"], "250.00");
      ClickButton(j, "BitBtnOK");
    });
    ClickButton(d, "BitBtnAdd");
    Select(w, "00001");
    User().In("FormSpis").Then([&](QDialog *s) {
      PersonAdd(s, "ИВАНОВ", "112-233-445 95", "1000");
      PersonAdd(s, "ПЕТРОВ", "123-456-789 64", "500");
      User().In("FormPeop").Then([](QDialog *p) {
        ClickButton(p, "BitBtnSelectAll");
        ClickButton(p, "BitBtnOK");
      });
      ClickButton(s, "BitBtnImport");
      listed = static_cast<TPackListWindow *>(s)->View->TotalGet(1);
      ClickButton(s, "BitBtnCancel");
    });
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnCancel");
  });
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  EXPECT_EQ(caption, "Корректирующие/Отменяющие пачки (по 2013 год)");
  EXPECT_EQ(category, "НР");
  auto packs = Packs();
  ASSERT_EQ(packs.count("00001"), 1u);
  const std::map<std::string, std::string> corrective = {
      {"СВД", "корректирующие"}, {"ГОД", "2012"}, {"ПЕР", "12"},      {"КАТ", "НР"},
      {"ФРМ", "СЗВ-6-1"},        {"КОЛ", "3"},    {"СНЧ", "1500.00"}, {"СУП", "0.00"}};
  EXPECT_EQ(packs["00001"], corrective);
  EXPECT_EQ(listed, "3");
  // Two persons entered with their address and period, one imported.
  const std::vector<std::string> persons = {"ИВАНОВ 1000.00 ТУЛЬСКАЯ 20121001",
                                            "ПЕТРОВ 500.00 ТУЛЬСКАЯ 20121001",
                                            "СИДОРОВ  ТУЛЬСКАЯ 20110101"};
  std::vector<std::string> read;
  for (const auto &card : CardsOf(Job() + "00001Spis.LXB"))
    read.push_back(card.at("ФАМ") + " " + card.at("донС") + " " + card.at("РРН") + " " +
                   card.at("С1"));
  EXPECT_EQ(read, persons);

  // The file operations on fixtures: 450 cards split by 200 beside an orphan person file.
  ASSERT_NO_FATAL_FAILURE(FixturePack("00005", 450));
  FileBytesWrite(Job() + "00006Spis.LXB", "an orphan");
  ASSERT_NO_FATAL_FAILURE(RekvWrite());
  User().In("FormKard").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormKard *>(d);
    // The fixture's count comes in with the refresh.
    Refreshed(1);
    User().In("FormSpis").Wait();
    Box("Внимание!", mrOK, boxes); // 450 cards: the pack asks to be split
    w.MenuServUpdate->trigger();
    Select(w, "00005");
    Refreshed(4);
    ClickButton(d, "BitBtnSplit200");
    Select(w, "00001");
    Box("Внимание", mrOK, boxes);
    Box("Сообщение", mrOK, boxes);
    Refreshed(5);
    ClickButton(d, "BitBtnCopy");
    Select(w, "00001");
    Box("Сообщение", mrOK, boxes);
    ClickButton(d, "BitBtnSave");
    User().In("OpenDialog1").Then([this](QDialog *o) {
      static_cast<QFileDialog *>(o)->selectFile(
          QString::fromUtf8(OsNativePath(Install + "Tolm/Temp/00001Spis.LXB")));
      o->accept();
    });
    Box("Внимание", mrYes, boxes);    // as a corrective pack
    Box("Внимание", mrCancel, boxes); // the sums stay as saved
    Box("Сообщение", mrOK, boxes);
    Box("Внимание", mrOK, boxes); // delete the saved pack
    Refreshed(6);
    ClickButton(d, "BitBtnRest");
    ClickButton(d, "BitBtnCancel");
  });
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  packs = Packs();
  std::vector<std::string> numbers;
  for (const auto &[number, fields] : packs)
    numbers.push_back(number + ":" + fields.at("КОЛ"));
  EXPECT_EQ(numbers, (std::vector<std::string>{"00001:3", "00005:200", "00007:200", "00008:50",
                                               "00009:3", "00010:3"}));
  EXPECT_EQ(FileBytes(Job() + "00006Spis.LXB"), "an orphan");
  const auto moved = CardsOf(Job() + "00008Spis.LXB");
  ASSERT_EQ(moved.size(), 50u);
  EXPECT_EQ(moved.front().at("ФАМ"), "Ф400");
  EXPECT_EQ(packs["00005"]["СНЧ"], "20000.00");
  EXPECT_EQ(packs["00010"]["СВД"], "корректирующие");
  EXPECT_EQ(packs["00010"]["ГОД"], "2012");
  EXPECT_FALSE(OsFileExists(Install + "Tolm/Temp/00001Spis.LXB")) << "the saved pack went";
  std::string told;
  for (const std::string &b : boxes)
    told += b;
  EXPECT_EQ(TextsMissingInOrder(told, {"Документов в пачке: 450", "Копирование в пачку \"00009\"",
                                       "Сохранение пачки выполнено!",
                                       "Восстановление пачки \"00010\" выполнено."}),
            "");
}

// The outputs of a corrective pack from its person list: the payments recalculated by the
// pack's sums, the forms printed after the card check, the ADV-6-3 inventory printed, and the
// pack's XML file saved under its prescribed name; the cards and files read back.
TEST_F(LegacyPacksRoadTest, ACorrectivePacksRecalculationPrintsInventoryAndFile) {
  for (const std::string &f : {Work + "Data/", Work + "Data/PFR/", Job()})
    ASSERT_TRUE(OsFolderCreate(f)) << Utf8(f);
  LxMsgInstall();
  TCalcHost host(Install, Job());
  // The viewer notes each file it is handed.
  host.Head.Print = Install + "view";
  FileBytesWrite(host.Head.Print, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n");
  ::chmod(OsNativePath(host.Head.Print).c_str(), 0755);
  {
    TKardUse kard;
    kard.FileNameSet(Job() + "Pachki.LXB");
    int32_t kind = -1;
    std::string code;
    ASSERT_TRUE(PackRecordAdd(kard, kind, code,
                              {.Pach = "00003",
                               .Kat = "НР",
                               .Frm = "СЗВ-6-1",
                               .Svd = "корректирующие",
                               .God = "2012",
                               .Per = "12"}));
    ASSERT_TRUE(kard.CardValueUpdate(0, code, "СН", "1500.00"));
    ASSERT_TRUE(kard.CardValueUpdate(0, code, "СУ", "750.00"));
    TSpisUse use;
    use.FileNameSet(Job() + "00003Spis.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    TLxBase base;
    base.FileNameSet(use.FileName());
    ASSERT_TRUE(base.BaseOpen());
    const std::vector<std::vector<std::pair<const char *, const char *>>> cards = {
        {{"К", "1"},
         {"ТБН", "1"},
         {"ФАМ", "ИВАНОВ"},
         {"СРН", "112-233-445 95"},
         {"ССЧ", "1000.00"},
         {"С1", "20121001"},
         {"С2", "20121231"}},
        {{"К", "2"},
         {"ТБН", "2"},
         {"ФАМ", "ПЕТРОВ & СЫН"},
         {"СРН", "123-456-789 64"},
         {"ССЧ", "500.00"}}};
    for (const auto &card : cards) {
      base.ItemsClear();
      for (const auto &[k, v] : card)
        base.FieldSet(k, v);
      ASSERT_TRUE(base.Append());
    }
    base.BaseClose();
  }
  const std::string xml = "PFR-700-Y-2015-ORG-087-001-000001-DCK-00003-DPT-000000-DCK-00000.XML";
  std::string saved;
  User().In("FormKard").Then([&](QDialog *d) {
    User().In("FormSpis").Then([&](QDialog *s) {
      PackOutputsMake(s, "без замечаний", saved);
      ClickButton(s, "BitBtnCancel");
    });
    auto &w = *static_cast<TFormKard *>(d);
    Select(w, "00003");
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnCancel");
  });
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  EXPECT_EQ(saved, Job() + xml);

  // The payments: 1000 x 750 / 1500 and 500 x 750 / 1500, written back into the pack.
  TSpisUse use;
  use.FileNameSet(Job() + "00003Spis.LXB");
  TLxBase card;
  ASSERT_TRUE(use.CardGet(0, "1", card));
  EXPECT_EQ(card.FieldGet("УСЧ", ""), "500.00");
  ASSERT_TRUE(use.CardGet(0, "2", card));
  EXPECT_EQ(card.FieldGet("УСЧ", ""), "250.00");
  EXPECT_EQ(Packs()["00003"]["СУП"], "750.00");

  const std::string forms = Job() + "0003SZV6.rtf", inventory = Job() + "ADV63.rtf";
  EXPECT_EQ(FileBytes(host.Head.Print + ".args"),
            OsNativePath(forms) + "\n" + OsNativePath(inventory) + "\n");
  // The list of persons and a form for each of the two; the inventory a sheet.
  EXPECT_EQ(TOffice::Sheets(forms), 3);
  EXPECT_EQ(TOffice::Sheets(inventory), 1);
  const std::string printed = TOffice::Text(forms);
  EXPECT_EQ(
      TextsMissingInOrder(printed, {"Список застрахованных лиц", "ИВАНОВ", "ПЕТРОВ & СЫН",
                                    "Форма СЗВ-6-1", "112-233-445 95", "1000.00", "01.10.2012",
                                    "31.12.2012", "Форма СЗВ-6-1", "123-456-789 64", "500.00"}),
      "");
  EXPECT_EQ(
      TextsMissingInOrder(TOffice::Text(inventory), {"Форма АДВ-6-3", "087-001-000001",
                                                     "без замечаний", "2", "1500.00", "750.00"}),
      "");
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", Job() + xml}, out), 0) << out;
  const std::string file = FileBytes(Job() + xml);
  for (const char *part : {"<Фамилия>ПЕТРОВ &amp; СЫН</Фамилия>", "<Количество>2</Количество>",
                           "<Уплачено>750.00</Уплачено>", "<Квартал>4</Квартал>",
                           "<ДатаНачалаПериода>01.10.2012</ДатаНачалаПериода>"})
    EXPECT_NE(file.find(part), std::string::npos) << part;
}

// The road through the calculation window: a fresh data folder, the PfrCalc15a starter kind,
// an insurer and a document opened from the register; section 2.5.2 (to 2013) opens the legacy
// register, where a corrective pack of 2012 is added and two persons entered in its person
// list, the payments recalculated, the pack checked and printed with its ADV-6-3 inventory,
// and its XML file saved; back in the calculation, the check and its 07.00 file see the pack
// from the register's columns.
TEST_F(LegacyPacksRoadTest, ThroughTheCalculationWindowsSection252) {
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrCalc15a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-legacy-orgs"));
  const TOpenerStandIn opener;
  std::string packXml, calcXml;
  std::vector<std::string> boxes;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen("РСВ-1 за 2016 год", [&](TScriptedUser &U) {
    U.In("FormMain").Then([&](QDialog *f) {
      for (const auto &[name, text] :
           std::vector<std::pair<const char *, const char *>>{{"EditTel", "495-1234567"},
                                                              {"EditOKVED", "74.84"},
                                                              {"EditZ_Face", "0"},
                                                              {"EditSr_Chisl", "1"},
                                                              {"EditFIO1", "Петров Петр"},
                                                              {"EditNameShort", "Ромашка"},
                                                              {"EditBossName0", "Петров"}})
        TypeInto(f, name, text);
      // The pack lists open only for a calculation with a section 2.1 entry.
      User().In("FormRazdel2").Press("BitBtnOK");
      ClickButton(f, "PanelR2LxMasterBitBtnAdd");
      static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR25ok"))->setChecked(true);
      Box("Внимание", mrOK, boxes); // the page count put right by the check
      User().In("FormKard").Then([&](QDialog *d) {
        auto &w = *static_cast<TFormKard *>(d);
        User().In("FormKardJob").Then([&](QDialog *j) {
          auto &k = *static_cast<TFormKardJob *>(j);
          k.ComboBoxSv->setCurrentIndex(1);
          TextSet(k.EditYear, "2012");
          k.CheckBoxPeriod[3]->setChecked(true);
          k.ComboBoxFr->setCurrentIndex(2);
          TextSet(k.EditKt, "НР");
          TextSet(k.Pages[0].Edits["СН"], "1500.00");
          TextSet(k.Pages[0].Edits["СУ"], "750.00");
          ClickButton(j, "BitBtnOK");
        });
        ClickButton(d, "BitBtnAdd");
        ASSERT_EQ(w.View->ItemCode.Count(), 1);
        Select(w, "00001");
        User().In("FormSpis").Then([&](QDialog *s) {
          PersonAdd(s, "ИВАНОВ", "112-233-445 95", "1000");
          PersonAdd(s, "ПЕТРОВ", "123-456-789 64", "500");
          PackOutputsMake(s, "", packXml);
          ClickButton(s, "BitBtnCancel");
        });
        ClickButton(d, "BitBtnOK");
        ClickButton(d, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnR252_2013");
      User().In("MainXml").Then([&](QDialog *w) {
        auto *file = static_cast<TFormEFFile *>(w);
        ASSERT_TRUE(EFFileBuiltWait(w));
        file->SaveDialogInit();
        calcXml = file->SaveDialog1.InitialDir + file->SaveDialog1.FileName;
        EXPECT_TRUE(file->FileSaveQuiet());
        ClickButton(w, "BitBtnCancel");
      });
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnOK");
    });
  }));
  ASSERT_FALSE(packXml.empty());
  const std::string folder = packXml.substr(0, packXml.rfind('/') + 1);
  {
    SCOPED_TRACE("stage: the pack's cards and register record read back");
    std::vector<std::string> paid;
    for (const auto &card : CardsOf(folder + "00001Spis.LXB"))
      paid.push_back(card.at("ФАМ") + " " + card.at("донС") + " " + card.at("УСЧ"));
    EXPECT_EQ(paid, (std::vector<std::string>{"ИВАНОВ 1000.00 500.00", "ПЕТРОВ 500.00 250.00"}));
    TLxBase pachki;
    pachki.FileNameSet(folder + "Pachki.LXB");
    ASSERT_TRUE(pachki.BaseOpen());
    ASSERT_TRUE(pachki.RecordGo(1) && pachki.RecordNext() && pachki.View());
    EXPECT_EQ(pachki.FieldGet("КОЛ", "") + " " + pachki.FieldGet("СНЧ", "") + " " +
                  pachki.FieldGet("СУП", ""),
              "2 1500.00 750.00");
    pachki.BaseClose();
    // The calculation saved with its section 2.5.
    auto main = FixtureCardRead(folder + "Main.LXB", "Основные");
    EXPECT_EQ(main["R25ok"] + " " + main["NameShort"], "1 Ромашка");
  }
  {
    SCOPED_TRACE("stage: the forms and the inventory as LibreOffice reads them");
    const std::string forms = folder + "0001SZV6.rtf", inventory = folder + "ADV63.rtf";
    EXPECT_TRUE(opener.WasOpened(forms));
    EXPECT_TRUE(opener.WasOpened(inventory));
    EXPECT_EQ(TOffice::Sheets(forms), 3);
    EXPECT_EQ(TOffice::Sheets(inventory), 1);
    EXPECT_EQ(TextsMissingInOrder(TOffice::Text(forms),
                                  {"Список застрахованных лиц", "ИВАНОВ", "ПЕТРОВ", "Форма СЗВ-6-1",
                                   "087-001-123456", "112-233-445 95", "1000.00", "500.00",
                                   "Форма СЗВ-6-1", "123-456-789 64", "250.00"}),
              "");
    EXPECT_EQ(TextsMissingInOrder(TOffice::Text(inventory),
                                  {"Форма АДВ-6-3", "087-001-123456", "1500.00", "750.00"}),
              "");
  }
  {
    SCOPED_TRACE("stage: the pack's file and the calculation's file read by xmllint and held "
                 "against their golden files");
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", packXml}, out), 0) << out;
    EXPECT_NE(FileBytes(packXml).find("<Количество>2</Количество>"), std::string::npos);
    EXPECT_EQ(ToolRun({"xmllint", "--noout", calcXml}, out), 0) << out;
    // The document's date is the day the road runs; the golden files hold DD.MM.YYYY.
    const std::string today = YMDToday(""), shown = today.substr(6, 2) + "." + today.substr(4, 2) +
                                                    "." + today.substr(0, 4);
    for (const std::string &file : {packXml, calcXml}) {
      std::string bytes = FileBytes(file);
      for (size_t at = bytes.find(shown); at != std::string::npos; at = bytes.find(shown, at))
        bytes.replace(at, shown.size(), "DD.MM.YYYY");
      const std::string name = file.substr(file.rfind('/') + 1);
      EXPECT_EQ(bytes, FileBytes(SourceFolder() + "/tests/e2e/data/" + name)) << name;
    }
    const std::string pack = "//*[local-name()='СведенияОпачкеКорректирующих']";
    EXPECT_EQ(XmlPathOf(calcXml, "string(" + pack + "/*[local-name()='КоличествоЗЛвПачке'])"), "2");
    EXPECT_EQ(XmlPathOf(calcXml, "string(" + pack + "//*[local-name()='Год'])"), "2012");
    EXPECT_EQ(
        XmlPathOf(calcXml, "string(" + pack + "/*[local-name()='ДоначисленоНаСтраховуюЧасть'])"),
        "1500.00");
  }
}

} // namespace
