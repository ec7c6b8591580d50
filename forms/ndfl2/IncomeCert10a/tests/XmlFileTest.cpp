// The certificates' XML file of format 5.01 built from a document opened through the host,
// saved under its prescribed name, checked by xmllint and equal to its golden file: a legal
// entity's resident at "П" with monthly lines, a deduction of a line, the year's standard and
// property deductions with the property notice, and a non-resident at "Б" living abroad with
// "&" in his name; and a document date of eight characters that is no date.
#include "forms/common/Stamps.h"
#include "forms/ndfl2/IncomeCert10a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertFile.h"
#include "forms/ndfl2/common/tests/CertFileSteps.h"
#include "forms/ndfl2/common/tests/SaveProposal.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace incomecert10a {
namespace {

using TCard = std::vector<std::pair<std::string, std::string>>;

const char *const Guid = "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6A";

const std::vector<TCard> Cards = {
    {{"К", "Код"}},
    {{"К", "1"},          {"ФН", "1"},          {"ФФ", "Петров"},
     {"ФИ", "Иван"},      {"ФО", "Ильич"},      {"ФИНН", "500100732259"},
     {"ФС", "1"},         {"ФPr", "1"},         {"ФДр", "19800115"},
     {"ФГ", "643"},       {"ФМ", "21"},         {"ФМн", "45 01 123456"},
     {"РИ", "141400"},    {"РР", "50"},         {"РРН", "Московская"},
     {"РРС", "обл"},      {"РГН", "Химки"},     {"РГС", "г"},
     {"РУН", "Мира"},     {"РУС", "ул"},        {"РД", "3"},
     {"РК", "12"},        {"НСк", "П"},         {"НС%", "13"},
     {"ДВМ", "1"},        {"ДВК", "2000"},      {"ДВУ", "30000.00"},
     {"ДВк", ""},         {"ДВу", ""},          {"ДВМ", "2"},
     {"ДВК", "2760"},     {"ДВУ", "5000.00"},   {"ДВк", "503"},
     {"ДВу", "4000.00"},  {"ДВМ", "13"},        {"ДВК", ""},
     {"ДВУ", ""},         {"ДВк", "103"},       {"ДВу", "4800.00"},
     {"ДВМ", "13"},       {"ДВК", ""},          {"ДВУ", ""},
     {"ДВк", "311"},      {"ДВу", "20000.00"},  {"УУ", "35000.00"},
     {"СИУс", "4800.00"}, {"СИУи", "20000.00"}, {"СИУп", "0.00"},
     {"УО", "6200.00"},   {"СИн", "125"},       {"СИд", "20100203"},
     {"СИфнс", "7701"},   {"НИ", "806"},        {"НУ", "806"},
     {"НП", "806"},       {"НД+", "0"},         {"НД-", "0"}},
    {{"К", "2"},           {"ФН", "2"},         {"ФФ", "Смит&Сын"},
     {"ФИ", "Джон"},       {"ФС", "2"},         {"ФPr", "1"},
     {"ФДр", "19750520"},  {"ФГ", "840"},       {"ФМ", "10"},
     {"ФМн", "AB 123456"}, {"РР", "77"},        {"РГН", "Москва"},
     {"РГС", "г"},         {"ЖС", "840"},       {"ЖА", "New York, 5th Avenue 1"},
     {"НСк", "Б"},         {"НС%", "30"},       {"ДВМ", "3"},
     {"ДВК", "2000"},      {"ДВУ", "50000.00"}, {"ДВк", ""},
     {"ДВу", ""},          {"УУ", "50000.00"},  {"СИУс", "0.00"},
     {"СИУи", "0.00"},     {"СИУп", "0.00"},    {"УО", "50000.00"},
     {"НИ", "15000"},      {"НУ", "15000"},     {"НП", "15000"},
     {"НД+", "0"},         {"НД-", "0"}}};

class Xml501Test : public TDocumentFixture {
protected:
  Xml501Test() {
    StampSourcesFix([] { return std::string(Guid); }, {});
  }
  ~Xml501Test() override { StampSourcesFix({}, {}); }
  // Opens the document of Date (of the report year Year), builds the file and saves it where
  // the save dialog proposes, answering the register's question with Register: its full name.
  std::string Saved(const std::string &Date, int Register, const std::string &Year = "2010") {
    TestHost().Globals().Date = Date;
    TDocValues values = NewValues();
    values[dvDate] = Date;
    values[dvYear] = Year;
    std::string saved;
    User()
        .In("FormI050Job")
        .Then([](QDialog *w) {
          static_cast<QLineEdit *>(ChildNamed(w, "EditFNSK"))->setText(CpToQt("7702"));
          ClickButton(w, "BitBtnOK");
        })
        .In("FormP050")
        .Then([](QDialog *w) {
          ClickButton(w, "BitBtnFile");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          ASSERT_TRUE(EFFileBuiltWait(w));
          EXPECT_EQ(w->BuildState(), TFormEFFile::TBuild::Done);
          ClickButton(d, "BitBtnSave");
          ClickButton(d, "BitBtnCancel");
        })
        // The warnings of the certificates (the books know no document code of 2010).
        .In("Итоговые сообщения")
        .Answer(mrOK)
        .In("SaveDialog1")
        .Then(ndfl2::SaveProposalTaken(saved))
        .In("Сообщение")
        .Answer(mrOK)
        .In("Внимание!") // Сформировать реестр сведений?
        .Answer(Register);
    EXPECT_TRUE(TestHost().Execute(values));
    return saved;
  }
  static std::string NameOf(const std::string &Date) {
    return "NO_NDFL2_7701_7702_7707083893770701001_" + Date + "_" + std::string(Guid) + ".xml";
  }
};

TEST_F(Xml501Test, LegalEntitysCertificates) {
  RecordsAppend(Job + "People.LXB", Cards);
  TOpenerStandIn opener;
  const std::string saved = Saved("20110210", mrYes);
  const std::string name = NameOf("20110210");
  EXPECT_EQ(saved, Job + name);
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", saved}, out), 0) << out;
  EXPECT_EQ(FileBytes(saved),
            FileBytes(SourceFolder() + "/forms/ndfl2/IncomeCert10a/tests/data/" + name));
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Документ[@НомСпр='2']/ПолучДох/ФИО/@Фамилия)",
                     saved},
                    out),
            0);
  EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("Смит&Сын"));

  // The register of the certificates written, with the saved file's name and the totals.
  ASSERT_TRUE(opener.WasOpened(Job + "Reestr.rtf"));
  const std::string reestr = TOffice::Text(Job + "Reestr.rtf");
  for (const char *part :
       {"сведений о доходах физических лиц за 2010 год", "Налоговый агент: ООО РОМАШКА",
        "Количество представленных документов (Справок о доходах): 2", "Петров Иван Ильич",
        "Смит&Сын Джон", "85000.00", "15806",
        // The signature lines as the 2010 form words them, each with its blank.
        "Подпись налогового агента \t", "Дата принятия в налоговый орган \t",
        "Подпись работника налогового органа \t"})
    EXPECT_NE(reestr.find(part), std::string::npos) << part << "\n" << reestr;
  EXPECT_NE(reestr.find("Файл: " + name), std::string::npos) << reestr;

  // Its layout: A4 with its margins and the page number at 8 pt; the title at 12 pt, the office
  // at 10, the lines and the table's rows at 9 and its two repeated header rows at 6, the first
  // four captions merged down; the totals' caption over three columns at the right. The fixed
  // captions are hexadecimal escapes, the values their bytes.
  const std::string rtf = FileBytes(Job + "Reestr.rtf");
  const std::string hexReestr = "\\'d0\\'c5\\'c5\\'d1\\'d2\\'d0";            // РЕЕСТР
  const std::string hexTotal = "\\'c8\\'f2\\'ee\\'e3\\'ee";                  // Итого
  const std::string hexNumber = "\\'b9 \\'f1\\'ef\\'f0\\'e0\\'e2\\'ea\\'e8"; // № справки
  for (const std::string &part :
       {std::string("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb1134 "),
        std::string("\\qc \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0"
                    "\\lin0{\\fs16 {\\field{\\*\\fldinst {PAGE }}"),
        "{\\fs24 " + hexReestr + "\\par ",
        std::string("\\trhdr"),
        std::string("\\clvmgf \\clvertalc"),
        std::string("\\clvmrg \\clvertalc"),
        std::string("\\clwWidth907\\cellx850 "),
        std::string("\\clwWidth3969\\cellx4819 "),
        std::string("\\clwWidth567\\cellx5386 "),
        std::string("\\clwWidth1418\\cellx6804 "),
        std::string("\\clwWidth2836\\cellx9640 "),
        std::string("\\clwWidth1418\\cellx8222 "),
        std::string("\\clwWidth5443\\cellx5386 "),
        std::string("\\trgaph57\\trrh0\\trleft-57"),
        std::string("\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 "
                    "\\clbrdrr\\brdrs\\brdrw10 "),
        "\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0{\\fs12 " +
            hexNumber + "\\cell }",
        "\\qr \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0"
        "\\lin0{\\fs18 " +
            hexTotal + "\\cell }",
        std::string("{\\b\\fs18 85000.00\\cell }"),
        std::string("{\\b ООО РОМАШКА}"),
        std::string("\\tx3969\\tx6804")})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
  for (const char *raw : {"РЕЕСТР", "Итого", "справки", "Налоговый агент", "М.П."})
    EXPECT_EQ(rtf.find(raw), std::string::npos) << raw;
}

// An eight-character date that is no date names the file by the parts of it a date takes in
// order (20110231: the year and the month, the day left at 1), and dates the certificates today.
TEST_F(Xml501Test, ADateThatIsNoDate) {
  RecordsAppend(Job + "People.LXB", {Cards[0], Cards[2]});
  TOpenerStandIn opener;
  const std::string saved = Saved("20110231", mrNo);
  EXPECT_EQ(saved, Job + NameOf("20110201"));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//Документ/@ДатаДок)", saved}, out), 0);
  EXPECT_EQ(QtToCp(QString::fromStdString(out).trimmed()), DateTextToday(""));
  EXPECT_FALSE(OsFileExists(Job + "Reestr.rtf")) << "no register unasked";
}

// The 5.01 file writes the lines' sums and the dates that are no dates as the card holds them.
TEST_F(Xml501Test, LineSumsAndDatesThatAreNoDatesAsTheCardHoldsThem) {
  std::vector<TCard> cards = Cards;
  for (auto &[key, value] : cards[1])
    if (value == "30000.00")
      value = "30000";
    else if (value == "4800.00" && key == "ДВу")
      value = " 4800.5 ";
    else if (key == "ФДр")
      value = "19800231";
    else if (key == "СИд")
      value = "20100231";
  RecordsAppend(Job + "People.LXB", cards);
  TOpenerStandIn opener;
  const std::string saved = Saved("20110210", mrNo);
  const auto x = [&saved](const std::string &Path) { return ndfl2::XmlXPath(saved, Path); };
  EXPECT_EQ(x("string(//Документ[@НомСпр='1']//СвСумДох[@Месяц='01']/@СумДоход)"), "30000");
  EXPECT_EQ(x("string(//Документ[@НомСпр='1']//ПредВычССИ[@КодВычет='103']/@СумВычет)"), "4800.5");
  EXPECT_EQ(x("string(//Документ[@НомСпр='1']//СвСумДох[@Месяц='02']/@СумДоход)"), "5000.00");
  EXPECT_EQ(x("string(//Документ[@НомСпр='1']/ПолучДох/@ДатаРожд)"), "19800231");
  EXPECT_EQ(x("string(//Документ[@НомСпр='1']//УведИмущВыч/@ДатаУвед)"), "20100231");
}

// A card without its sums and taxes gives their attributes empty, as it holds them, the tax
// transferred of a report of 2011 too.
TEST_F(Xml501Test, SumsAndTaxesTheCardLacksWrittenEmpty) {
  const TCard card = ndfl2::TotalsErased(Cards[2], "");
  RecordsAppend(Job + "People.LXB", {Cards[0], card});
  TOpenerStandIn opener;
  const std::string saved = Saved("20120210", mrNo, "2011");
  const auto x = [&saved](const std::string &Path) { return ndfl2::XmlXPath(saved, Path); };
  EXPECT_EQ(x("count(//СГДНалПер/@*)"), "7");
  EXPECT_EQ(x("count(//СГДНалПер/@*[.=''])"), "7");
}

// Each run of the 5.01 file window draws a GUID of its own for the file's identifier.
TEST_F(Xml501Test, EachFileWindowItsOwnGuid) {
  int drawn = 0;
  StampSourcesFix(
      [&drawn] { return "5B1E0D2A-7C3F-4E6A-9B8D-1F2E3D4C5B6" + std::to_string(++drawn); }, {});
  RecordsAppend(Job + "People.LXB", Cards);
  std::vector<std::string> ids;
  TDocValues values = NewValues();
  values[dvDate] = TestHost().Globals().Date = "20110210";
  ndfl2::CertFileTwiceSteps(User(), "EditFNSK", ids);
  EXPECT_TRUE(TestHost().Execute(values));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);
  for (const std::string &i : ids)
    EXPECT_EQ(i.substr(0, 40), "NO_NDFL2_7701_7702_7707083893770701001_2") << i;
}

// The 2010 file command holds the certificate list while its window builds the file: the quick
// search closed, the refresh timer stopped and the list window disabled; each given back after.
// The window lists the lines as they are written: where the build lets messages through (here
// the findings box of a third certificate without a surname), the two certificates written so
// far stand in the memo's place; once the build has ended the memo holds the whole file.
TEST_F(Xml501Test, TheLinesListedAsTheyAreWritten) {
  std::vector<TCard> cards = Cards;
  TCard third = Cards[2];
  for (auto &[key, value] : third)
    if (key == "К" || key == "ФН")
      value = "3";
    else if (key == "ФФ")
      value.clear();
  cards.push_back(third);
  RecordsAppend(Job + "People.LXB", cards);
  TDocValues values = NewValues();
  values[dvDate] = "20110210";
  TFormEFFile *file = nullptr;
  std::string during, written, built;
  bool memoHidden = false;
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) { ClickButton(w, "BitBtnOK"); })
      .In("FormP050")
      .Then([](QDialog *w) {
        ClickButton(w, "BitBtnFile");
        ClickButton(w, "BitBtnCancel");
      })
      .In("FormP050File")
      .Then([&](QDialog *d) {
        file = static_cast<TFormEFFile *>(d);
        ASSERT_TRUE(EFFileBuiltWait(file));
        EXPECT_TRUE(file->MemoFileLines->isHidden());
        built = QtToCp(file->MemoFile->toPlainText());
        for (size_t i = 0; i < file->Lines.size(); ++i)
          written += (i ? "\n" : "") + file->Lines[i];
        ClickButton(d, "BitBtnCancel");
      })
      .In("Промежуточные сообщения")
      .Then([&](QDialog *d) {
        ASSERT_NE(file, nullptr);
        memoHidden = file->MemoFile->isHidden() && file->MemoFileLines->isVisible();
        during = QtToCp(file->MemoFileLines->property("plainText").toString());
        d->done(1); // Продолжить
      })
      .In("Итоговые сообщения")
      .Answer(mrOK);
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(memoHidden);
  const std::string end = "  </Документ>";
  EXPECT_EQ(during.rfind(end), during.size() - end.size()) << during;
  EXPECT_EQ(written.rfind(during, 0), 0u) << during;
  size_t documents = 0;
  for (size_t at = during.find("<Документ"); at != std::string::npos;
       at = during.find("<Документ", at + 1))
    ++documents;
  EXPECT_EQ(documents, 2u);
  EXPECT_EQ(built, written);
  EXPECT_EQ(built.rfind("</Файл>"), built.size() - 7);
}

TEST_F(Xml501Test, TheListHeldWhileTheFileIsBuilt) {
  RecordsAppend(Job + "People.LXB", Cards);
  TDocValues values = NewValues();
  ndfl2::ExpectListHeld(User(), "EditFNSK", true, [&] { return TestHost().Execute(values); });
}

} // namespace
} // namespace incomecert10a
