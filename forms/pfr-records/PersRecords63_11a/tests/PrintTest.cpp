// The two prints of an SZV-6-3 pack under the scripted user, read back through LibreOffice:
// the pack's document from the person list (its list and one form a person in the order
// shown, after a re-sort too) and the ADV-6-4 inventory from its window, saved or not.
#include "forms/pfr-records/PersRecords63_11a/Adv64.h"
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::PersonCardsWrite;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

class PrintTest : public pfrlegacy::test::WindowTest {
protected:
  TWindowEdition Edition;
  TSpisUse Use;

  PrintTest() {
    Edition.Values.ReportYearSet("2012");
    Edition.Values.ReportPeriodSet("12");
    Edition.Values.ReportRegNumber = "087-001-000123";
    Edition.Values.ReportINN = "7701000001";
    Edition.Values.ReportKPP = "770101001";
    Edition.Values.ReportNameShort = "ООО {Ромашка} \\ К";
    Edition.Values.ReportBossJob = "Директор";
    Edition.Values.ReportBossName0 = "Петров";
    Edition.Values.ReportDateSet("20130215");
    Use.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
    Use.PackCategory = "НР";
    Use.PackKind = 0;
    Use.PackContract = "0";
    Use.PackYear = "2012";
    Use.PeriodBegin = "20120101";
  }
  std::vector<std::string> LinesOf(const std::string &File) {
    EXPECT_EQ(Edition.Viewer.Shown(), OsNativePath(File) + "\n");
    Edition.Viewer.Forget();
    return OfficeLines(TOffice::Text(File));
  }
};

size_t Count(const std::vector<std::string> &Lines, const std::string &Line) {
  return size_t(std::count(Lines.begin(), Lines.end(), Line));
}

// The head and the rows of a print as written: the font numbers of its table, whether it
// declares the style, its default tab, and the left edges of its rows.
struct TRtfFacts {
  std::vector<int> Fonts;
  bool PlainTextChar = false;
  std::string DefaultTab;
  std::vector<std::string> RowLefts; // each distinct \trleft in order of first use
};
TRtfFacts RtfFactsOf(const std::string &File) {
  const std::string rtf = FileBytes(File);
  TRtfFacts f;
  const std::string table = rtf.substr(0, rtf.find("{\\colortbl"));
  for (size_t at = table.find("{\\f"); at != std::string::npos; at = table.find("{\\f", at + 1))
    if (std::isdigit(static_cast<unsigned char>(table[at + 3])))
      f.Fonts.push_back(std::atoi(table.c_str() + at + 3));
  f.PlainTextChar = rtf.find("Plain Text Char;") != std::string::npos;
  const size_t tab = rtf.find("\\deftab");
  if (tab != std::string::npos)
    f.DefaultTab = rtf.substr(tab + 7, rtf.find_first_not_of("0123456789", tab + 7) - tab - 7);
  for (size_t at = rtf.find("\\trleft"); at != std::string::npos;
       at = rtf.find("\\trleft", at + 1)) {
    const std::string left = rtf.substr(at + 7, rtf.find('\\', at + 7) - at - 7);
    if (std::find(f.RowLefts.begin(), f.RowLefts.end(), left) == f.RowLefts.end())
      f.RowLefts.push_back(left);
  }
  return f;
}

// Each regulation row's text stands in a left-aligned paragraph of style 15, the plain text.
size_t RegulationsStyled(const std::string &Rtf) {
  size_t n = 0;
  for (size_t at = Rtf.find("\\pard \\plain \\s15\\ql "); at != std::string::npos;
       at = Rtf.find("\\pard \\plain \\s15\\ql ", at + 1)) {
    const size_t text = Rtf.find("Документ утвержден Постановлением", at);
    if (text != std::string::npos && text < Rtf.find("\\cell", at))
      ++n;
  }
  return n;
}

// Both heads: Times New Roman, Arial, Courier New, MS Mincho upright and vertical, then the
// script variants of the three faces from 49, 59 and 69.
const std::vector<int> &Szv63Fonts() {
  static const std::vector<int> fonts = {0,  1,  2,  11, 36, 51, 49, 52, 53, 54, 55, 56, 57, 61, 59,
                                         62, 63, 64, 65, 66, 67, 71, 69, 72, 73, 74, 75, 76, 77};
  return fonts;
}

TEST_F(PrintTest, ThePacksDocumentIsItsListThenAFormAPersonInTheOrderShown) {
  PersonCardsWrite(Use, {{{"ТБН", "1"},
                          {"ФАМ", "Яковлев"},
                          {"ИМЯ", "Ян"},
                          {"СРН", "112-233-445 95"},
                          {"У03", "1000.00"},
                          {"у03", "800.00"},
                          {"Сум", "1000.00"},
                          {"Соб", "800.00"}},
                         {{"ТБН", "2"},
                          {"ФАМ", "Арбузов & сын"},
                          {"ИМЯ", "Аркадий"},
                          {"ОТЧ", "Ильич"},
                          {"СРН", "112-233-446 96"}},
                         {{"ТБН", "3"},
                          {"ФАМ", "Борисова"},
                          {"ИМЯ", "Вера"},
                          {"СРН", "112-233-447 97"},
                          {"У05", "12.5"}}});
  // Blanks around the short name: the list page trims it, each form prints it as it stands.
  Edition.Values.ReportNameShort = "  ООО {Ромашка} \\ К ";
  TFormSpis list(Edition, Use);
  list.PackNumber = "00007";
  list.InfoKind = "исходные";
  std::vector<std::string> shown;
  User().In("FormSpis").Then([&](QDialog *d) {
    auto &w = *static_cast<TFormSpis *>(d);
    // The number's sort taken off: the list stands by surname.
    w.View->HeaderSectionClick(Spis63ColNumber);
    for (int row : w.RowsShown())
      shown.push_back(w.View->Cell(Spis63ColSurname, row));
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  list.ExecuteEdit(true, true, true);
  ASSERT_EQ(shown, (std::vector<std::string>{"Арбузов & сын", "Борисова", "Яковлев"}));
  const std::vector<std::string> lines = LinesOf(Edition.PathJob() + "00007s63.rtf");
  const auto form = [](const std::string &Surname, const std::string &Name) {
    return std::vector<std::string>{"Фамилия", Surname, "Тип сведений:", "Имя",
                                    Name,      "X",     "- исходная",    "Отчество"};
  };
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Список застрахованных лиц",
                                       "Наименование организации: ООО {Ромашка} \\ К"},
                                      {"1", "112-233-446 96", "Арбузов & сын Аркадий Ильич"},
                                      {"2", "112-233-447 97", "Борисова Вера"},
                                      {"3", "112-233-445 95", "Яковлев Ян"},
                                      {"Директор", "Петров"},
                                      form("Арбузов & сын", "Аркадий"),
                                      {"Страховой номер", "112-233-446 96"},
                                      {"Итого", "0.00", "0.00"},
                                      form("Борисова", "Вера"),
                                      {"Май", "12.5", "0.00"},
                                      // No total on the card: "0.00".
                                      {"Итого", "0.00", "0.00"},
                                      form("Яковлев", "Ян"),
                                      {"Март", "1000.00", "800.00"},
                                      {"Итого", "1000.00", "800.00"},
                                      {"15.02.2013", "М.П.", "дата"}}),
            "");
  const std::string rtf = FileBytes(Edition.PathJob() + "00007s63.rtf");
  EXPECT_NE(rtf.find("{\\f1\\fs20\\b\\ul ООО \\{Ромашка\\} \\\\ К\\ulnone"), std::string::npos);
  size_t asTyped = 0;
  for (size_t at = 0;
       (at = rtf.find("\r\n  ООО \\{Ромашка\\} \\\\ К \\cell", at)) != std::string::npos; ++at)
    ++asTyped;
  EXPECT_EQ(asTyped, 3u);
  // Three forms, each with its type and its labour contract marked.
  EXPECT_EQ(Count(lines, "Форма СЗВ-6-3"), 3u);
  // The list's sheet, then a sheet a form.
  EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "00007s63.rtf"), 4);
  EXPECT_EQ(Count(lines, "X"), 6u);
  for (const char *part : {"087-001-000123", "7701000001", "770101001", "НР", "2012"})
    EXPECT_GE(Count(lines, part), 3u) << part;
  // The head and the rows as the form sets them: every row defined from the margin, the form's
  // title one paragraph of three lines.
  const TRtfFacts facts = RtfFactsOf(Edition.PathJob() + "00007s63.rtf");
  EXPECT_EQ(facts.Fonts, Szv63Fonts());
  EXPECT_TRUE(facts.PlainTextChar);
  EXPECT_EQ(facts.DefaultTab, "708");
  EXPECT_EQ(RegulationsStyled(rtf), 3u);
  EXPECT_EQ(facts.RowLefts, std::vector<std::string>{"-28"});
  EXPECT_NE(FileBytes(Edition.PathJob() + "00007s63.rtf")
                .find("Сведения о сумме выплат и иных вознаграждений,\\line начисляемых "
                      "плательщиками страховых взносов-\\line страхователями в пользу "
                      "физического лица\\par"),
            std::string::npos);
}

TEST_F(PrintTest, ACorrectiveCivilLawPackMarksOnlyItsOwnBoxes) {
  Use.PackKind = 1;
  Use.PackYear = "2011";
  Use.PackContract = "1";
  // A card written elsewhere with blanks around its values: the list page trims them, the
  // form prints the card's fields as it holds them.
  PersonCardsWrite(Use, {{{"ТБН", "1"}, {"ФАМ", " Иванов "}, {"СРН", "112-233-445 95 "}}});
  TFormSpis list(Edition, Use);
  list.PackNumber = "00002";
  list.InfoKind = "корректирующие";
  User().In("FormSpis").Then([&](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  list.ExecuteEdit(true, true, true);
  const std::vector<std::string> lines = LinesOf(Edition.PathJob() + "00002s63.rtf");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Имя", "- исходная", "Отчество", "X", "- корректирующая",
                                       "Страховой номер", "112-233-445 95", "- отменяющая"},
                                      {"Отчетный период: год", "2011"},
                                      {"- трудовой", "X", "- гражданско-правовой"}}),
            "");
  EXPECT_EQ(Count(lines, "X"), 2u);
  const std::string rtf = FileBytes(Edition.PathJob() + "00002s63.rtf");
  EXPECT_NE(rtf.find("\r\n Иванов \\cell"), std::string::npos);
  EXPECT_NE(rtf.find("\r\n112-233-445 95 \\cell"), std::string::npos);
  EXPECT_NE(rtf.find("\r\nИванов\\cell"), std::string::npos);
}

TEST_F(PrintTest, APackWithARepeatedInsuranceNumberIsNotPrinted) {
  PersonCardsWrite(Use, {{{"ТБН", "1"}, {"ФАМ", "А"}, {"СРН", "112-233-445 95"}},
                         {{"ТБН", "2"}, {"ФАМ", "Б"}, {"СРН", "112-233-445 95"}}});
  TFormSpis list(Edition, Use);
  list.PackNumber = "00003";
  User().In("FormSpis").Then([&](QDialog *d) {
    User().In("Внимание!").Then([](QDialog *b) { b->done(mrCancel); });
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  list.ExecuteEdit(true, true, true);
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "00003s63.rtf"));
}

// The inventory prints its boxes as they stand: the remark typed but not saved, the list's
// count and sums, the initial type and the labour contract marked.
// A pack number stored with blanks around it is shown trimmed, so its inventory prints into
// the file of its own number, not into that of pack 00000; its document, into the file of the
// number filled to five digits.
TEST_F(PrintTest, AStoredNumberWithBlanksPrintsIntoItsOwnFile) {
  pfrlegacy::TKardUse kard(PackFields63());
  kard.FileNameSet(Edition.PathJob() + "Pachki.LXB");
  std::string code, shown;
  ASSERT_TRUE(PackCardAdd(kard, code, {"2012", "0", "исходные", FormName, "НР", " 7 "}));
  TFormAdv64 adv(Edition, code, "3", "1012.50", "800.00");
  User().In("FormAdv64").Then([&](QDialog *d) {
    shown = TextOf(static_cast<TFormAdv64 *>(d)->EditPach);
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(adv.Execute());
  EXPECT_EQ(shown, "7");
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00007a64.rtf"));
  EXPECT_FALSE(OsFileExists(Edition.PathJob() + "00000a64.rtf"));
  // The pack's document too: the pack list hands its person list the number as stored.
  PersonCardsWrite(Use, {{{"ТБН", "1"}, {"ФАМ", "Иванов"}, {"СРН", "112-233-445 95"}}});
  TFormSpis list(Edition, Use);
  list.PackNumber = " 7 ";
  User().In("FormSpis").Then([](QDialog *d) {
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  list.ExecuteEdit(true, true, true);
  EXPECT_TRUE(OsFileExists(Edition.PathJob() + "00007s63.rtf"));
}

TEST_F(PrintTest, TheInventoryPrintsTheBoxesAsTheyStand) {
  pfrlegacy::TKardUse kard(PackFields63());
  kard.FileNameSet(Edition.PathJob() + "Pachki.LXB");
  std::string code;
  ASSERT_TRUE(PackCardAdd(kard, code, {"2012", "0", "исходные", FormName, "НР", "00007"}));
  TFormAdv64 adv(Edition, code, "3", "1012.50", "800.00");
  User().In("FormAdv64").Then([](QDialog *d) {
    TypeInto(d, "EditPrim", "  без {замечаний} ");
    TypeInto(d, "EditDocNam", " АДВ-11");
    TypeInto(d, "EditDocKol", "1");
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(adv.Execute());
  const std::vector<std::string> lines = LinesOf(Edition.PathJob() + "00007a64.rtf");
  EXPECT_EQ(OfficeRunsMissing(lines,
                              {{"Форма АДВ-6-4"},
                               {"Регистрационный номер ПФР", "087-001-000123", "X", "- исходная"},
                               {"Наименование (краткое)", "ООО {Ромашка} \\ К", "- корректирующая"},
                               {"ИНН", "7701000001", "КПП", "770101001", "- отменяющая"},
                               {"Код категории застрахованного лица", "НР"},
                               {"X", "- трудовой", "- гражданско-правовой"},
                               {"Отчетный период: год", "2012"},
                               {"Примечания:", "без {замечаний}"},
                               {"Количество документов в пачке"},
                               {"3", "Иные входящие документы:  АДВ-11", "1"},
                               {"Номер пачки документов, присвоенной страхователем", "00007"},
                               {"Всего начислено", "1012.50", "800.00"},
                               {"Директор", "Петров"}}),
            "");
  EXPECT_EQ(Count(lines, "X"), 2u);
  // The remark and the other documents' name print with their blanks, as typed.
  const std::string rtf = FileBytes(Edition.PathJob() + "00007a64.rtf");
  EXPECT_NE(rtf.find("\r\n  без \\{замечаний\\} \\cell"), std::string::npos);
  EXPECT_NE(rtf.find("{\\b\\ul  АДВ-11\\ulnone}"), std::string::npos);
  const TRtfFacts facts = RtfFactsOf(Edition.PathJob() + "00007a64.rtf");
  EXPECT_EQ(facts.Fonts, Szv63Fonts());
  EXPECT_TRUE(facts.PlainTextChar);
  EXPECT_EQ(facts.DefaultTab, "709");
  EXPECT_EQ(RegulationsStyled(rtf), 1u);
  EXPECT_EQ(facts.RowLefts, std::vector<std::string>{"-28"});
  // The title: one paragraph of the heading style (centred, kept with the next, bold Arial
  // widened by 1 pt), its three lines set in 10 pt.
  const std::string flat = TOffice::Flat(Edition.PathJob() + "00007a64.rtf");
  const std::string title = CpToQt("Опись документов сведений о сумме выплат и иных "
                                   "вознаграждений,<text:line-break/>начисляемых плательщиками "
                                   "страховых взносов - страхователями<text:line-break/>в "
                                   "пользу физического лица")
                                .toUtf8()
                                .toStdString();
  const size_t at = flat.find(title);
  ASSERT_NE(at, std::string::npos);
  const std::string par = flat.substr(flat.rfind('<', flat.rfind("<text:span", at) - 1));
  const auto styleOf = [&flat](const std::string &Name) {
    const size_t from = flat.find("<style:style style:name=\"" + Name + "\"");
    return from == std::string::npos ? std::string()
                                     : flat.substr(from, flat.find("</style:style>", from) - from);
  };
  const auto named = [](const std::string &Tag, const char *Key) {
    const std::string key = std::string(Key) + "=\"";
    const size_t from = Tag.find(key) + key.size();
    return Tag.substr(from, Tag.find('"', from) - from);
  };
  ASSERT_EQ(par.rfind("<text:h ", 0), 0u) << par.substr(0, 200);
  const std::string heading =
      styleOf(named(styleOf(named(par, "text:style-name")), "style:parent-style-name"));
  for (const char *property :
       {"fo:text-align=\"center\"", "fo:keep-with-next=\"always\"", "fo:font-weight=\"bold\"",
        "fo:letter-spacing=\"0.0138in\"", "fo:font-family=\"Arial\""})
    EXPECT_NE(heading.find(property), std::string::npos) << property << "\n" << heading;
  const std::string span = par.substr(par.find("<text:span"));
  EXPECT_NE(styleOf(named(span, "text:style-name")).find("fo:font-size=\"10pt\""),
            std::string::npos);
}

} // namespace
} // namespace persrecords63_11a
