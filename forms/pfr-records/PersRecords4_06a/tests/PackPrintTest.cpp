// The printed SZV-4 pack read back through LibreOffice: the inventory with the SZV-4 row and
// block filled, the list of persons, an SZV-4-1 form a person with its periods clipped to the
// period of service (one wholly outside left out, a note row), and the SZV-4-2 sheets of ten
// persons; then the rules of dates, durations, sheets and the type-of-information boxes.
#include "forms/pfr-records/PersRecords4_06a/PackPrint.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/common/older07/Inventory61.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <algorithm>

namespace persrecords4_06a {
namespace {

struct TPerson {
  std::vector<std::pair<const char *, const char *>> Fields;
  std::vector<TServicePeriod> Periods;
};

const std::vector<TPerson> Persons = {
    {{{"СРН", "112-233-445 95"},
      {"ФАМ", "ИВАНОВ"},
      {"ИМЯ", "ИВАН {МЛ}"},
      {"ОТЧ", "ИВАНОВИЧ"},
      {"РИ", "101000"},
      {"РГН", "ТУЛА"},
      {"РГС", "Г"},
      {"РД", "5"},
      {"ССЧ", "1200.50"},
      {"СНЧ", "300.25"},
      {"МБЛ", "1"},
      {"ДБЛ", "5"}},
     {{"20081201", "20090630", "РКС", "", "", "", "", "", "", "", "", "", "1.70"},
      {"20080101", "20081231", "", "", "", "", "", "", "", "", "", "", ""},
      {"20090701", "", "", "", "ВОДОЛАЗ", "1", "2", "", "ВЫСЛУГА", "10", "3", "", ""}}},
    {{{"СРН", "112-233-446 96"}, {"ФАМ", "СЕМЕНОВА"}, {"ИМЯ", "АННА"}, {"ССЧ", "50"}}, {}},
};

class PackPrintTest : public TLxMsgTest {
protected:
  TPackPrintInput Input(bool Szv41, int32_t Rows) {
    TPackPrintInput in;
    in.Requisites = {"2009", "087-001-123456", "7707083893", "770701001", "1027700132190",
                     "ООО",  "ООО РОМАШКА",    "РОМАШКА",    "4"};
    in.BossJob = "ДИРЕКТОР";
    in.Boss = {"ПЕТРОВ", "ИВАН", "СЕРГЕЕВИЧ"};
    in.BookJob = "ГЛАВБУХ";
    in.Book = {"СИДОРОВА", "", "ОЛЕГОВНА"};
    in.PeriodBegin = "20090101";
    in.PeriodEnd = "20091231";
    in.PackNumber = "12";
    in.CategoryCode = "НР";
    in.InfoKind = "ИСХД-КОРР";
    in.IsSzv41 = Szv41;
    in.InsuranceTotal = "1250.50";
    in.SavingsTotal = "300.25";
    in.DateYMD = "20100115";
    in.LineCount = [Rows] { return Rows; };
    in.LineRead = [](int32_t Line, TLxBInfo &Card) {
      const TPerson &p = Persons[size_t(Line) % Persons.size()];
      for (const auto &[key, value] : p.Fields)
        Card.FieldSet(key, value);
      CardPeriodsWrite(Card, p.Periods);
      return TCardRead::Card;
    };
    in.LineNames = [](int32_t Line) {
      std::array<std::string, 3> names;
      for (const auto &[key, value] : Persons[size_t(Line) % Persons.size()].Fields)
        for (size_t k = 0; k < 3; ++k)
          if (std::string(key) == std::array<const char *, 3>{"ФАМ", "ИМЯ", "ОТЧ"}[k])
            names[k] = value;
      return names;
    };
    in.Progress = [this](const std::string &Text) { Shown.push_back(Text); };
    return in;
  }
  std::string Printed(const TPackPrintInput &In) {
    const std::string file = Dir / "0012SZV4.rtf";
    TOpenerStandIn opener;
    EXPECT_TRUE(RtfPrintRun({file, ""}, [&In](TRtfPage &Page) { PackRtfWrite(Page, In); }));
    return TOffice::Text(file);
  }
  // The sheets the last print comes out on.
  int Sheets() { return TOffice::Sheets(Dir / "0012SZV4.rtf"); }
  static size_t Count(const std::string &Text, const std::string &What) {
    size_t n = 0;
    for (size_t at = Text.find(What); at != std::string::npos; at = Text.find(What, at + 1))
      ++n;
    return n;
  }
  // Whether the table cell that holds exactly Text (cp1251) in the last print, as LibreOffice
  // reads it, has the cell property (a line, its vertical alignment).
  bool CellStyled(const std::string &Text, const std::string &Property) {
    if (Flat.empty())
      Flat = TOffice::Flat(Dir / "0012SZV4.rtf");
    const size_t at = Flat.find(">" + Utf8OfCp1251(Text) + "<");
    const size_t cell = at == std::string::npos ? at : Flat.rfind("<table:table-cell ", at);
    if (cell == std::string::npos)
      return false;
    const std::string key = "table:style-name=\"";
    const size_t from = Flat.find(key, cell) + key.size();
    const std::string name = Flat.substr(from, Flat.find('"', from) - from);
    const size_t style = Flat.find("<style:style style:name=\"" + name + "\"");
    return style != std::string::npos &&
           Flat.substr(style, Flat.find("</style:style>", style) - style).find(Property) !=
               std::string::npos;
  }
  TTempFolder Dir;
  std::vector<std::string> Shown;
  std::string Flat;
};

TEST_F(PackPrintTest, FirstFormPack) {
  const std::string text = Printed(Input(true, 2));
  for (const char *value : {"Форма АДВ-6-1",
                            "[X] исходные   [ ] назначение пенсии",
                            "[X] корректирующие   [ ] отменяющие",
                            "1250.50",
                            "300.25",
                            "Список застрахованных лиц, на которых предоставляются сведения",
                            "ИВАНОВ ИВАН {МЛ} ИВАНОВИЧ",
                            "СЕМЕНОВА АННА",
                            "101000, Г ТУЛА, Д. 5",
                            "1 мес. 5 дн.",
                            "01/01/2009",
                            "30/06/2009",
                            "01/07/2009",
                            "31/12/2009",
                            "1.70",
                            "1,2",
                            "10,3,",
                            "СИДОРОВА .О.",
                            "ПЕТРОВ И.С.",
                            "Дата 15/01/2010 года"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  EXPECT_EQ(Count(text, "Форма СЗВ-4-1"), 2u);
  // The inventory's statement and its list of persons, then a sheet a person.
  EXPECT_EQ(Sheets(), 4);
  // The period of 2008 lies outside the period of service: not printed.
  EXPECT_EQ(text.find("31/12/2008"), std::string::npos);
  EXPECT_EQ(text.find("01/01/2008"), std::string::npos);
  EXPECT_EQ(Shown, (std::vector<std::string>{"1 / 2", "2 / 2", ""}));

  // The form's tables: the person's in 15-twip lines; the periods' caption block without the
  // lines where a caption runs on into the row below, and under the captions that split; the
  // periods top-aligned, the early pension's basis with no line on its right; the list of
  // persons in 10-twip lines and in Times New Roman Cyr (f64); the insurer's block unlined.
  const struct {
    const char *Text, *Property;
  } cells[] = {
      {"112-233-445 95", "0.75pt solid"},
      {"Начало", "fo:border-bottom=\"none\""},
      {"Исчисление страхового ", "fo:border-bottom=\"none\""},
      {"периода", "fo:border-top=\"none\""},
      {"стажа", "fo:border-bottom=\"0.75pt solid"},
      {"ВЫСЛУГА", "fo:border-right=\"none\""},
      {"ВЫСЛУГА", "style:vertical-align=\"\""},
      {"1.70", "0.75pt solid"},
      {"Фамилия имя отчество", "fo:border=\"0.5pt solid"},
      {"ИВАНОВ ИВАН {МЛ} ИВАНОВИЧ", "fo:border=\"0.5pt solid"},
      {"Сведения о страхователе:", "fo:border=\"none\""},
  };
  for (const auto &c : cells)
    EXPECT_TRUE(CellStyled(c.Text, c.Property)) << c.Text << " " << c.Property;
  // LibreOffice reads f64 as its family without the script's name.
  for (const char *text :
       {"Фамилия имя отчество", "ИВАНОВ ИВАН {МЛ} ИВАНОВИЧ", "расшифровка подписи"})
    EXPECT_TRUE(OfficeRunStyled(Flat, text, "style:font-name=\"Times New Roman\"")) << text;
}

TEST_F(PackPrintTest, SecondFormSheetsOfTenPersons) {
  TPackPrintInput in = Input(false, 11);
  in.InfoKind = "-ОТМН";
  const std::string text = Printed(in);
  EXPECT_EQ(Count(text, "Форма СЗВ-4-2"), 2u) << text;
  // The inventory's statement and its list, then sheets of ten and of one person.
  EXPECT_EQ(Sheets(), 4);
  EXPECT_EQ(Count(text, "Наименование должности руководителя"), 2u + 1u); // and the inventory's
  for (const char *value :
       {"[ ] исходные   [ ] назначение пенсии", "[ ] корректирующие   [X] отменяющие",
        "Регистрационный номер\t087-001-123456", "01/01/2009", "30/06/2009"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  // The eleventh person opens the second sheet with its running number.
  const size_t second = text.find("Форма СЗВ-4-2", text.find("Форма СЗВ-4-2") + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.find("\n11\n", second), std::string::npos) << text.substr(second);
  // The sheet's caption block and person rows in 15-twip lines, the persons top-aligned, the
  // running number's cell open below, a 30-twip line (1.5 pt) under each person.
  EXPECT_TRUE(CellStyled("Страховой номер", "0.75pt solid"));
  EXPECT_TRUE(CellStyled("Страховой номер", "style:vertical-align=\"middle\""));
  EXPECT_TRUE(CellStyled("112-233-445 95", "style:vertical-align=\"\""));
  EXPECT_TRUE(CellStyled("112-233-445 95", "0.75pt solid"));
  EXPECT_NE(Flat.find("fo:border-bottom=\"1.5pt solid"), std::string::npos);
}

// The list of insured persons names each line as the list shows it: a line whose card can no
// longer be read keeps its name there, while its form prints empty.
TEST_F(PackPrintTest, TheListNamesEachLineAsShown) {
  TPackPrintInput in = Input(true, 2);
  const auto read = in.LineRead;
  in.LineRead = [read](int32_t Line, TLxBInfo &Card) {
    return Line == 1 ? TCardRead::Unreadable : read(Line, Card);
  };
  const std::string text = Printed(in);
  EXPECT_EQ(Count(text, "СЕМЕНОВА АННА"), 1u) << text;
  EXPECT_EQ(text.find("112-233-446 96"), std::string::npos);
  EXPECT_EQ(Count(text, "Форма СЗВ-4-1"), 2u);
}

// A first period wholly before the period of service leaves both period cells of the sheet
// empty; one reaching into it is clipped.
TEST_F(PackPrintTest, SecondFormFirstPeriodOutside) {
  TPackPrintInput in = Input(false, 1);
  in.PeriodBegin = "20090701";
  std::string text = Printed(in);
  for (const char *date : {"01/12/2008", "30/06/2009", "01/07/2009", "31/12/2009"})
    EXPECT_EQ(text.find(date), std::string::npos) << date << "\n" << text;
  in.PeriodBegin = "20090401";
  text = Printed(in);
  EXPECT_NE(text.find("01/04/2009"), std::string::npos) << text;
  EXPECT_NE(text.find("30/06/2009"), std::string::npos) << text;
}

// The inventory of an SZV-4-2 pack: the sheets and persons of its row, its certification line,
// the executor's line, and its date by the prints' rule, unchecked and underlined.
TEST_F(PackPrintTest, TheInventoryOfASecondFormPack) {
  TPackPrintInput in = Input(false, 11);
  in.DateYMD = "2010";
  const std::string text = Printed(in);
  for (const char *value :
       {"Заверяю, что содержание всех документов, входящих в пачку, состоящую из "
        "вышеприведенного числа форм, верно.",
        "Тип cведений", "Номер пачки документов, присвоенный страхователем",
        "ГЛАВБУХ\tСИДОРОВА .О.", "Расчетный период: \t\t\t2009 год",
        "Код категории застрахованного лица\tНР"})
    EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
  // The inventory's date and the two sheets', these with a blank on either side of the date.
  EXPECT_EQ(Count(text, "Дата //2010 года"), 1u) << text;
  EXPECT_EQ(Count(text, "Дата  //2010  года"), 2u) << text;
  const std::string rtf = FileBytes(Dir / "0012SZV4.rtf");
  EXPECT_NE(rtf.find("Дата {\\b\\ul //2010} года"), std::string::npos);
  // Two sheets of eleven persons, bold in the SZV-4 row.
  EXPECT_NE(rtf.find("\\qc{\\b 2}\\cell \\pard\\plain\\intbl\\sb20\\sa20\\f30\\fs20\\cf1 "
                     "\\qc{\\b 11}\\cell"),
            std::string::npos);
  // As LibreOffice reads it: the form line's centre and right tabs, the title's first half bold
  // 14 pt and not centred, the requisites' heading with its right indent and tab, the captions
  // of the first table centred 9 pt, its section rows bold and centred, the note under the
  // pack number justified 8 pt at 6095, the SZV-4 heading bold 9 pt indented 140 on the right,
  // the certification italic, the signers' captions 8 pt with their tabs and their lines bold
  // italic 57 past the right margin, the texts in Times New Roman CYR.
  const std::string flat = TOffice::Flat(Dir / "0012SZV4.rtf");
  const std::string centre = "fo:text-align=\"center\"";
  const std::pair<const char *, std::vector<std::string>> runs[] = {
      {"Форма АДВ-6-1",
       {"style:position=\"3.248in\" style:type=\"center\"",
        "style:position=\"6.4965in\" style:type=\"right\""}},
      {"Опись документов, ", {"fo:font-size=\"14pt\"", "fo:font-weight=\"bold\""}},
      {"Реквизиты страхователя, передающего документы:",
       {"fo:margin-right=\"0.0311in\"", "style:position=\"0.122in\""}},
      {"номер ",
       {"fo:margin-left=\"4.2327in\"", "fo:text-align=\"justify\"", "fo:font-size=\"8pt\""}},
      {"Заполняется для пачки документов, содержащей “Индивидуальные сведения о страховом стаже "
       "и начисленных страховых взносах на обязательное пенсионное страхование застрахованного "
       "лица” (СЗВ-4-1 или СЗВ-4-2): ",
       {"fo:margin-right=\"0.0972in\"", "fo:font-size=\"9pt\"", "fo:font-weight=\"bold\""}},
      {"Исполнитель", {"fo:font-size=\"8pt\"", "style:position=\"3.1252in\""}},
      {"ДИРЕКТОР",
       {"fo:margin-right=\"-0.0398in\"", "style:position=\"6.8909in\" style:type=\"right\"",
        "fo:font-style=\"italic\"", "fo:font-weight=\"bold\""}},
      {"Наименование входящего документа", {"fo:font-size=\"9pt\"", centre}},
      {"Количество документов в пачке", {"fo:font-size=\"9pt\"", centre}},
      {"для индивидуальных сведений до 2002 года", {"fo:font-weight=\"bold\"", centre}},
      {"Анкета застрахованного лица (АДВ-1)", {"style:font-name=\"Times New Roman CYR\""}},
      {"Заверяю, что содержание всех документов, входящих в пачку, состоящую из "
       "вышеприведенного числа форм, верно.",
       {"fo:font-style=\"italic\""}},
  };
  for (const auto &[text, styles] : runs)
    for (const std::string &style : styles)
      EXPECT_TRUE(OfficeRunStyled(flat, text, style)) << text << " " << style;
  EXPECT_FALSE(OfficeRunStyled(flat, "Опись документов, ", centre));
  // Lines of 15 twips; the year's and the category's cell open below, the tariff's above.
  const std::pair<const char *, const char *> cells[] = {
      {"Анкета застрахованного лица (АДВ-1)", "fo:border=\"0.75pt solid #000000\""},
      {"Код категории застрахованного лица", "fo:border-bottom=\"none\""},
      {"Код категории застрахованного лица", "fo:border-top=\"0.75pt solid #000000\""},
      {"Код дополнительного тарифа", "fo:border-top=\"none\""},
      {"Код дополнительного тарифа", "fo:border-bottom=\"0.75pt solid #000000\""}};
  for (const auto &[text, border] : cells)
    EXPECT_TRUE(OfficeCellStyled(flat, text, border)) << text << " " << border;
}

// The document's head as written: Times New Roman the default font, TimesET and Baltica with
// Times New Roman in their place, the fonts f64, f67 and f69, 17 colours, and the styles the
// paragraphs name, so that LibreOffice sets "Примечания" as a heading 1 and the form lines in
// the header and Body Text 2 styles; the documents and forms parted by the page break alone;
// rows as high as their texts; one empty paragraph after the inventory's certification; a
// short name escaped as it is built.
TEST_F(PackPrintTest, HeadStylesAndBreaks) {
  for (bool szv41 : {true, false}) {
    SCOPED_TRACE(szv41);
    TPackPrintInput in = Input(szv41, 2);
    in.Book = {"", "", ""};
    Printed(in);
    const std::string rtf = FileBytes(Dir / "0012SZV4.rtf");
    for (const char *declared :
         {"{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff0", "\\deftab709",
          "{\\f28\\fnil\\fcharset0\\fprq2 TimesET{\\*\\falt Times New Roman};}",
          "{\\f29\\fnil\\fcharset0\\fprq2 Baltica{\\*\\falt Times New Roman};}",
          "{\\f64\\froman\\fcharset204\\fprq2 Times New Roman Cyr;}",
          "{\\f67\\froman\\fcharset204\\fprq2 Times New Roman Cyr;}",
          "{\\f69\\froman\\fcharset204\\fprq2 Times New Roman Cyr;}",
          "{\\f68\\froman\\fcharset238\\fprq2 Times New Roman CE;}",
          "{\\f75\\froman\\fcharset186\\fprq2 Times New Roman Baltic;}",
          "\\red192\\green192\\blue192;\\red255\\green255\\blue255;}", " heading 1;}", " header;}",
          " Body Text 2;}"})
      EXPECT_NE(rtf.find(declared), std::string::npos) << declared;
    // The inventory, the list and, for the first form, its second person each from a new page.
    EXPECT_EQ(Count(rtf, "\\itap0 {\\page}"), szv41 ? 3u : 2u);
    EXPECT_EQ(rtf.find("\\page \\par"), std::string::npos);
    EXPECT_EQ(rtf.find("\\trrh"), std::string::npos);
    // Without a chief accountant the executor's line keeps the short name's blank.
    EXPECT_NE(rtf.find("{\\b\\i ГЛАВБУХ\\tab  ..}\\par"), std::string::npos);
    EXPECT_NE(rtf.find("верно.}\\par\\par\r\n\\pard\\plain\\tx4500\\tqr\\tx9923"),
              std::string::npos);
    const std::string flat = TOffice::Flat(Dir / "0012SZV4.rtf");
    const size_t note = flat.find(Utf8OfCp1251("Примечания: "));
    ASSERT_NE(note, std::string::npos);
    EXPECT_GT(flat.rfind("<text:h ", note), flat.rfind("<text:p ", note));
    EXPECT_NE(flat.find("style:parent-style-name=\"Heading_20_1\""), std::string::npos);
    // The form line of the first form and its periods' heading in header, of the second form's
    // sheet in Body Text 2.
    const std::pair<const char *, const char *> styled[] = {
        {"Форма АДВ-6-1", "Header"},
        {szv41 ? "Форма СЗВ-4-1" : "Форма СЗВ-4-2", szv41 ? "Header" : "Body_20_Text_20_2"},
        {szv41 ? "Стаж работы за расчетный период:" : "Форма АДВ-6-1", "Header"}};
    for (const auto &[text, style] : styled)
      EXPECT_TRUE(
          OfficeRunStyled(flat, text, std::string("style:parent-style-name=\"") + style + "\""))
          << text;
    EXPECT_EQ(Sheets(), szv41 ? 4 : 3);
  }
}

TEST(PackPrintRulesTest, DatesDurationsSheetsAndKinds) {
  const std::pair<const char *, const char *> dates[] = {
      {"20090105", "05/01/2009"}, {"", "//"}, {"2009", "//2009"}};
  for (const auto &[ymd, printed] : dates)
    EXPECT_EQ(PackPrintDate(ymd), printed) << ymd;
  EXPECT_EQ(PackPrintDuration("", "2", "3"), "2 мес. 3 дн.");
  EXPECT_EQ(PackPrintDuration("1", "", ""), "1 год.");
  EXPECT_EQ(PackPrintDuration("", "", ""), "");
  const std::pair<int32_t, int32_t> sheets[] = {{0, 0}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
  for (const auto &[persons, count] : sheets)
    EXPECT_EQ(Szv42Sheets(persons), count) << persons;
  EXPECT_EQ(pfrrecords::InventoryKindLines("ПЕНС"),
            (std::array<std::string, 2>{"[ ] исходные   [X] назначение пенсии",
                                        "[ ] корректирующие   [ ] отменяющие"}));
  EXPECT_EQ(pfrrecords::InventoryKindLines("ИСХД "), (std::array<std::string, 2>{"", ""}));
}

} // namespace
} // namespace persrecords4_06a
