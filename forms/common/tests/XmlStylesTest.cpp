#include "forms/common/XmlStyles.h"
#include "platform/os/Cp1251.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// Values that XML reserves, in texts and attributes.
const std::string Awkward = "ООО \"Рога & Копыта\" <филиал>";

// A tax declaration in the shape of the imputed income tax file: the frame, the taxpayer by
// kind, the signer, a repeated group with a nested one, numbers and left-out attributes.
const TXmlTable TaxTable = {
    XmlTaxFrame(),
    {2, "Документ", {{"КНД", "EditKND"}, {"ДатаДок", "EditDate"}, {"НомКорр", "EditNum"}}},
    {4, "СвНП", {{"ОКВЭД", "EditOKVED"}, {"Тлф", "EditTel", TXmlRule::IfText}}},
    {.Level = 6,
     .Name = "НПЮЛ",
     .Attrs = {{"НаимОрг", "EditNameUL"}, {"ИННЮЛ", "EditINN"}, {"КПП", "EditKPP"}},
     .When = XmlIfEquals("Type", "1")},
    {.Level = 8,
     .Name = "СвРеоргЮЛ",
     .Attrs = {{"ФормРеорг", "Reorg"}},
     .When = XmlIfText("Reorg")},
    {.Level = 6,
     .Name = "НПФЛ",
     .Attrs = {{"ИННФЛ", "EditINN"}},
     .When = XmlIfNotEquals("Type", "1")},
    {8,
     "ФИО",
     {{"Фамилия", "EditName0"}, {"Имя", "EditName1"}, {"Отчество", "EditName2", TXmlRule::IfText}}},
    {4, "Подписант", {{"ПрПодп", "Signer"}}},
    {.Level = 6,
     .Name = "ФИО",
     .Attrs = {{"Фамилия", "Sign0"}, {"Имя", "Sign1"}, {"Отчество", "Sign2", TXmlRule::IfText}},
     .When = XmlIfEquals("Type", "1")},
    {4, "ЕНВД"},
    {6, "СумНалПУВД"},
    {.Level = 8,
     .Name = "СумПУВД",
     .Attrs = {{"ОКТМО", "OKTMO", TXmlRule::Trimmed}, {"НалПУ", "Sum", TXmlRule::Number}},
     .Each = "Lines"},
    {.Level = 10,
     .Name = "РасчНалВД",
     .Attrs = {{"КодВД", "Code", TXmlRule::Trimmed}},
     .Each = "Pages"},
    {12,
     "РасчНалВДАдр",
     {{"БазДоход", "Base"},
      {"ФизПокМес1", "P1", TXmlRule::IfNotZero},
      {"НалБаза", "TaxBase", TXmlRule::Number}}},
    {6, "СумНалПУ", {{"ПризнакНП", "Sign"}, {"НалПУРасч", "Total", TXmlRule::Number}}},
};

TXmlData TaxData() {
  TXmlData d;
  d.Values = {{XmlKeyFileId, "NO_ENVD_0000_7707_7707083893770701001_20181015_A1B2"},
              {XmlKeyProgram, "ТОЛМ: ImputedDecl17a (2018.10.05)"},
              {XmlKeyFormat, "5.07"},
              {"EditKND", "1152016"},
              {"EditDate", "15.10.2018"},
              {"EditNum", "0"},
              {"EditOKVED", "47.11"},
              {"EditTel", ""},
              {"Type", "1"},
              {"EditNameUL", Awkward},
              {"EditINN", "7707083893"},
              {"EditKPP", "770701001"},
              {"Signer", "1"},
              {"Sign0", "Петров"},
              {"Sign1", "Пётр"},
              {"Sign", "1"},
              {"Total", ""}};
  TXmlData line1, line2, page;
  line1.Values = {{"OKTMO", " 45382000 "}, {"Sum", "1200"}};
  page.Values = {{"Code", "03"}, {"Base", "7500"}, {"P1", "0.00"}, {"TaxBase", "22500.50"}};
  line1.Groups["Pages"] = {page};
  line2.Values = {{"OKTMO", "45383000"}, {"Sum", ""}};
  d.Groups["Lines"] = {line1, line2};
  return d;
}

// A sender block in the shape of the headcount report: every attribute on a line of its own.
const TXmlTable OwnLineTable = {
    {0, "Файл", {{"ИдФайл", XmlKeyFileId}, {"ВерсФорм", "4.01", TXmlRule::Fixed}}},
    {2, "ИдОтпр", {{"Тлф", "Tel", TXmlRule::IfText}, {"E-mail", "Mail", TXmlRule::IfText}}},
    {4, "ФИООтв", {{"Фамилия", "F"}, {"Отчество", "O", TXmlRule::IfText}}},
    {2, "Документ", {{"ИдДок", "Doc"}}},
    {4, "СвНП"},
    {6, "НПЮЛ", {{"НаимОрг", "Name"}}},
    {.Level = 8,
     .Name = "СвПред",
     .Attrs = {{"НаимДокПред", "AgentDoc"}},
     .When = XmlIfText("AgentDoc")},
    {.Level = 10, .Name = "НаимОргПред", .Text = "AgentOrg"},
};

TXmlData OwnLineData() {
  TXmlData d;
  d.Values = {{XmlKeyFileId, "NO_SRCHIS_5001_5002_1234567890123456789_20150120_A1B2"},
              {"Tel", "8 (495) 123-45-67"},
              {"F", "Иванова"},
              {"Doc", "A1B2"},
              {"Name", Awkward},
              {"AgentDoc", "Доверенность № 5"},
              {"AgentOrg", Awkward}};
  return d;
}

// A pension fund file in the shape of the monthly report: values as elements.
const TXmlTable ElementTable = {
    {0, "ЭДПФР", {{"Версия", "2.0", TXmlRule::Fixed}}},
    {2, "СЗВ-М"},
    {4, "Страхователь"},
    {.Level = 6, .Name = "РегНомер", .Text = "Reg"},
    {.Level = 6, .Name = "Наименование", .Text = "Name"},
    {.Level = 6, .Name = "КПП", .Text = "KPP", .TextRule = TXmlRule::IfText},
    {.Level = 4, .Name = "СписокЗЛ", .KeepOpen = true},
    {.Level = 6, .Name = "ЗЛ", .Each = "Persons"},
    {.Level = 8, .Name = "Фамилия", .Text = "F", .TextRule = TXmlRule::Trimmed},
    {.Level = 8, .Name = "Отчество", .Text = "O", .TextRule = TXmlRule::IfText},
    {.Level = 4, .Name = "Пустой", .KeepOpen = true},
};

TXmlData ElementData() {
  TXmlData d;
  d.Values = {{"Reg", "087-105-000123"}, {"Name", Awkward}, {"KPP", ""}};
  TXmlData a, b;
  a.Values = {{"F", " Ёлкина "}, {"O", "Сергеевна"}};
  b.Values = {{"F", "Ли"}};
  d.Groups["Persons"] = {a, b};
  return d;
}

// Where a style's file is written, and what tools read back from it.
struct TStyleCase {
  const char *Golden;
  bool OwnLines;
  TXmlStyle Style;
  const TXmlTable *Table;
  TXmlData (*Data)();
  const char *ValuePath; // an XPath to the awkward value; attributes lose their quotes
  std::string Value;
};

const TStyleCase StyleCases[] = {
    {"xml-attributes.xml",
     false,
     {XmlDeclSpaced, TEFFileCodePage::Cp1251},
     &TaxTable,
     TaxData,
     "string(//НПЮЛ/@НаимОрг)",
     "ООО Рога & Копыта <филиал>"},
    {"xml-own-lines.xml",
     true,
     {XmlDeclSpaced, TEFFileCodePage::Cp1251},
     &OwnLineTable,
     OwnLineData,
     "string(//НаимОргПред)",
     Awkward},
    {"xml-elements.xml",
     false,
     {XmlDeclUtf8, TEFFileCodePage::Utf8Bom},
     &ElementTable,
     ElementData,
     "string(//Наименование)",
     Awkward},
};

std::unique_ptr<TFormEFFile> WindowOf(bool ownLines) {
  if (ownLines)
    return std::make_unique<TFormEFFileOwnLines>();
  return std::make_unique<TFormEFFile>();
}

// Writes the table into a window and saves it under Name in Folder.
std::string Saved(const TStyleCase &c, const TTempFolder &dir, const std::string &name) {
  auto w = WindowOf(c.OwnLines);
  XmlFileWrite(*w, c.Style, *c.Table, c.Data());
  w->SaveDialog1.InitialDir = dir.Path();
  w->SaveDialog1.FileName = name;
  EXPECT_TRUE(w->FileSaveQuiet());
  return dir / name;
}

// What xmllint answers for an XPath, without its line end.
std::string XPathOf(const std::string &file, const std::string &path) {
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", path, file}, out), 0) << path;
  if (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

std::string Golden(const std::string &name) {
  return FileBytes(SourceFolder() + "/forms/common/tests/data/" + name);
}

TEST(XmlStyles, EachStyleWritesItsGoldenFileThatXmllintReadsBack) {
  for (const auto &c : StyleCases) {
    SCOPED_TRACE(c.Golden);
    TTempFolder dir;
    const std::string file = Saved(c, dir, c.Golden);
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(bytes, Golden(c.Golden)) << HexOf(bytes.substr(0, 48));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0);
    EXPECT_EQ(XPathOf(file, c.ValuePath), Utf8OfCp1251(c.Value));
  }
}

// Every declaration the formats use, with the code page it names: the parser reads the
// awkward value back from an attribute and from an element.
TEST(XmlStyles, EveryDeclarationIsSavedInTheCodePageItNames) {
  const TXmlStyle styles[] = {
      {XmlDeclSpaced, TEFFileCodePage::Cp1251}, {XmlDeclBlankBefore, TEFFileCodePage::Cp1251},
      {XmlDeclPlain, TEFFileCodePage::Cp1251},  {XmlDeclFunds, TEFFileCodePage::Cp1251},
      {XmlDeclUtf8, TEFFileCodePage::Utf8Bom},
  };
  const TXmlTable table = {{0, "Файл", {{"Имя", "V"}}}, {.Level = 2, .Name = "Текст", .Text = "V"}};
  TXmlData data;
  data.Values["V"] = Awkward + " Ёё№";
  for (const auto &style : styles) {
    for (bool own : {false, true}) {
      SCOPED_TRACE(style.Declaration + (own ? " own lines" : ""));
      TTempFolder dir;
      auto w = WindowOf(own);
      XmlFileWrite(*w, style, table, data);
      w->SaveDialog1.InitialDir = dir.Path();
      w->SaveDialog1.FileName = "f.xml";
      ASSERT_TRUE(w->FileSaveQuiet());
      const std::string bytes = FileBytes(dir / "f.xml");
      const bool utf8 = style.CodePage == TEFFileCodePage::Utf8Bom;
      EXPECT_EQ(bytes.substr(0, 3) == "\xEF\xBB\xBF", utf8);
      EXPECT_NE(bytes.find(utf8 ? Utf8OfCp1251("Ёё№") : std::string("Ёё№")), std::string::npos);
      EXPECT_EQ(XPathOf(dir / "f.xml", "string(//Файл/@Имя)"),
                Utf8OfCp1251("ООО Рога & Копыта <филиал> Ёё№"));
      EXPECT_EQ(XPathOf(dir / "f.xml", "string(//Файл/Текст)"), Utf8OfCp1251(data.Values["V"]));
    }
  }
}

TEST(XmlStyles, CodePagesOfTheSavedLines) {
  const std::string line = "АЯаяЁё№ z";
  struct TCase {
    TEFFileCodePage Page;
    std::string First, Next;
  } cases[] = {
      {TEFFileCodePage::Cp1251, "\xC0\xDF\xE0\xFF\xA8\xB8\xB9 z", "\xC0\xDF\xE0\xFF\xA8\xB8\xB9 z"},
      {TEFFileCodePage::Cp866, "\x80\x9F\xA0\xEF\xF0\xF1\xFC z", "\x80\x9F\xA0\xEF\xF0\xF1\xFC z"},
      {TEFFileCodePage::Utf8Bom,
       "\xEF\xBB\xBF\xD0\x90\xD0\xAF\xD0\xB0\xD1\x8F\xD0\x81\xD1\x91\xE2\x84\x96 z",
       "\xD0\x90\xD0\xAF\xD0\xB0\xD1\x8F\xD0\x81\xD1\x91\xE2\x84\x96 z"},
  };
  for (const auto &c : cases) {
    TTempFolder dir;
    TFormEFFile w;
    w.FileCodePage = c.Page;
    w.LineAdd(line);
    w.LineAdd(line);
    w.SaveDialog1.InitialDir = dir.Path();
    w.SaveDialog1.FileName = "f.txt";
    ASSERT_TRUE(w.FileSaveQuiet());
    EXPECT_EQ(FileBytes(dir / "f.txt"), c.First + "\r\n" + c.Next + "\r\n")
        << HexOf(FileBytes(dir / "f.txt"));
    // The window keeps showing the built text.
    EXPECT_EQ(w.Lines[0], line);
  }
}

TEST(XmlStyles, RulesOfValues) {
  TXmlData d;
  d.Values = {{"e", ""}, {"b", "  a b  "}, {"z", "0.00"}, {"n", "1000.50"}, {"m", "-0"}};
  const TXmlScope s(d);
  struct TCase {
    std::string Key;
    TXmlRule Rule;
    bool Written;
    std::string Value;
  } cases[] = {
      {"e", TXmlRule::Text, true, ""},
      {"e", TXmlRule::IfText, false, ""},
      {"b", TXmlRule::Trimmed, true, "a b"},
      {"b", TXmlRule::TrimmedIfText, true, "a b"},
      {"missing", TXmlRule::TrimmedIfText, false, ""},
      {"z", TXmlRule::IfNotZero, false, "0.00"},
      {"e", TXmlRule::IfNotZero, false, ""},
      {"n", TXmlRule::IfNotZero, true, "1000.50"},
      {"e", TXmlRule::Number, true, "0"},
      {"n", TXmlRule::Number, true, "1000.50"},
      {"5.09", TXmlRule::Fixed, true, "5.09"},
  };
  for (const auto &c : cases) {
    std::string v = "old";
    EXPECT_EQ(XmlValueOf(s, c.Key, c.Rule, v), c.Written) << c.Key;
    if (c.Written) {
      EXPECT_EQ(v, c.Value) << c.Key;
    }
  }
  // An item's values hide the document's; what it lacks comes from around it.
  TXmlData item;
  item.Values = {{"e", "item"}};
  const TXmlScope inner(item, &s);
  EXPECT_EQ(inner.Value("e"), "item");
  EXPECT_EQ(inner.Value("n"), "1000.50");
  EXPECT_TRUE(inner.Group("none").empty());
}

// Elements whose children are all left out close at once; a left-out element takes its
// subtree with it; a step runs in its place among the rows.
TEST(XmlStyles, ChildrenDecideHowAnElementCloses) {
  TXmlData d;
  d.Values = {{"x", "1"}};
  int steps = 0;
  const TXmlTable table = {
      {0, "A", {{"x", "x"}}},
      {.Level = 2, .Name = "B", .When = XmlIfEquals("x", "2")},
      {4, "C"},
      {.Level = 2, .Name = "D", .Attrs = {{"y", "y", TXmlRule::IfText}}},
      {.Level = 4, .Name = "E", .Text = "y", .TextRule = TXmlRule::IfText},
      {.Level = 2,
       .Step =
           [&](TFormEFFile &w, const TXmlScope &s) {
             ++steps;
             w.LineAdd("  <!-- " + s.Value("x") + " -->");
           }},
      {.Level = 2, .Name = "F", .Each = "none"},
  };
  TFormEFFile w;
  XmlTableWrite(w, table, d);
  EXPECT_EQ(w.Lines, (std::vector<std::string>{"<A x=\"1\">", "  <D/>", "  <!-- 1 -->", "</A>"}));
  EXPECT_EQ(steps, 1);
}

// A row without a name gives each item's elements in item order; its children decide whether
// the element around it is open.
TEST(XmlStyles, ANamelessRowWritesEachItemsElementsTogether) {
  TXmlData d;
  d.Groups["P"] = {{{{"s", "1"}, {"e", "31"}}, {}}, {{{"s", "2"}, {"e", ""}}, {}}};
  const TXmlTable table = {
      {0, "A"},
      {.Level = 1, .Each = "P"},
      {.Level = 2, .Name = "S", .Text = "s"},
      {.Level = 2, .Name = "E", .Text = "e", .TextRule = TXmlRule::IfText},
      {0, "B"},
      {.Level = 1, .Each = "none"},
      {2, "C"},
  };
  TFormEFFile w;
  XmlTableWrite(w, table, d);
  EXPECT_EQ(w.Lines, (std::vector<std::string>{"<A>", "  <S>1</S>", "  <E>31</E>", "  <S>2</S>",
                                               "</A>", "<B/>"}));
}

} // namespace

namespace {

// A start tag split without attributes: "<Name" and ">" on lines of their own in the own-lines
// files, one "<Name>" on the start line otherwise.
TEST(XmlStyles, SplitStartTagWithoutAttributes) {
  TXmlData data;
  data.Values = {{"X", "1"}};
  const TXmlTable table = {
      {.Level = 0, .Name = "A", .Attrs = {{"y", "Y", TXmlRule::IfText}}, .TagSplit = true},
      {2, "B", {{"x", "X"}}}};
  for (bool own : {true, false}) {
    auto w = WindowOf(own);
    XmlTableWrite(*w, table, data);
    const std::vector<std::string> lines =
        own ? std::vector<std::string>{"<A", ">", "  <B", "    x=\"1\"", "  />", "</A>"}
            : std::vector<std::string>{"<A>", "  <B x=\"1\"/>", "</A>"};
    EXPECT_EQ(w->Lines, lines) << own;
  }
}

} // namespace

// The values hold each name once, in name order, whatever order they came in; an insert keeps
// the value a name has, as the maps the writers built before did.
TEST(XmlStyles, ValuesKeepTheFirstOfANameInNameOrder) {
  TXmlValues v = {{"b", "1"}, {"a", "2"}, {"b", "3"}};
  v["d"] = "4";
  v["c"];
  EXPECT_FALSE(v.insert({"a", "5"}).second);
  v.insert({{"e", "6"}, {"d", "7"}});
  EXPECT_TRUE(v.insert_or_assign("c", "8").second == false);
  EXPECT_TRUE(v.insert_or_assign("aa", "9").second);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a", "2"}, {"aa", "9"}, {"b", "1"}, {"c", "8"}, {"d", "4"}, {"e", "6"}};
  EXPECT_EQ(std::vector<TXmlValues::value_type>(v.begin(), v.end()), expected);
  EXPECT_EQ(v.at("aa"), "9");
  EXPECT_THROW(v.at("f"), std::out_of_range);
  EXPECT_EQ(v.count("e"), 1u);
  EXPECT_EQ(v.count(""), 0u);
  EXPECT_EQ(v.find("0"), v.end());
  const std::map<std::string, std::string> tree = {{"y", "1"}, {"x", "2"}};
  EXPECT_EQ(TXmlValues(tree), TXmlValues({{"x", "2"}, {"y", "1"}}));
}
