// The XML and flat files of the ADV-11 statement against golden files written from the
// formats: a debt at the start of two rows (one all zeros), two charge rows of which only the
// first counts, one payment, a debt at the end with a negative sum, "&" and a double quote in
// the employer's name. Then the empty lists, the category's case, the entered date, the
// statement window's two file buttons and its print read back through LibreOffice.
#include "forms/pfr-records/PersRecords4_06a/StatementFiles.h"
#include "forms/pfr-records/PersRecords4_06a/Adv.h"
#include "forms/pfr-records/PersRecords4_06a/StatementPrint.h"
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace persrecords4_06a {
namespace {

std::string Golden(const char *Name) {
  return FileBytes(SourceFolder() + "/forms/pfr-records/PersRecords4_06a/tests/data/" + Name);
}

bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
  return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

const TSzv4Requisites Requisites = {
    "2009", "087-001-123456",      "7707083893", "770701001", "1027700132195",
    "ооо",  "ООО \"Ромашка & К\"", "Ромашка",    "4"};

class StatementFilesTest : public TLxMsgTest {
protected:
  template <class TWindow> std::unique_ptr<TWindow> Window() {
    auto w = std::make_unique<TWindow>();
    constexpr bool xml = std::is_same_v<TWindow, TAdvXml>;
    w->Input.Requisites = Requisites;
    w->Input.DocumentFolder = Dir / "";
    w->Input.Lists = {{
        {{{"2008", {"1000", "200", "0"}}, {"2007", {"0", "0", "0"}}}, "2", {"1000", "200", "0"}},
        {{{"р", {"5000", "1000", "0"}}, {"м", {"1", "2", "3"}}}, "2", {"5001", "1002", "3"}},
        {{{"2009", {"4000", "800", "50"}}}, "1", {"4000", "800", "50"}},
        {{{"2009", {"2000", "400", "-50"}}}, "1", {"2000", "400", "-50"}},
    }};
    w->DateYMD = "20100115";
    w->DateText = xml ? "15.01.2010" : "15/01/2010";
    w->CategoryCode = "нр";
    w->PackNumber = "2";
    w->StatementDate = xml ? "31.12.2009" : "31/12/2009";
    w->PackCount = "1";
    w->PersonCount = "3";
    if constexpr (xml)
      w->StatementKind = "ПОЛНАЯ";
    return w;
  }
  std::string Saved(TAdvFileWindow &Window) {
    Window.FileBuild();
    Window.SaveDialogInit();
    EXPECT_TRUE(Window.FileSaveQuiet());
    return Window.SaveDialog1.FileName;
  }
  TTempFolder Dir;
};

TEST_F(StatementFilesTest, XmlFileOfTheStatement) {
  auto window = Window<TAdvXml>();
  const std::string file = Saved(*window);
  EXPECT_EQ(file, Dir / "PFR-700-Y-2009-ORG-087-001-123456-DCK-00002-DPT-000000-DCK-00000.XML");
  EXPECT_EQ(FileBytes(file),
            Golden("PFR-700-Y-2009-ORG-087-001-123456-DCK-00002-DPT-000000-DCK-00000.XML"));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  EXPECT_EQ(ToolRun({"xmllint", "--xpath",
                     "string(//ВЕДОМОСТЬ_УПЛАТЫ/Страхователь/НаименованиеОрганизации)", file},
                    out),
            0);
  EXPECT_EQ(out, Utf8OfCp1251("ООО \"РОМАШКА & К\"") + "\n");
}

TEST_F(StatementFilesTest, FlatFileOfTheStatement) {
  auto window = Window<TAdvDisk>();
  EXPECT_EQ(Saved(*window), Dir / "12345600.002");
  EXPECT_EQ(FileBytes(Dir / "12345600.002"), Golden("12345600.002"));
}

// Empty lists: no section in the XML file and the fixed main tariff with zeros; in the flat
// file an empty mark, zero charges and totals, the row counts as shown and no row records.
TEST_F(StatementFilesTest, EmptyLists) {
  auto xml = Window<TAdvXml>();
  auto flat = Window<TAdvDisk>();
  for (TAdvFileWindow *w :
       {static_cast<TAdvFileWindow *>(xml.get()), static_cast<TAdvFileWindow *>(flat.get())}) {
    w->Input.Lists[AdvStart] = {{}, "0", {"", "", ""}};
    w->Input.Lists[AdvAccrued] = {{}, "0", {"", "", ""}};
    w->Input.Lists[AdvEnd] = {{}, "0", {"", "", ""}};
    w->FileBuild();
  }
  const std::vector<std::string> &x = xml->Lines;
  EXPECT_FALSE(Has(x, "<ЗадолженностьНаНачало>"));
  EXPECT_FALSE(Has(x, "<ЗадолженностьНаКонец>"));
  EXPECT_TRUE(Has(x, "<УплатаЗаПериод>"));
  const auto mark = std::find(x.begin(), x.end(), "<ПризнакТарифа>Р</ПризнакТарифа>");
  ASSERT_NE(mark, x.end());
  EXPECT_EQ(
      std::vector<std::string>(mark + 1, mark + 6),
      (std::vector<std::string>{"<НачисленияЗаПериод>", "<Страховые>0.00</Страховые>",
                                "<Накопительные>0.00</Накопительные>",
                                "<Дополнительные>0.00</Дополнительные>", "</НачисленияЗаПериод>"}));
  const std::vector<std::string> &f = flat->Lines;
  ASSERT_EQ(f.size(), 6u); // the head records, the statement and the one payment
  EXPECT_EQ(f[4], "\"ВУПЛ\",1,2009,\"31/12/2009\",1,3,\"нр\",\"\",\"\",0.00,0.00,0.00,0.00,0.00,"
                  "0.00,4000.00,800.00,50.00,0.00,0.00,0.00,\"15/01/2010\",0,1,0");
  EXPECT_EQ(f[5], "\"УПЛЧ\",2009,4000.00,800.00,50.00");
}

// The category: upper case in the XML file whatever was typed, as entered in the flat one; the
// statement date as it came; the registration number trimmed in the name, one with "/" refused.
TEST_F(StatementFilesTest, CategoryDateAndName) {
  const struct {
    const char *Code, *XmlCode, *XmlName;
  } cases[] = {{"нр", "НР", "НАЕМ/РАБОТНИК"},
               {" сх ", "СХ", "С/Х ОРГАНИЗАЦИЯ"},
               {"НР", "НР", "НАЕМ/РАБОТНИК"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    auto xml = Window<TAdvXml>();
    xml->CategoryCode = c.Code;
    xml->FileBuild();
    EXPECT_TRUE(Has(xml->Lines, std::string("<КодКатегории>") + c.XmlCode + "</КодКатегории>"));
    EXPECT_TRUE(
        Has(xml->Lines, std::string("<НазваниеКатегории>") + c.XmlName + "</НазваниеКатегории>"));
    auto flat = Window<TAdvDisk>();
    flat->CategoryCode = c.Code;
    flat->FileBuild();
    EXPECT_NE(flat->Lines[4].find(",3,\"" + StrTrim(c.Code) + "\",\"\",\"р\","), std::string::npos)
        << flat->Lines[4];
  }
  auto trimmed = Window<TAdvXml>();
  trimmed->Input.Requisites.RegNumber = " 087-001-123456 ";
  const std::string name = "PFR-700-Y-2009-ORG-087-001-123456-DCK-00002-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(Saved(*trimmed), Dir / name);
  EXPECT_TRUE(Has(trimmed->Lines, "<ИмяФайла>" + name + "</ИмяФайла>"));
  auto bad = Window<TAdvXml>();
  bad->Input.Requisites.RegNumber = "087\\001";
  EXPECT_THROW(bad->FileBuild(), std::runtime_error);
}

// The statement window hands its lists with their totals rows, the date entered with the
// file's separator and the statement type to each file; a failed check opens no file.
class StatementWindowTest : public TSzv4Fixture {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Open(Organisation()));
    const std::pair<const char *, const char *> typed[] = {{"EditYear", "2009"},
                                                           {"EditRNR", "087-001-123456"},
                                                           {"EditINN", "7707083893"},
                                                           {"EditKPP", "770701001"},
                                                           {"EditName", "ООО \"Ромашка\""},
                                                           {"EditEGRN", "1027700132190"},
                                                           {"EditPeriod", "4"},
                                                           {"EditBossJob", "Директор"},
                                                           {"EditBossName0", "Петров"},
                                                           {"EditBossName1", "Иван"},
                                                           {"EditBossName2", "Сергеевич"},
                                                           {"EditBookJob", "Главбух"},
                                                           {"EditBookName0", "Сидорова"},
                                                           {"EditBookName2", "Олеговна"}};
    for (const auto &[name, text] : typed)
      TextSet(Rekv->Edit(name), text);
  }
};

TEST_F(StatementWindowTest, BothFileButtons) {
  TFormADV adv(Document());
  adv.FileNameSet(Doc + "2Adv.LXB");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK); // the count of persons changed
  std::map<std::string, std::vector<std::string>> built;
  std::map<std::string, std::string> saved;
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    f.TableSet(AdvStart, {{"2008", {"1000", "200", "0"}}, {"2007", {"5", "0", "0"}}});
    f.TableSet(AdvPaid, {{"2009", {"4000", "800", "50"}}});
    TextSet(f.EditVed, "31/12/2009");
    f.ComboBox1->setCurrentIndex(1);
    for (const char *button : {"BitBtnXml", "BitBtnFile"})
      ClickButton(d, button);
    // A date that is no date: the check stops before any file window (one would be an
    // unexpected window).
    TextSet(f.EditVed, "31.13.2009");
    prompt.Answer(mrOK);
    ClickButton(d, "BitBtnXml");
    EXPECT_NE(prompt.Seen().find("...по состоянию на дату"), std::string::npos);
    ClickButton(d, "BitBtnCancel");
  });
  for (const char *kind : {"xml", "flat"})
    User().In("FormEFFile").Then([&, kind](QDialog *w) {
      auto *window = static_cast<TFormEFFile *>(w);
      EXPECT_TRUE(EFFileBuiltWait(w));
      built[kind] = window->Lines;
      window->SaveDialogInit();
      saved[kind] = window->FileSaveQuiet() ? window->SaveDialog1.FileName : "";
      ClickButton(w, "BitBtnCancel");
    });
  adv.Execute({"2", "нр", "", "", "", "3", "1"});
  EXPECT_EQ(saved["xml"],
            Doc + "PFR-700-Y-2009-ORG-087-001-123456-DCK-00002-DPT-000000-DCK-00000.XML");
  EXPECT_EQ(saved["flat"], Doc + "12345600.002");
  const std::vector<std::string> &x = built["xml"];
  EXPECT_TRUE(Has(x, "<ДатаВедомости>31.12.2009</ДатаВедомости>"));
  EXPECT_TRUE(Has(x, "<ТипАДВ-11>МЕЖРАСЧЕТНАЯ</ТипАДВ-11>"));
  EXPECT_TRUE(Has(x, "<ДатаЗаполнения>15.01.2010</ДатаЗаполнения>"));
  // The totals row of the debt at the start: the two rows summed.
  const auto total = std::find(x.begin(), x.end(), "<ТипСтроки>ИТОГО</ТипСтроки>");
  ASSERT_NE(total, x.end());
  EXPECT_EQ(*(total + 2), "<Страховые>1005.00</Страховые>");
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", saved["xml"]}, out), 0) << out;
  const std::vector<std::string> &f = built["flat"];
  ASSERT_GE(f.size(), 5u);
  EXPECT_EQ(f[4], "\"ВУПЛ\",1,2009,\"31/12/2009\",1,3,\"нр\",\"\",\"\",0.00,0.00,0.00,1005.00,"
                  "200.00,0.00,4000.00,800.00,50.00,0.00,0.00,0.00,\"15/01/2010\",2,1,0");
}

// The printed statement: requisites, counts, the date in words, every row and the totals of the
// tables that have them, zeros as empty cells, the signatures' short names (the chief
// accountant without a first name), a "{" in the name printed as typed (the parameters window
// keeps its names in capitals).
TEST_F(StatementWindowTest, PrintOfTheStatement) {
  TextSet(Rekv->Edit("EditName"), "ООО {Ромашка}");
  TFormADV adv(Document());
  adv.FileNameSet(Doc + "2Adv.LXB");
  TScriptedPrompt prompt;
  prompt.Answer(mrOK); // the count of persons changed
  TOpenerStandIn opener;
  User().In("FormADV").Then([&](QDialog *d) {
    auto &f = static_cast<TFormADV &>(*d);
    f.TableSet(AdvStart, {{"2008", {"1000", "200", "0"}}, {"2007", {"5", "0", "0"}}});
    f.TableSet(AdvAccrued, {{"Р", {"5000", "1000", "0"}}});
    f.TableSet(AdvPaid, {{"2009", {"4000", "-150", "0"}}});
    ClickButton(d, "BButtonRTF");
    ClickButton(d, "BitBtnCancel");
  });
  adv.Execute({"7", "НР", "", "", "", "3", "1"});
  const std::string file = Doc + "0007AD11.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  EXPECT_EQ(TOffice::Sheets(file), 1);
  const std::string text = TOffice::Text(file);
  for (const char *value :
       {"Форма АДВ-11", "Ведомость уплаты страховых взносов на обязательное пенсионное страхование",
        "Регистрационный номер ПФР\t087-001-123456", "ИНН\t7707083893\tКПП\t770701001",
        "ООО {РОМАШКА}", "Расчетный период:\t2009 год",
        "по состоянию на дату: 31 Декабря 2009 года", "Пачка: 7", "Код основного тарифа:\tНР",
        "Число застрахованных лиц, представленных в формах СЗВ-4-1 и "
        "СЗВ-4-2:\t3",
        "Признак тарифа", "за год", "ПЕТРОВ И.С.", "СИДОРОВА .О.", "Дата 15/01/2010 года"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  // Rows in display order and totals: the debt at the start, its total, the charges (no total), the
  // payment with its negative sum and its total, the empty debt at the end with an empty total.
  std::vector<std::string> order = {"2007", "5",    "2008",  "1000", "200",  "ИТОГО",
                                    "1005", "200",  "Р",     "5000", "1000", "2009",
                                    "4000", "-150", "ИТОГО", "4000", "-150", "ИТОГО"};
  size_t at = text.find("на начало расчетного периода");
  for (const std::string &v : order) {
    at = text.find(v, at);
    ASSERT_NE(at, std::string::npos) << v << "\n" << text;
    at += v.size();
  }
  EXPECT_EQ(text.find("0.00"), std::string::npos) << text; // zeros print as empty cells

  // Every text in Times New Roman CYR: the title bold 12 pt, the headings bold 11 pt, the
  // table heads centred (at the page's 10 pt), keys and sums bold with the sums right-aligned,
  // the values and the date underlined.
  // The head's default font is Times New Roman, f0.
  EXPECT_NE(FileBytes(file).find("\\deff0"), std::string::npos);
  // Its font table numbers the script variants of Times New Roman f68 to f75 (f70 unused), and
  // its styles are Normal, header, footer and Body Text 2.
  const std::string bytes = FileBytes(file);
  for (const char *font : {"{\\f68\\froman\\fcharset238", "{\\f69\\froman\\fcharset204",
                           "{\\f71\\froman\\fcharset161", "{\\f72\\froman\\fcharset162",
                           "{\\f73\\froman\\fcharset177", "{\\f74\\froman\\fcharset178",
                           "{\\f75\\froman\\fcharset186"})
    EXPECT_NE(bytes.find(font), std::string::npos) << font;
  EXPECT_EQ(bytes.find("{\\f300\\froman"), std::string::npos) << "no f300 series";
  const size_t styles = bytes.find("{\\stylesheet");
  ASSERT_NE(styles, std::string::npos);
  size_t next = styles;
  for (const char *style : {" Normal;", "\\s15", " header;", "\\s16", " footer;", "\\s17",
                            " Body Text 2;"}) {
    next = bytes.find(style, next);
    EXPECT_NE(next, std::string::npos) << style;
  }
  // The text's paragraphs name colour 1.
  EXPECT_NE(bytes.find("\\fs16\\cf1 Наименование должности\\tab"), std::string::npos);
  const std::string flat = TOffice::Flat(file);
  const std::string cyr = "style:font-name=\"Times New Roman CYR\"";
  const std::string centre = "fo:text-align=\"center\"", right = "fo:text-align=\"end\"";
  const std::string under = "style:text-underline-style=\"solid\"";
  const struct {
    const char *Text;
    bool Bold;
    std::vector<std::string> Styles;
  } runs[] = {
      {"Форма АДВ-11", false, {cyr, under}},
      {"Ведомость уплаты страховых взносов на обязательное пенсионное страхование",
       true,
       {cyr, "fo:font-size=\"12pt\"", centre}},
      {"Реквизиты страхователя (работодателя), передающего документы:",
       true,
       {cyr, "fo:font-size=\"11pt\""}},
      {"087-001-123456", true, {cyr, under}},
      {"Пачка: ", false, {cyr, right}},
      {"Задолженность по уплате страховых взносов на начало расчетного периода:",
       true,
       {cyr, "fo:font-size=\"11pt\""}},
      {"на накопительную часть трудовой пенсии", false, {cyr, centre}},
      {"Признак тарифа", false, {cyr, centre}},
      {"ИТОГО", true, {cyr}},
      {"1005", true, {cyr, right}},
      {"-150", true, {cyr, right}},
      {"15/01/2010", true, {cyr, under}},
      {"НР", true, {cyr, under, "fo:font-size=\"11pt\""}},
      {"Наименование должности руководителя", false, {cyr, "fo:font-size=\"8pt\""}},
      {"ДИРЕКТОР", true, {cyr, "fo:font-style=\"italic\""}},
  };
  for (const auto &r : runs) {
    EXPECT_EQ(OfficeRunBold(flat, r.Text), r.Bold) << r.Text;
    for (const std::string &style : r.Styles)
      EXPECT_TRUE(OfficeRunStyled(flat, r.Text, style)) << r.Text << " " << style;
  }
  // The box 9900 twips wide, and the four sections' cells to the edges 993, 4111, 7655 and
  // 10348 (the rows begin 56 twips left of the margin).
  EXPECT_EQ(TextCount(flat, "style:column-width=\"6.9139in\""), 1u);
  for (const char *width : {"0.7278in", "2.1653in", "2.4618in", "1.8694in"})
    EXPECT_EQ(TextCount(flat, "style:column-width=\"" + std::string(width) + "\""), 4u) << width;
}

TEST(StatementPrintRulesTest, DateInWordsAndSums) {
  const std::pair<const char *, const char *> dates[] = {{"05.07.2004", "05 Июля 2004"},
                                                         {"31.12.2009", "31 Декабря 2009"},
                                                         {"31.13.2009", "31.13.2009"},
                                                         {"", ""}};
  for (const auto &[entered, words] : dates)
    EXPECT_EQ(StatementDateInWords(entered), words) << entered;
  const std::pair<const char *, const char *> sums[] = {
      {"0", ""}, {"", ""}, {" -150 ", "-150"}, {"0.001", ""}, {"1200", "1200"}};
  for (const auto &[sum, printed] : sums)
    EXPECT_EQ(StatementSumText(sum), printed) << sum;
}

} // namespace
} // namespace persrecords4_06a
