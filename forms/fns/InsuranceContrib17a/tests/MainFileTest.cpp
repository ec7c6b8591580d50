// The contributions calculation's XML file: the file name's rules, the element tree byte for
// byte against golden files written from the format, xmllint on them, a natural person
// without a valid INN refused, and the barcode hand-off to TolmTDP with "/S:" and "/F:" only.
#include "forms/fns/InsuranceContrib17a/MainFile.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace insurancecontrib17a {
namespace {

// Every file name ends in this one fixed GUID, so the tests can spell out a whole id and find the
// golden file stored under that same name.
const char *const Guid = fns::TaxFileGuid;
using TRow = TMainFileValues::TRow;

// The values shared by all three payers. Each builder starts from a fresh copy and sets its own on
// top, so a change here moves every golden file; FarmHead replaces both Year and Date. Date is the
// text dd.mm.yyyy and comes back in the file name turned round: 25.04.2017 gives 20170425.
TMainFileValues Common() {
  TMainFileValues v;
  v.Program = "ТОЛМ: InsuranceContrib17a (2018.07.26)";
  v.Format = "5.01";
  v.Knd = "1151111";
  v.Date = "25.04.2017";
  v.Correction = "0";
  v.Period = "21";
  v.Year = "2017";
  // This assigns the whole map, so builders may add or replace single keys only after calling
  // Common.
  v.Fields = {{"ComboBoxR1s020", "182 1 02 02010 06 1010 160"},
              {"ComboBoxR1s040", "182 1 02 02101 08 1013 160"},
              {"ComboBoxR1s100", "182 1 02 02090 07 1010 160"},
              {"ComboBoxR2s020", "182 1 02 02103 08 1011 160"},
              {"ComboBoxR2s040", "182 1 02 02103 08 1013 160"},
              {"code.ComboBoxR1P2Priznak", "2"}};
  return v;
}

// A one-block tariff row of appendix 1: every value group's five columns from Base upwards.
TRow TariffBlock(const std::string &Code, int Base) {
  TRow r = {{"R1P1KodTarif", Code}};
  // One counter runs through all the groups, so amounts never repeat within a block and a value
  // written to the wrong cell shows up in the byte comparison. A block uses 96 numbers (16 groups
  // by 6 suffixes): Base 1 covers 1 to 96 and Base 200 covers 200 to 295, so the two blocks share
  // no amount either.
  int n = Base;
  // A group with K as its second character holds counts and gets a single digit, the others get
  // amounts ending in .50. The counter moves on for counts too: with Base 1, 1KAll reads 1 to 6,
  // 1KBas reads 7, 8, 9, 0, 1, 2, and 1SAllY, the nineteenth cell, is 19.50.
  for (const char *g : {"1KAll", "1KBas", "1KExt", "1SAll", "1SNot", "1SBas", "1SExt", "1VAll",
                        "1VBas", "1VExt", "2KAll", "2KBas", "2SAll", "2SNot", "2SBas", "2VAll"})
    for (const char *s : {"Y", "B", "Q", "1", "2", "3"})
      r[std::string("R1P1") + g + s] =
          std::string(g).find('K') == 1 ? StrOfInt(n++ % 10) : StrOfInt(n++) + ".50";
  return r;
}

// A person with no month rows and zero totals. SNILS and document number are the same for everyone
// made here, so a caller that puts several persons in one file gives the later ones their own.
TRow Person(const std::string &Number, const std::string &F) {
  return {{"R3_Korr", "0"},
          {"R3_Number", Number},
          {"R3_YMD", "20170420"},
          {"R3_INN", ""},
          {"R3_SNILS", "112-233-445 95"},
          {"R3_YMDBorn", "19800115"},
          {"R3_Citizen", "643"},
          {"R3_Sex", "1"},
          {"R3_DocKod", "21"},
          {"R3_DocSerNum", "45 01 123456"},
          {"R3_OPS", "1"},
          {"R3_OMS", "1"},
          {"R3_OSS", "1"},
          {"R3_F", F},
          {"R3_I", "Иван"},
          {"R3_O", ""},
          {"R3_QZeroOK", ""},
          {"R3_QSum", "0"},
          {"R3_QOPS", "0"},
          {"R3_QDgp", "0"},
          {"R3_QVzn", "0"},
          {"R3_Q_Month", ""},
          {"R3_Q_Ctgr", ""},
          {"R3_Q_Sum", ""},
          {"R3_Q_OPS", ""},
          {"R3_Q_Dgp", ""},
          {"R3_Q_Vzn", ""}};
}

// (a) An organisation in liquidation signed by a representative organisation whose numbers
// name the file; appendices 1, 2, 5, 6 and 9, and three persons.
TMainFileValues Organisation() {
  TMainFileValues v = Common();
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "7702";
  s.Type = "1";
  // Quotes, an ampersand and angle brackets are the characters XML must escape; the golden file
  // pins how each is written.
  s.NameUL = "ООО \"Ромашка & Сын\" <Юг>";
  s.INN = "7701234560";
  s.KPP = "770101001";
  s.OKVED = "62.01";
  // The spaces at both ends are deliberate, as in the OKTMO and the second tariff code below: the
  // golden file fixes what becomes of padded input.
  s.Tel = " 495-1234567 ";
  s.ReorgCode = "0";
  s.ReorgINN = "7701234560";
  s.ReorgKPP = "770101001";
  s.Signer = "2";
  s.SignerName0 = "Петров";
  s.SignerName1 = "Петр";
  s.SignerName2 = "Петрович";
  s.AgentDoc = "Доверенность № 5";
  s.AgentType = "1";
  s.AgentUL = "ООО \"Агент\"";
  // The representative's numbers name the file only while this flag is set, Signer is "2" and
  // AgentINN passes its check. Then INN 5005005001 and KPP 500501001 join into
  // 5005005001500501001; FileNames breaks each condition in turn and gets the payer's numbers
  // instead.
  s.AgentInName = true;
  s.AgentINN = "5005005001";
  s.AgentKPP = "500501001";
  v.Place = "214";
  auto &f = v.Fields;
  f["EditR1s010_OKTMO"] = " 45382000 ";
  // The period total equals the three monthly amounts that follow, 3 x 1000.00.
  f["EditR1s030"] = "3000.00";
  f["EditR1s031"] = "1000.00";
  f["EditR1s032"] = "1000.00";
  f["EditR1s033"] = "1000.00";
  f["EditR1s050"] = "600";
  // Line 110 0 and line 120 500 in the period column only.
  f["EditR1s110"] = "0";
  f["EditR1s120"] = "500";
  f["EditR1P2s010y"] = "3";
  f["EditR1P2s010q"] = "3";
  f["EditR1P2s020y"] = "10000.50";
  f["EditR1P2s090y"] = "12.30";
  f["code.ComboBoxR1P2s09Ay"] = "1";
  f["code.ComboBoxR1P2s09Aq"] = "2";
  f["code.ComboBoxR1P2s09Am1"] = "1";
  f["code.ComboBoxR1P2s09Am2"] = "1";
  f["code.ComboBoxR1P2s09Am3"] = "2";
  f["CheckBoxR1P5ok"] = "1";
  f["EditR1P5s010k2"] = "0";
  f["EditR1P5s010k3"] = "12";
  f["EditR1P5s020k2"] = "1000";
  f["EditR1P5s050k2"] = "01.02.2016";
  f["EditR1P5s050k3"] = " 123 ";
  f["CheckBoxR1P6ok"] = "1";
  f["EditR1P6s060k2"] = "500.5";
  f["CheckBoxR1P9ok"] = "1";
  v.R1P1 = {TariffBlock("01", 1), TariffBlock(" 06 ", 200)};
  // The two rows differ in which keys exist at all: the first has an empty INN and no patronymic,
  // the second has no SNILS key. Each is paid in a single month, so the year and quarter amounts
  // equal that month's.
  v.R1P9 = {{{"R1P9F", "Смит"},
             {"R1P9I", "Джон"},
             {"R1P9INN", ""},
             {"R1P9SNILS", "123-456-789 64"},
             {"R1P9Gra", "840"},
             {"R1P9sY", "100.10"},
             {"R1P9sQ", "100.10"},
             {"R1P9s1", "100.10"}},
            {{"R1P9F", "Ли"},
             {"R1P9I", "Ван"},
             {"R1P9O", "Бо"},
             {"R1P9INN", "500100732259"},
             {"R1P9Gra", "156"},
             {"R1P9sY", "50"},
             {"R1P9sQ", "50"},
             {"R1P9s3", "50"}}};
  // The zero flag with zero rows, a month-0 row never written, an empty date.
  TRow zero = Person("1", "Нулев");
  zero["R3_QZeroOK"] = "1";
  // The R3_Q_ values are parallel lists with a tab before each item, so "\t1\t2\t3" is three rows
  // and the same position in all six lists makes up one row. Empty items still need their tab: the
  // second sum below is empty, and R3_Q_Dgp is three empty items.
  zero["R3_Q_Month"] = "\t1\t2\t3";
  zero["R3_Q_Ctgr"] = "\tНР\tНР\tНР";
  zero["R3_Q_Sum"] = "\t0\t\t0";
  zero["R3_Q_OPS"] = "\t0\t0\t0";
  zero["R3_Q_Dgp"] = "\t\t\t";
  zero["R3_Q_Vzn"] = "\t0\t0\t0";
  TRow paid = Person("2", "Сидоров & <Ко>");
  paid["R3_SNILS"] = "112-233-446 96";
  paid["R3_DocSerNum"] = "45 01 123457";
  paid["R3_O"] = "\"Петрович\"";
  paid["R3_YMD"] = " ";
  paid["R3_INN"] = "500100732259";
  // The totals cover months 1 to 3 and leave out the month-0 item: 3 x 10000 = 30000 here, and 3 x
  // 2200 = 6600 for R3_QVzn.
  paid["R3_QSum"] = "30000";
  paid["R3_QOPS"] = "30000";
  paid["R3_QVzn"] = "6600";
  paid["R3_Q_Month"] = "\t0\t1\t2\t3";
  paid["R3_Q_Ctgr"] = "\tНР\tНР\tНР\tНР";
  paid["R3_Q_Sum"] = "\t90000\t10000\t10000\t10000";
  paid["R3_Q_OPS"] = "\t90000\t10000\t10000\t0";
  paid["R3_Q_Dgp"] = "\t0\t0\t0\t0";
  paid["R3_Q_Vzn"] = "\t19800\t2200\t2200\t2200";
  TRow none = Person("3", "Пустов");
  none["R3_SNILS"] = "112-233-447 97";
  none["R3_DocSerNum"] = "45 01 123458";
  // One month with nothing but zeros while R3_QZeroOK stays empty, the counterpart of the first
  // person, who has the flag set.
  none["R3_Q_Month"] = "\t1";
  none["R3_Q_Ctgr"] = "\tНР";
  none["R3_Q_Sum"] = "\t0";
  none["R3_Q_OPS"] = "\t0";
  none["R3_Q_Dgp"] = "\t0";
  none["R3_Q_Vzn"] = "\t0";
  v.R3 = {zero, paid, none};
  return v;
}

// (b) The head of a farm signing himself: section 1 unticked, section 2 with two members.
TMainFileValues FarmHead() {
  TMainFileValues v = Common();
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "5003";
  // OfficeA fills the first office slot of the file name, ahead of OfficeK: 5004_5003. The other
  // two payers leave it empty and get 0000 there.
  s.OfficeA = "5004";
  s.Type = "2";
  s.Name0 = "Фермеров";
  s.Name1 = "Федор";
  s.Name2 = " ";
  s.INN = "500100732259";
  s.OKVED = "01.11";
  s.Signer = "1";
  s.SignerName0 = "Фермеров";
  s.SignerName1 = "Федор";
  v.Year = "2018";
  v.Date = "10.04.2018";
  v.Place = "124";
  v.Fields["CheckBoxR2ok"] = "1";
  v.Fields["EditR2OKTMO"] = "46000000";
  // The sum of both members' R2P1OPS, 2 x 13272.5.
  v.Fields["EditR2s030"] = "26545";
  v.Fields["EditR2s050"] = "5840";
  v.R2P1 = {{{"R2P1F", "Фермеров"},
             {"R2P1I", "Федор"},
             {"R2P1INN", "500100732259"},
             {"R2P1SNILS", "112-233-445 95"},
             {"R2P1BY", "1970"},
             {"R2P1YMD1", "20180301"},
             {"R2P1YMD2", "20180630"},
             {"R2P1OPS", "13272.5"},
             {"R2P1OMS", "2920"}},
            {{"R2P1F", "Фермерова"},
             {"R2P1I", "Анна"},
             {"R2P1O", "Ивановна"},
             {"R2P1SNILS", "123-456-789 64"},
             {"R2P1BY", "1975"},
             {"R2P1OPS", "13272.5"}}};
  return v;
}

// (c) A natural person with a valid INN, the code of the OKTMO and of what is due filled.
TMainFileValues NaturalPerson() {
  TMainFileValues v = Common();
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = "5003";
  s.Type = "3";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "Иванович";
  // Both check digits of this INN are right. The refusal test below changes only the last one, 9
  // to 0, so nothing else can cause the refusal.
  s.INN = "500100732259";
  s.OKVED = "97.00";
  s.Signer = "1";
  v.Place = "112";
  v.Fields["EditR1s010_OKTMO"] = "46000000";
  for (const char *k : {"y", "q", "m1", "m2", "m3"})
    v.Fields[std::string("code.ComboBoxR1P2s09A") + k] = "1";
  return v;
}

class MainFileTest : public fns::TTaxFileFixture<THeadVar, TFormMainFile> {
protected:
  MainFileTest() : TTaxFileFixture("forms/fns/InsuranceContrib17a/tests/data/") {}
};

TEST_F(MainFileTest, FilesOfTheThreeKindsOfPayer) {
  const struct {
    TMainFileValues Values;
    std::string Id;
  } cases[] = {
      {Organisation(), "NO_RASCHSV_0000_7702_5005005001500501001_20170425_"},
      {FarmHead(), "NO_RASCHSV_5004_5003_500100732259_20180410_"},
      {NaturalPerson(), "NO_RASCHSV_0000_5003_500100732259_20170425_"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Id);
    // The golden file is looked up by the id the form produced, so the id is compared first; a
    // wrong name would otherwise show only as a missing golden file.
    const std::string id = Written(c.Values);
    EXPECT_EQ(id, c.Id + Guid);
    EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden(id + ".xml"));
    EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
  }
}

TEST_F(MainFileTest, FileNames) {
  // Each case changes its own fresh Organisation, so changes do not add up from one case to the
  // next. The name is computed directly, without opening a form.
  const auto id = [](const std::function<void(TMainFileValues &)> &Change) {
    TMainFileValues v = Organisation();
    Change(v);
    return MainFileIdOf(v, Guid).Id;
  };
  // The prefix with the payer's own INN and KPP. Its first 21 characters, up to and including
  // "7702_", are reused by the invalid date case, which keeps the representative's numbers and
  // expects today to read as 15 April 2017.
  const std::string own = "NO_RASCHSV_0000_7702_7701234560770101001_";
  const struct {
    const char *What;
    std::function<void(TMainFileValues &)> Change;
    std::string Id;
  } cases[] = {
      {"representative's INN fails", [](auto &v) { v.Sender.AgentINN = "5005005002"; },
       own + "20170425_"},
      {"representative's numbers not asked", [](auto &v) { v.Sender.AgentInName = false; },
       own + "20170425_"},
      {"the payer signs", [](auto &v) { v.Sender.Signer = "1"; }, own + "20170425_"},
      {"invalid date gives today", [](auto &v) { v.Date = "31.02.2017"; },
       own.substr(0, 21) + "5005005001500501001_20170415_"},
      {"short numbers filled",
       [](auto &v) {
         // Short numbers are filled with zeros on the right: 77012 becomes 7701200000 and 7701
         // becomes 770100000.
         v.Sender.AgentInName = false;
         v.Sender.INN = "77012";
         v.Sender.KPP = "7701";
         v.Sender.OfficeA = "7703";
       },
       "NO_RASCHSV_7703_7702_7701200000770100000_20170425_"},
      {"an entrepreneur by his twelve digits",
       [](auto &v) {
         // Thirteen digits are cut to the first twelve, and the KPP is left out for an
         // entrepreneur.
         v.Sender.Type = "2";
         v.Sender.Signer = "1";
         v.Sender.INN = "5001007322591";
       },
       "NO_RASCHSV_0000_7702_500100732259_20170425_"},
      {"no kind chosen counts as a person",
       [](auto &v) {
         // With no kind chosen the ten-digit INN is filled up to twelve, 770123456000, and the KPP
         // is dropped.
         v.Sender.Type = "";
         v.Sender.Signer = "1";
       },
       "NO_RASCHSV_0000_7702_770123456000_20170425_"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(id(c.Change), c.Id + Guid) << c.What;
}

TEST_F(MainFileTest, NaturalPersonWithoutValidInnIsRefused) {
  TMainFileValues v = NaturalPerson();
  v.Sender.INN = "500100732250";
  TFormMainFile w(
      nullptr, [&] { return v; }, Guid, Globals);
  std::string text;
  // Both answers are queued before the window is shown, since the messages come up during the
  // build. The text is copied while the box is still open.
  TScriptedUser::Get().In("Сообщение").Then([&text](QDialog *Box) {
    text = BoxText(Box);
    Box->done(mrCancel);
  });
  TScriptedUser::Get().In("Внимание!").Answer(mrOK);
  w.show();
  // The timer's handler is called directly, so the build has finished before the checks below.
  w.TimerActivateTimer();
  // Nothing left pending proves that both messages really appeared.
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(text, PersonWithoutInn);
  EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
  EXPECT_FALSE(w.BitBtnSave->isEnabled());
  EXPECT_FALSE(w.BitBtnSaveA->isEnabled());
  EXPECT_FALSE(w.BitBtnFNTaxDoc->isEnabled());
  // "НПФЛ" holds only the names.
  bool inn = false;
  for (const std::string &line : w.Lines)
    inn = inn || line.find("ИННФЛ") != std::string::npos;
  EXPECT_FALSE(inn);
}

TEST_F(MainFileTest, BarcodeStartsTolmTdpOnlyForAWrittenFile) {
  const TMainFileValues values = NaturalPerson();
  TFormMainFile w(
      nullptr, [&] { return values; }, Guid, Globals);
  // FileId is read on the next line to find the golden file, so the build has to come first.
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden(w.FileId + ".xml"));
}

// A signer's name that still holds a control character fails the file: nothing written, no
// success told.
TEST_F(MainFileTest, AControlCharacterInAValueFailsTheFile) {
  TMainFileValues values = Organisation();
  // XML 1.0 does not allow the character 0x1B even as a reference, so escaping cannot rescue this
  // value. The hex escape ends at the Cyrillic letter; a Latin a to f or a digit there would be
  // taken into it.
  values.Sender.SignerName1 = "Пе\x1bтр";
  TFormMainFile w(
      nullptr, [&] { return values; }, Guid, Globals);
  w.FileBuild();
  EFFileControlCharRefusedExpect(w, "Имя");
}

} // namespace
} // namespace insurancecontrib17a
