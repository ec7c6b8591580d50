// The legacy packs through PfrCalc15a's edition, as the calculation window uses them: the
// report values it stored, the counters chained across registers, a pack's context and its
// totals back in Pachki.LXB.
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/common/legacy/Adv.h"
#include "forms/pfr/common/legacy/FormSpisJob.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/tests/PrintListFixture.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace pfrcalc15a {
namespace {

using namespace pfrlegacy;

// A corrective SZV-6-4 pack of the 2013 half-year.
const TPackRecordNew Pack12 = {.Pach = "00012",
                               .Kat = "НР",
                               .Frm = "СЗВ-6-4",
                               .Svd = "корректирующие",
                               .God = "2013",
                               .Per = "6",
                               .Dgv = "трудовой"};

// The report of 2015 in Period as the calculation window stores it, nothing else set.
pfr::TPfrReport &Report2015(const char *Period) {
  pfr::TPfrReport &report = pfr::PfrReport();
  report.Clear();
  report.ReportYearSet("2015");
  report.ReportPeriodSet(Period);
  return report;
}

// File as Write prints it.
void PrintWrite(const std::string &File, const std::function<void(TRtfPage &)> &Write) {
  TLxFile f;
  f.FileNameSet(File);
  f.Rewrite();
  f.Open();
  {
    TRtfPage page(f);
    Write(page);
  }
  f.Close();
  ASSERT_TRUE(f.Error.Ok());
}

TEST(Legacy15a, TheWindowsValuesReachAPackAndItsTotalsComeBack) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  head.CalcFileNamesSet();
  pfr::TPfrReport &report = pfr::PfrReport();
  report.Clear();
  // What the calculation window stores before it opens the register.
  report.ReportYearSet("2015");
  report.ReportPeriodSet("6");
  report.ReportRegNumber = "087-001-000001";
  report.PackNumberBase = "4";
  report.PackNumberMax = "9"; // from a section-6 register scanned before
  TLegacy15a edition(head);
  edition.PackNumberChain();
  EXPECT_EQ(report.PackNumberBase, "9");

  QWidget panel;
  TKardView view(&panel, edition);
  view.Use->FileNameSet(head.FilePachki);
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*view.Use, kind, code, Pack12));
  view.ColumnsDefine();
  view.ListLoad(false, true, true, true);
  view.PackNumberMaxSet();
  EXPECT_EQ(report.PackNumberMax, "12");

  TNovaUse *nova = NovaUseAlarm();
  const int row = view.ItemCode.EntryFind(0, code);
  ASSERT_GE(row, 0);
  PackContextSet(*nova, edition,
                 {view.Cell(KardColForm, row), view.Cell(KardColCategory, row),
                  view.Cell(KardColContract, row), view.Cell(KardColPack, row)},
                 *view.Use, code);
  EXPECT_EQ(nova->FileName(), folder.Path() + "00012Spis.LXB");
  EXPECT_EQ(nova->CorrRegNumber, "087-001-000001");
  EXPECT_EQ(nova->PackContract, "трудовой");
  EXPECT_EQ(nova->PeriodBegin, "20130401");
  EXPECT_EQ(nova->PeriodEnd, "20130630");
  NovaUseRetreat();

  ASSERT_TRUE(PackTotalsWrite(*view.Use, code, true, 1, true, [](int Column) {
    return Column == 1 ? std::string("2") : std::to_string(Column) + ".5";
  }));
  view.ListLoad(false, true, true, true);
  const int after = view.ItemCode.EntryFind(0, code);
  EXPECT_EQ(view.Cell(KardColCount, after), "2");
  EXPECT_EQ(view.Cell(KardColInsAccrued, after), "18.50");
  EXPECT_EQ(view.Cell(KardColFundAccrued, after), "20.50");
  EXPECT_EQ(view.Cell(KardColIncome, after), "14.50");
  report.Clear();
}

// The 2015 calculation's packs register asks about the person file after every removal of a
// pack, also when the pack has no file yet; "Удалить" then deletes nothing else.
TEST(Legacy15a, ADeletedPackWithoutAPersonFileIsAskedAboutItsFile) {
  LxMsgInstall();
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  head.CalcFileNamesSet();
  pfr::PfrReport().Clear();
  pfr::PfrReport().ReportYearSet("2015");
  TLegacy15a edition(head);
  QWidget panel;
  TKardView view(&panel, edition);
  view.Use->FileNameSet(head.FilePachki);
  ASSERT_TRUE(view.Use->BaseControl(true, true, true));
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*view.Use, kind, code, Pack12));
  FileBytesWrite(folder.Path() + "00013Spis.LXB", "another pack's cards");
  view.ColumnsDefine();
  view.ListLoad(false, true, true, true);
  view.RowSelect(0);
  std::string question;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("Внимание").Answer(mrYes);
  user.In("Внимание").Then([&question](QDialog *b) {
    question = BoxText(b);
    b->done(mrYes);
  });
  view.CardDelete();
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  EXPECT_FALSE(view.Use->CardExists(0, code));
  EXPECT_EQ(question, "\rПачка удалена из списка.\rУдалить файл, содержащий сведения пачки?\r\r"
                      "Рекомендуется удалить ненужный файл.\r");
  EXPECT_FALSE(OsFileExists(folder.Path() + "00012Spis.LXB"));
  EXPECT_EQ(FileBytes(folder.Path() + "00013Spis.LXB"), "another pack's cards");
  pfr::PfrReport().Clear();
}

// The edition's own values: the program and version in the head of a pack's XML file, and the
// half-year marks of its 2010 reports.
TEST(Legacy15a, ThePacksFileNamesTheProgramAndTheMarksOf2010AreHalfYears) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  TLegacy15a edition(head);
  pfr::TPfrReport &report = Report2015("12");
  TSpisUse use;
  use.PackKind = 0;
  TSpisXml xml(edition, use);
  xml.PackNumber = "1";
  std::vector<std::string> lines;
  TScriptedUser::Get().In("SpisXml").Then([&lines](QDialog *d) {
    ASSERT_TRUE(EFFileBuiltWait(d));
    lines = static_cast<TSpisXml *>(d)->Lines;
    ClickButton(d, "BitBtnCancel");
  });
  xml.ModalShow();
  TScriptedUser::Get().Reset();
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[7], "<НазваниеПрограммы>ТОЛМ: PFRCALC15A</НазваниеПрограммы>");
  EXPECT_EQ(lines[8], "<Версия>2017.02.15</Версия>");

  report.ReportYearSet("2010");
  report.ReportPeriodSet("12");
  const TReportMarks marks = ReportMarksOf(edition, "исходные", use);
  EXPECT_EQ(marks.Year2010, "X");
  EXPECT_EQ(marks.Year, " ");
  report.Clear();
}

// The row of an RTF print that holds Text: its definition from "\trowd" to the text.
std::string RowOf(const std::string &Rtf, const std::string &Text) {
  const size_t at = Rtf.find(Text);
  if (at == std::string::npos)
    return "missing";
  const size_t row = Rtf.rfind("\\trowd", at);
  return Rtf.substr(row, at - row);
}

// The 2015 calculation's inventories as their own forms lay them: ADV-6-3 gives the year a row
// of its own under the period's boxes; ADV-6-5 names "(сокращенное)", sets its block heads in
// bold and boxes the year beside the period; both draw the line under "Тип сведений:", keep
// their cell gaps and justify the date line.
// The SZV-6-4 form of a 2013 pack as this edition prints it: its approval note set as the
// SZV-6-1 form's, right-aligned in 6 points; its period table's first five heads merged down.
// The SZV-6-4 forms of a corrective pack of the first quarter of 2013 with one person, as this
// edition prints them in Folder for a report of the first quarter of 2015; the file's name.
std::string Szv64FormsWrite(const std::string &Folder, const char *CorrectedPeriod = "3",
                            const std::vector<test::TPrintRow> &Rows = {}) {
  Report2015("3");
  const std::string file = Folder + "0012_S64.rtf";
  THeadVar head;
  head.PathJobSet(Folder);
  TLegacy15a edition(head);
  TNovaUse use;
  use.PackYear = "2013";
  use.PackPeriod = CorrectedPeriod;
  use.PeriodCode = "1";
  use.PeriodBegin = "20130101";
  use.PeriodEnd = "20130331";
  const std::vector<test::TPrintRow> rows = {
      {{{2, "Иванов"}, {3, "Иван"}},
       {{"ФАМ", "Иванов"}, {"ИМЯ", "Иван"}, {"С1", "20130101"}, {"С2", "20130331"}}}};
  std::vector<int> unread;
  PrintWrite(file, [&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, edition, use, test::PrintListOfRows(Rows.empty() ? rows : Rows), "НР",
                       ReportMarksOf(edition, "корректирующие", use), unread);
  });
  return file;
}

TEST(Legacy15a, TheSzv64FormsApprovalNoteStandsAsTheSzv61FormsAndThePeriodHeadsMergeDown) {
  TTempFolder folder;
  const std::string file = Szv64FormsWrite(folder.Path());
  const std::string rtf = FileBytes(file);
  const size_t note = rtf.find("Документ утвержден");
  ASSERT_NE(note, std::string::npos);
  const std::string par = rtf.substr(rtf.rfind("\\pard", note), note - rtf.rfind("\\pard", note));
  EXPECT_NE(par.find("\\qr "), std::string::npos) << par;
  EXPECT_NE(par.find("\\fs12 "), std::string::npos) << par;
  const std::string flat = TOffice::Flat(file);
  size_t spans = 0;
  for (size_t at = flat.find("table:number-rows-spanned=\"2\""); at != std::string::npos;
       at = flat.find("table:number-rows-spanned=\"2\"", at + 1))
    ++spans;
  // The payments table's two and the period table's five.
  EXPECT_EQ(spans, 7u);
  pfr::PfrReport().Clear();
}

// The SZV-6-4 form's headings, frame and signature block as this edition's form sets them,
// those of the SZV-6-1 form: "Реквизиты страхователя:" bold without a line under it,
// "Отчетный период:" and "Тип сведений:" plain; the form's own rows (the insurer's number and name,
// the period, the contract and the person's four) at least 142 twips tall and 56 twips left of
// the margin, the rows it takes from the SZV-6-1 form and its tables neither, at that form's 57.
TEST(Legacy15a, TheSzv64FormsHeadingsStandAsTheSzv61FormsAndItsOwnRowsAre142TwipsTall) {
  TTempFolder folder;
  const std::string file = Szv64FormsWrite(folder.Path());
  const std::string rtf = FileBytes(file);
  // The paragraph and the row that hold a text of the form, from its first heading on.
  const size_t start = rtf.find("Реквизиты страхователя:");
  const auto format = [&rtf, start](const std::string &Text) {
    const size_t at = rtf.find(Text, start), par = rtf.rfind("\\pard", at);
    return at == std::string::npos ? "missing" : rtf.substr(par, at - par);
  };
  const auto row = [&rtf, start](const std::string &Text) {
    const size_t at = rtf.find(Text, start), trowd = rtf.rfind("\\trowd", at);
    return at == std::string::npos ? "missing" : rtf.substr(trowd, at - trowd);
  };
  EXPECT_NE(format("Реквизиты страхователя:").find("\\b\\f1\\fs18"), std::string::npos);
  EXPECT_EQ(RowOf(rtf, "Реквизиты страхователя:").find("\\clbrdrb\\brdrs"), std::string::npos);
  for (const char *heading : {"Отчетный период:", "Тип сведений:"}) {
    EXPECT_NE(format(heading).find("\\f1\\fs18"), std::string::npos) << heading;
    EXPECT_EQ(format(heading).find("\\b\\"), std::string::npos) << heading;
  }
  // Its own rows stand 56 twips left of the margin, the taken ones and its tables at 57.
  for (const char *own : {"Регистрационный номер в ПФР", "Наименование (сокращенное)", "I квартал",
                          "- трудовой;", "Фамилия", "Имя", "Отчество", "Страховой номер"}) {
    EXPECT_NE(row(own).find("\\trrh142\\"), std::string::npos) << own;
    EXPECT_NE(row(own).find("\\trleft-56\\"), std::string::npos) << own;
  }
  for (const char *taken : {"ИНН", "Код категории", "Дата представления в ПФР", "- исходная",
                            "Регистрационный номер ПФР в корректируемый период",
                            "Страховые взносы на страховую часть"}) {
    EXPECT_NE(row(taken).find("\\trrh0\\"), std::string::npos) << taken;
    EXPECT_NE(row(taken).find("\\trleft-57\\"), std::string::npos) << taken;
  }
  // The correction's frame opens with a row of 2 points, as the SZV-6-1 form's.
  const size_t top = rtf.find("\\trowd", rtf.find("- исходная", start));
  const std::string frameTop = rtf.substr(top, rtf.find("\\row", top) - top);
  EXPECT_NE(frameTop.find("\\clbrdrt\\brdrs"), std::string::npos) << frameTop;
  EXPECT_EQ(frameTop.find("\\fs18"), std::string::npos) << frameTop;
  EXPECT_NE(frameTop.find("\\fs4 "), std::string::npos) << frameTop;
  // The signature block as the SZV-6-1 form's: an empty paragraph of 8 points before it, and
  // one of the form's 9 points before the date line.
  const size_t captions = rtf.rfind("\\trowd", rtf.find("(подпись)", start));
  const size_t signature = rtf.rfind("\\trowd", captions - 1);
  const std::string gap8 = "{\r\n\\fs16 \\par }\r\n";
  EXPECT_EQ(rtf.substr(signature - gap8.size(), gap8.size()), gap8);
  const std::string under = rtf.substr(captions, rtf.find("Дата _", captions) - captions);
  EXPECT_NE(under.find("{\r\n\\fs18 \\par }"), std::string::npos) << under;
  pfr::PfrReport().Clear();
}

// The correction's marks of the SZV-6-4 form bold as the SZV-6-1 form's, the year's too, as
// LibreOffice reads the form of a corrective pack of a whole year.
TEST(Legacy15a, TheSzv64FormsCorrectedYearsMarkIsBold) {
  TTempFolder folder;
  const std::string flat = TOffice::Flat(Szv64FormsWrite(folder.Path(), "12"));
  // The corrected year's "X" the only one after the corrected period's caption.
  const size_t from = flat.find(Utf8OfCp1251("За отчетный период:"));
  ASSERT_NE(from, std::string::npos);
  std::string marks = flat;
  for (size_t at = marks.find(">X<"); at != std::string::npos && at < from;
       at = marks.find(">X<", at + 1))
    marks[at + 1] = 'Y';
  ASSERT_NE(marks.find(">X<", from), std::string::npos);
  EXPECT_TRUE(OfficeRunBold(marks, "X"));
  pfr::PfrReport().Clear();
}

// The SZV-6-4 forms get their unset marks of the information type and of the contract as
// blanks, as every other mark of the form: those of a corrective pack of labour contracts.
TEST(Legacy15a, TheSzv64FormsUnsetMarksAreBlanks) {
  Report2015("3");
  THeadVar head;
  TLegacy15a edition(head);
  TNovaUse use;
  use.PackYear = "2013";
  use.PackPeriod = "3";
  use.PackContract = "трудовой";
  const TReportMarks m = ReportMarksOf(edition, "корректирующие", use, true);
  EXPECT_EQ(m.Initial + "|" + m.Corrective + "|" + m.Cancelling, " |X| ");
  EXPECT_EQ(m.Labour + "|" + m.CivilLaw, "X| ");
  pfr::PfrReport().Clear();
}

// Flat with every run of Text but the last one renamed, so that a look at the run of Text
// finds the last.
std::string LastRunOnly(std::string Flat, const std::string &Text) {
  const std::string run = ">" + Utf8OfCp1251(Text) + "<";
  while (Flat.find(run) != Flat.rfind(run))
    Flat.replace(Flat.find(run), run.size(), ">-<");
  return Flat;
}

// Under both forms of this edition's packs and its SZV-6-2 register the head's position stands
// centred in its cell and the head's name from its cell's left, as LibreOffice reads them.
TEST(Legacy15a, TheSignatureCentresThePositionAndSetsTheNameFromTheLeft) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  TLegacy15a edition(head);
  pfr::TPfrReport &report = Report2015("3");
  report.ReportBossJob = "Директор";
  report.ReportBossName0 = "Петров";
  report.ReportBossName1 = "Пётр";
  report.ReportBossName2 = "Петрович";
  TSpisUse spis;
  TNovaUse nova;
  for (TPackUse *use : std::initializer_list<TPackUse *>{&spis, &nova}) {
    use->PackYear = "2013";
    use->PackPeriod = "3";
    use->PeriodBegin = "20130101";
    use->PeriodEnd = "20130331";
  }
  const std::vector<test::TPrintRow> rows = {
      {{{2, "Иванов"}}, {{"ФАМ", "Иванов"}, {"С1", "20130101"}, {"С2", "20130331"}}}};
  std::vector<int> unread;
  const std::string szv61 = folder.Path() + "0012SZV6.rtf", szv64 = folder.Path() + "0012_S64.rtf",
                    szv62 = folder.Path() + "0013SZV6.rtf";
  PrintWrite(szv61, [&](TRtfPage &Page) {
    SZV6CardsRtfWrite(Page, edition, spis, test::PrintListOfRows(rows), "НР",
                      ReportMarksOf(edition, "корректирующие", spis), unread);
  });
  PrintWrite(szv64, [&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, edition, nova, test::PrintListOfRows(rows), "НР",
                       ReportMarksOf(edition, "корректирующие", nova, true), unread);
  });
  PrintWrite(szv62, [&](TRtfPage &Page) {
    SZV6ListRtfWrite(Page, edition, spis, test::PrintListOfRows(rows), "НР",
                     ReportMarksOf(edition, "корректирующие", spis), unread);
  });
  for (const std::string &file : {szv61, szv64, szv62}) {
    SCOPED_TRACE(file);
    // The forms' position is the last one: the list's signature before them sets it apart.
    const std::string flat = LastRunOnly(TOffice::Flat(file), "Директор");
    EXPECT_TRUE(OfficeRunBold(flat, "Петров Пётр Петрович"));
    EXPECT_FALSE(OfficeRunStyled(flat, "Петров Пётр Петрович", "fo:text-align=\"center\""));
    EXPECT_FALSE(OfficeRunStyled(flat, "Петров Пётр Петрович", "fo:text-align=\"end\""));
    EXPECT_TRUE(OfficeRunStyled(flat, "Директор", "fo:text-align=\"center\""));
  }
  // The SZV-6-1 form's period captions stand from their cells' left, "год:" centred.
  const std::string flat61 = TOffice::Flat(szv61);
  for (const char *caption : {"I полугодие", "9 месяцев"}) {
    EXPECT_FALSE(OfficeRunStyled(flat61, caption, "fo:text-align=\"center\"")) << caption;
    EXPECT_FALSE(OfficeRunStyled(flat61, caption, "fo:text-align=\"end\"")) << caption;
  }
  EXPECT_TRUE(OfficeRunStyled(flat61, "год:", "fo:text-align=\"center\""));
  report.Clear();
}

// Each SZV-6-4 form logs its person with the personnel and insurance numbers as the card holds
// them and the name by its joins trimmed.
TEST(Legacy15a, TheSzv64FormsLogTheirPersonAsTheCardHoldsIt) {
  TTempFolder folder;
  const std::string log = folder.Path() + "log" + OsPathSep;
  OsFolderCreate(log);
  LogFileDefine(log, "", 0, 0);
  LogFileEnable();
  Szv64FormsWrite(folder.Path(), "3", {{{{2, "Иванов"}}, test::PaddedPerson}});
  const std::string text = test::LogTextRead(log);
  EXPECT_NE(text.find(" ( 15 ) \" 112-233-445 95 \" Иванов  Иван  Иванович\r\n"), std::string::npos)
      << text;
  pfr::PfrReport().Clear();
}

// This edition's prints of its packs head their documents with the font table of the packs'
// forms: MS Mincho upright and vertical beside the three faces, and the script variants of all
// three from 49 to 77; the SZV-6-4 forms and the ADV-6-3 inventory alike.
TEST(Legacy15a, ThePacksPrintsNameMsMinchoAndTheVariantsOfTheirThreeFaces) {
  TTempFolder folder;
  const std::string forms = FileBytes(Szv64FormsWrite(folder.Path()));
  THeadVar head;
  head.PathJobSet(folder.Path());
  head.Print = "/bin/true"; // a viewer that shows nothing
  TLegacy15a edition(head);
  TFormAdv63 adv(edition);
  TScriptedUser::Get().In("FormAdv63").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute();
  TScriptedUser::Get().Reset();
  const std::string inventory = FileBytes(folder.Path() + "ADV63.rtf");
  for (const std::string *rtf : {&forms, &inventory}) {
    const std::string fonts = rtf->substr(0, rtf->find("{\\colortbl"));
    for (const char *font :
         {"{\\f0\\froman\\fcharset204", "{\\f1\\fswiss\\fcharset204", "{\\f2\\fmodern\\fcharset204",
          "{\\f11\\froman\\fcharset128", "MS Mincho;}", "{\\f36\\fmodern\\fcharset128",
          "@MS Mincho;}", "{\\f49\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
          "{\\f51\\froman\\fcharset0\\fprq2 Times New Roman;}",
          "{\\f67\\fswiss\\fcharset163\\fprq2 Arial (Vietnamese);}",
          "{\\f77\\fmodern\\fcharset163\\fprq1 Courier New (Vietnamese);}"})
      EXPECT_NE(fonts.find(font), std::string::npos) << font << "\n" << fonts;
    EXPECT_EQ(fonts.find("\\f182"), std::string::npos);
  }
  pfr::PfrReport().Clear();
}

// This edition's packs register of a 2015 half-year report, on its Pachki.LXB.
struct TRegister15a {
  pfrlegacy::test::TWindowEdition Edition;
  TFormKard Kard{Edition};
  TRegister15a() {
    LxMsgInstall();
    Edition.Rules = LegacyRules15a;
    Edition.Values.ReportYearSet("2015");
    Edition.Values.ReportPeriodSet("6");
    Kard.View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  }
};

// This edition's person list keeps the renumbering's count in its progress label up to the
// outcome's box and empties it afterwards.
TEST(Legacy15a, ThePersonListsRenumberingCountStaysUpToItsBox) {
  TRegister15a r;
  TFormKard &kard = r.Kard;
  pfrlegacy::test::TWindowEdition &edition = r.Edition;
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*kard.View->Use, kind, code,
                            {.Pach = "00021",
                             .Kat = "НР",
                             .Frm = "СЗВ-6-1",
                             .Svd = "корректирующие",
                             .God = "2012",
                             .Per = "12",
                             .Dgv = ""}));
  {
    TSpisUse use;
    use.FileNameSet(edition.PathJob() + "00021Spis.LXB");
    pfrlegacy::test::PersonCardsWrite(use, {{{"ТБН", "9"}, {"ФАМ", "ИВАНОВ"}, {"СРН", "1"}},
                                            {{"ТБН", "5"}, {"ФАМ", "АБРАМОВ"}, {"СРН", "2"}}});
  }
  ASSERT_TRUE(kard.ListReload());
  TScriptedUser &user = TScriptedUser::Get();
  QLabel *progress = nullptr;
  std::vector<std::string> shown;
  user.In("FormSpis").Then([&](QDialog *d) {
    progress = d->findChild<QLabel *>(QStringLiteral("LabelProgress"));
    ASSERT_NE(progress, nullptr);
    ClickButton(d, "BitBtnRenum");
    shown.push_back(QtToCp(progress->text()));
    ClickButton(d, "BitBtnCancel");
  });
  user.In("Внимание").Press("OK2Button");
  user.In("Сообщение").Then([&](QDialog *d) {
    shown.push_back(QtToCp(progress->text()));
    ClickButton(d, "OKButton");
  });
  kard.PackWork(kard.View->ItemCode.EntryFind(0, code), false, false);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  EXPECT_EQ(shown, (std::vector<std::string>{"2 / 2", ""}));
}

// The register as it opens: the counts of initial and corrective packs stay hidden columns
// under their totals, the sums beside them keep their room.
TEST(Legacy15a, TheRegisterHidesItsCountsOfInitialAndCorrectivePacks) {
  TRegister15a r;
  TFormKard &kard = r.Kard;
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*kard.View->Use, kind, code, Pack12));
  TScriptedUser &user = TScriptedUser::Get();
  std::vector<int> widths;
  user.In("FormKard").Then([&](QDialog *d) {
    for (int col : {5, 6, 7})
      widths.push_back(kard.View->HeaderTop->sectionSize(col));
    ClickButton(d, "BitBtnCancel");
  });
  kard.ExecuteChoose(true, true, true);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_LE(widths[0], 4);
  EXPECT_LE(widths[1], 4);
  EXPECT_GT(widths[2], 40);
}

// The pack editor opened by "Добавить": each group of sums heads its columns, and a payment
// reads "Переплата" + "Уплачено", "=" and its total.
TEST(Legacy15a, ThePackEditorsSumsStandUnderTheirHeadsAndTheTotalAfterItsButton) {
  TRegister15a r;
  TFormKard &kard = r.Kard;
  TScriptedUser &user = TScriptedUser::Get();
  std::vector<std::string> heads;
  std::vector<int> row;
  user.In("FormKard").Then([&](QDialog *d) {
    user.In("FormKardJob").Then([&](QDialog *e) {
      QWidget *frame = e->findChild<QWidget *>(QStringLiteral("PanelSums"));
      ASSERT_NE(frame, nullptr);
      const int top = frame->findChild<QWidget *>(QStringLiteral("EditPerS"))->y();
      std::vector<QLabel *> labels;
      for (QLabel *l : frame->findChildren<QLabel *>())
        if (l->y() < top && !l->text().contains(QLatin1Char('.')))
          labels.push_back(l);
      std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
      for (QLabel *l : labels)
        heads.push_back(QtToCp(l->text()));
      for (const char *name : {"EditPerS", "EditUplS", "ButtonSumS", "EditSumS", "BitBtnMoveS"})
        row.push_back(frame->findChild<QWidget *>(QString::fromLatin1(name))->x());
      ClickButton(e, "BitBtnCancel");
    });
    ClickButton(d, "BitBtnAdd");
    ClickButton(d, "BitBtnCancel");
  });
  kard.ExecuteChoose(true, true, true);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  EXPECT_EQ(heads, (std::vector<std::string>{"Переплата", "Уплачено", "Начислено", "Уплачено", "%",
                                             "Начислено", "Уплачено", "%", "Переплата", "Долг"}));
  EXPECT_TRUE(std::is_sorted(row.begin(), row.end())) << row[2] << " " << row[3];
}

// This edition's person card editor on a pack's person file in a document folder of its own.
struct TCardEditor15a {
  TTempFolder Folder;
  THeadVar Head;
  TLegacy15a Edition{Head};
  TCardEditor15a() {
    Head.PathJobSet(Folder.Path());
    LxMsgInstall();
  }
  // The job on Use, the person file of Pack, made.
  void JobSet(TSpisJob &Job, TPackUse &Use, const std::string &Pack) {
    Use.FileNameSet(Folder.Path() + Pack + "Spis.LXB");
    ASSERT_TRUE(Use.BaseControl(false, false, false));
    Job.Use = &Use;
    Job.Place = {&Edition, nullptr, nullptr};
  }
};

// A new SZV-6-1 card's service periods: the list sorted by "Начало" marks it in its heading.
TEST(Legacy15a, TheCardsServicePeriodsMarkTheirSortedColumn) {
  TCardEditor15a e;
  TSpisUse use;
  TSpisJob job;
  e.JobSet(job, use, "00021");
  int marked = -1, unmarked = -1;
  TScriptedUser::Get().In("FormSpisJob").Then([&](QDialog *d) {
    auto *form = static_cast<TFormSpisJob *>(d);
    form->PageControl->setCurrentIndex(1);
    TLxHeader *heads = form->Periods->ColLi->HeaderTop;
    const QImage drawn = heads->grab().toImage();
    // The green of the ascending mark, left in its section; none in the next.
    const auto green = [&drawn](int From, int To) {
      int n = 0;
      for (int x = From; x < To; ++x)
        for (int y = 0; y < drawn.height(); ++y) {
          const QColor c = drawn.pixelColor(x, y);
          n += c.green() > c.red() + 40 ? 1 : 0;
        }
      return n;
    };
    const int first = heads->sectionSize(0);
    marked = green(0, first);
    unmarked = green(first, first + heads->sectionSize(1));
    ClickButton(d, "BitBtnCancel");
  });
  std::string code;
  EXPECT_FALSE(PersonCardRun(job, code));
  TScriptedUser::Get().Reset();
  EXPECT_GT(marked, 0);
  EXPECT_EQ(unmarked, 0);
}

// The debt statement of a corrective 2012 pack: the kind line under its period, each name
// trimmed before the blanks join them (an empty patronymic keeps its blank), the persons' rows
// underlined and the total row bare.
TEST(Legacy15a, TheDebtStatementNamesTheReportsPeriodAndUnderlinesItsPersons) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  TLegacy15a edition(head);
  pfr::TPfrReport &report = Report2015("6");
  TSpisUse use;
  use.PackKind = 1;
  use.PackYear = "2012";
  use.PackPeriod = "12";
  const std::vector<test::TPrintRow> rows = {
      {{{2, "Иванов  "}, {3, " Иван"}, {4, "Иванович "}, {5, "112-233-445 95"}, {9, "10.00"}},
       {{"ФАМ", "Иванов"}}},
      {{{2, "Петров"}, {3, "Петр"}, {4, ""}, {5, "123-456-789 64"}}, {{"ФАМ", "Петров"}}}};
  const std::string file = folder.Path() + "0003Dolg.rtf";
  PrintWrite(file, [&](TRtfPage &Page) {
    DebtRtfWrite(Page, edition, use, test::PrintListOfRows(rows, {{9, "10.00"}, {13, "0.00"}}));
  });
  std::string text = TOffice::Text(file);
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(TextsMissingInOrder(text, {"Задолженности на конец отчетного периода: 2012.12",
                                       "(Корректирующие в периоде: 2015.06)",
                                       "Иванов Иван Иванович", "ИТОГО", "10.00"}),
            "")
      << text;
  const std::string rtf = FileBytes(file);
  EXPECT_NE(rtf.find("\r\nПетров Петр \\cell"), std::string::npos);
  const std::string person = RowOf(rtf, "112-233-445 95"), total = RowOf(rtf, "ИТОГО");
  for (const char *side : {"t", "l", "r"})
    EXPECT_EQ(person.find(std::string("\\clbrdr") + side + "\\brdrs"), std::string::npos)
        << side << person;
  EXPECT_NE(person.find("\\clbrdrb\\brdrs"), std::string::npos) << person;
  for (const char *side : {"t", "l", "b", "r"})
    EXPECT_EQ(total.find(std::string("\\clbrdr") + side + "\\brdrs"), std::string::npos)
        << side << total;
  report.Clear();
}

TEST(Legacy15a, TheInventoriesPrintTheirOwnPeriodRowsHeadsAndLines) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  head.Print = "/bin/true"; // a viewer that shows nothing
  TLegacy15a edition(head);
  pfr::TPfrReport &report = pfr::PfrReport();
  report.Clear();
  report.ReportYearSet("2015");
  report.ReportPeriodSet("3");
  report.ReportRegNumber = "087-001-000001";
  report.ReportNameShort = "Ромашка";
  const auto print = [](pfrlegacy::TFormAdv &Window) {
    TScriptedUser::Get().In(Window.objectName().toStdString()).Then([](QDialog *d) {
      // The window opens on "Доку&мент".
      EXPECT_EQ(d->focusWidget(), ChildNamed(d, "BButtonRTF"));
      ClickButton(d, "BButtonRTF");
      ClickButton(d, "BitBtnCancel");
    });
    Window.Execute();
    TScriptedUser::Get().Reset();
  };

  TFormAdv63 adv63(edition);
  adv63.EditYear->setText(QStringLiteral("2012"));
  print(adv63);
  const std::string rtf63 = FileBytes(folder.Path() + "ADV63.rtf");
  const std::vector<std::string> rows63 = RtfRowPlaces(rtf63);
  for (const char *row :
       {"-57 57: 925 1208 2420 2696 3922 4225 4813 5108 7293 9743", "-57 57: 1859 3104 7293 9743"})
    EXPECT_NE(std::find(rows63.begin(), rows63.end(), row), rows63.end()) << row;
  // The period's boxes end at a line on the left of 7293; the year stands below them.
  const std::string period = RowOf(rtf63, "год:");
  EXPECT_NE(period.find("\\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrnone \\clbrdrr\\brdrnone "
                        "\\cltxlrtb\\clwWidth2185\\cellx7293"),
            std::string::npos)
      << period;
  EXPECT_NE(RowOf(rtf63, "Календарного года").find("\\cellx1859"), std::string::npos);
  EXPECT_NE(RowOf(rtf63, "Наименование (краткое)"), "missing");
  EXPECT_NE(RowOf(rtf63, "Тип сведений:").find("\\clbrdrb\\brdrs"), std::string::npos);
  std::string text = TOffice::Text(folder.Path() + "ADV63.rtf");
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_EQ(TextsMissingInOrder(text, {"Отчетный период:", "год:", "Календарного года", "2012",
                                       "Отчетный период 2010 года"}),
            "")
      << text;

  TFormAdv65 adv65(edition);
  adv65.PackNumber = "12";
  print(adv65);
  const std::string rtf65 = FileBytes(folder.Path() + "0012_A65.rtf");
  const std::vector<std::string> rows65 = RtfRowPlaces(rtf65);
  EXPECT_NE(std::find(rows65.begin(), rows65.end(),
                      "-56 28: 1134 1417 3118 3402 4536 4819 5386 5670 7938 9072 9639"),
            rows65.end());
  EXPECT_EQ(rtf65.find("год:"), std::string::npos);
  EXPECT_NE(RowOf(rtf65, "Наименование (сокращенное)"), "missing");
  for (const char *heading : {"Реквизиты страхователя:", "Отчетный период:", "Тип сведений:"}) {
    const size_t at = rtf65.find(heading);
    ASSERT_NE(at, std::string::npos) << heading;
    const size_t par = rtf65.rfind("\\pard", at);
    EXPECT_NE(rtf65.substr(par, at - par).find("\\b\\f"), std::string::npos) << heading;
  }
  // The year of the report boxed at 9072, its caption right-aligned before it.
  const std::string year = RowOf(rtf65, "Календарного года");
  EXPECT_NE(
      year.find("\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 "
                "\\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb\\clwWidth1134\\cellx9072"),
      std::string::npos)
      << year;
  EXPECT_NE(RowOf(rtf65, "Тип сведений:").find("\\clbrdrb\\brdrs"), std::string::npos);
  // The short name on a built row of 142 twips, its value to 9639 and no further cell.
  EXPECT_NE(std::find(rows65.begin(), rows65.end(), "-56 28: 3118 9639"), rows65.end());
  EXPECT_NE(RowOf(rtf65, "Наименование (сокращенное)").find("\\trrh142\\"), std::string::npos);
  // Both: the contributions 108 twips inside their cells, texts at the top; the other rows of
  // the form 57; the date line justified in the Plain Text style, its tabs 709 twips apart.
  for (const std::string *rtf : {&rtf63, &rtf65}) {
    EXPECT_NE(rtf->find("\\deftab709"), std::string::npos);
    const std::vector<std::string> rows = RtfRowPlaces(*rtf);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "-108 108: 1862 3833 5804 7775 9746"), 2);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "-57 57: 3062 3196 8327 8461 9595"), 2);
    EXPECT_EQ(RowOf(*rtf, "Уплачено").find("\\clvertalc"), std::string::npos);
    const size_t date = rtf->find("Дата _________________\\tab");
    ASSERT_NE(date, std::string::npos);
    EXPECT_EQ(rtf->rfind("\\pard\\plain \\s15\\qj ", date), rtf->rfind("\\pard", date));
  }
  // Both: a line under the initial information's row too; in the correction's frame the
  // period's caption and the corrected year's stand from their cells' left, the period's
  // others right-aligned.
  for (const std::string &file : {folder.Path() + "ADV63.rtf", folder.Path() + "0012_A65.rtf"}) {
    SCOPED_TRACE(file);
    const std::string rtf = FileBytes(file);
    const std::string initial = RowOf(rtf, " - исходная");
    EXPECT_NE(initial.find("\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth9300"
                           "\\cellx9661"),
              std::string::npos)
        << initial;
    const std::string flat = LastRunOnly(TOffice::Flat(file), "Календарного года");
    for (const char *caption : {"За отчетный период:", "Календарного года"}) {
      EXPECT_FALSE(OfficeRunStyled(flat, caption, "fo:text-align=\"end\"")) << caption;
      EXPECT_FALSE(OfficeRunStyled(flat, caption, "fo:text-align=\"center\"")) << caption;
    }
    EXPECT_TRUE(OfficeRunStyled(flat, "полугодие", "fo:text-align=\"end\""));
  }
  // ADV-6-3's title in the heading 1 style.
  const size_t title = rtf63.find("ОПИСЬ ДОКУМЕНТОВ");
  ASSERT_NE(title, std::string::npos);
  EXPECT_EQ(rtf63.rfind("\\pard\\plain \\s1\\qc ", title), rtf63.rfind("\\pard", title));
  report.Clear();
}

// The 2015 calculation's SZV-6-4 card editor: a card edited by hand shows every amount of its
// calculation with two decimals, its previous income and an absent amount too; an imported
// card leaves its previous income empty while the taxable rows before the period read "0.00".
TEST(Legacy15a, TheSzv64EditorShowsALoadedCardsPreviousIncomeWithTwoDecimalsNotAnImportedOnes) {
  TCardEditor15a e;
  TNovaUse use;
  TSpisJob job;
  e.JobSet(job, use, "00012");
  use.PackKind = 1;
  use.PackContract = "трудовой";
  use.PackYear = "2013";
  use.PackPeriod = "3";
  use.PeriodBegin = "20130101";
  use.PeriodEnd = "20130331";
  {
    TLxBase base;
    base.FileNameSet(use.FileName());
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.FieldSet("К", "1");
    base.ItemAdd("ЧП", "7");
    base.ItemAdd("Чд1", "12.5");
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  std::map<std::string, std::string> shown;
  TScriptedUser::Get().In("FormNovaJob").Then([&shown](QDialog *d) {
    for (const char *e : {"EditCalcSumB", "EditCalcStdB", "EditCalcStd1", "EditCalcUxxY"})
      shown[e] = QtToCp(d->findChild<QLineEdit *>(QString::fromLatin1(e))->text());
    ClickButton(d, "BitBtnCancel");
  });
  std::string code = "1";
  EXPECT_FALSE(PersonCardRun(job, code));
  TScriptedUser::Get().Reset();
  EXPECT_EQ(shown["EditCalcSumB"], "7.00");
  EXPECT_EQ(shown["EditCalcStdB"], "0.00");
  EXPECT_EQ(shown["EditCalcStd1"], "12.50");
  EXPECT_EQ(shown["EditCalcUxxY"], "0.00");

  TLxBInfo person, payroll;
  TFormNovaJob imported(use, job.Place);
  imported.ImportToForm(person, payroll);
  EXPECT_EQ(imported.Text("EditCalcSumB"), "");
  EXPECT_EQ(imported.Text("EditCalcStdB"), "0.00");
  EXPECT_EQ(imported.Text("EditCalcUxxB"), "0.00");
}

} // namespace
} // namespace pfrcalc15a
