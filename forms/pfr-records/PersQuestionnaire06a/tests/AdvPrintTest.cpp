// The printed questionnaires: cell texts as case tables, the print's file name, and the
// document read back through LibreOffice for all questionnaires and for chosen personnel
// numbers, started through the viewer with the file's name as one argument.
#include "forms/pfr-records/PersQuestionnaire06a/AdvPrint.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include "platform/ui/UiText.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace adv1;

TEST(AdvPrintTest, CellTexts) {
  const std::string tenEmpty = "." + StrRepeat(" .", 10);
  const std::string emptyDate = StrCharsSeparate("\"  \"" + std::string(14, ' '), ".");
  struct TCase {
    std::string Got, Expected;
  } cases[] = {
      {StrCharsSeparate("АБ", "."), ".А.Б."},
      {StrCharsSeparate("", "."), ""},
      {FormCellText(" ИВАНОВ "), ".И.В.А.Н.О.В."},
      {FormCellText("   "), tenEmpty},
      {FormCellDateText(""), emptyDate},
      {FormCellDateText("01"), ".0.1."},
      {FormCellDateOfYMD("19800315"), FormCellText("\"15\" МАРТА 1980")},
      {FormCellDateOfYMD("20091201"), FormCellText("\"01\" ДЕКАБРЯ 2009")},
      {FormCellDateOfYMD("19800230"), emptyDate},
      {FormCellDateOfYMD(""), emptyDate},
      {pfrrecords::PackPrintFileName("/d/", " 12 ", "ADV1.rtf"), "/d/0012ADV1.rtf"},
      {pfrrecords::PackPrintFileName("/d/", "123456", "ADV6.rtf"), "/d/3456ADV6.rtf"},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(c.Got, c.Expected);
}

const std::vector<TQuestionnaire> Rows = {
    {{"ТАБ", "12"},
     {"ФАМ", "ИВАНОВ"},
     {"ИМЯ", "ИВАН"},
     {"ДРЖ", "19800315"},
     {"ДОК", "21"},
     {"СЕР", "45 06"},
     {"НОМ", "123456"},
     {"РИ", "101000"},
     {"РРН", "МОСКВА"},
     {"РРС", "Г"},
     {"РУН", "ТВЕРСКАЯ"},
     {"РУС", "УЛ"},
     {"РД", "1"},
     {"РК", "5"},
     {"ЗПЛ", "20091001"}},
    {{"ТАБ", "15"}, {"ФАМ", "ПЕТРОВА {Ф}"}, {"ИМЯ", "МАРИЯ"}, {"ПОЛ", "1"}, {"ДОК", "07"}},
    {{"ТАБ", " 15"}, {"ФАМ", "СИДОРОВ"}, {"ИМЯ", "ПЁТР"}},
};

class AdvPrintRun : public ::testing::Test {
protected:
  // Prints into a folder with a blank through a viewer that notes its arguments; answers the
  // document's text.
  std::string Printed(std::string *Numbers) {
    const std::string folder = Dir / "Пачка 12";
    if (!OsFolderExists(folder)) {
      EXPECT_TRUE(OsFolderCreate(folder));
    }
    const std::string viewer = Dir / "view";
    FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    ::chmod(OsNativePath(viewer).c_str(), 0755);
    TRtfPrint print;
    print.FileName = pfrrecords::PackPrintFileName(folder + "/", "12", "ADV1.rtf");
    print.Viewer = viewer;
    OsFileDelete(viewer + ".args");
    EXPECT_TRUE(QuestionnairesPrint(print, Rows, Numbers));
    // The viewer runs on its own: its note comes when it has started.
    for (int i = 0; i < 200 && OsFileSize(viewer + ".args") <= 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(FileBytes(viewer + ".args"), OsNativePath(print.FileName) + "\n");
    File = print.FileName;
    return TOffice::Text(print.FileName);
  }
  TTempFolder Dir;
  std::string File; // the last print
};

TEST_F(AdvPrintRun, AllQuestionnaires) {
  const std::string text = Printed(nullptr);
  EXPECT_EQ(TextCount(text, "Анкета застрахованного лица"), 3u);
  // A sheet a questionnaire.
  EXPECT_EQ(TOffice::Sheets(File), 3);
  for (const char *part : {"Форма АДВ-1", "Заполняется застрахованным лицом печатными буквами.",
                           "Место рождения:", "Адрес постоянного места жительства",
                           "Документ, удостоверяющий личность", "Личная подпись"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  for (const std::string &cells :
       {FormCellText("ИВАНОВ"), FormCellDateOfYMD("19800315"), FormCellText("101000"),
        FormCellText("МОСКВА Г, УЛ ТВЕРСКАЯ, Д. 1, КВ. 5"), FormCellText("ПАСПОРТ РОССИИ"),
        FormCellText("45 06") + "  " + FormCellText("123456"), FormCellText("ПЕТРОВА {Ф}"),
        FormCellText("ПРОЧЕЕ")})
    EXPECT_NE(text.find(cells), std::string::npos) << cells;
  // ПОЛ 1 prints Ж; none prints the Latin M.
  EXPECT_EQ(TextCount(text, FormCellText("Ж") + "(м / ж)"), 1u);
  EXPECT_EQ(TextCount(text, FormCellText("M") + "(м / ж)"), 2u);
  EXPECT_LT(text.find(FormCellText("ИВАНОВ")), text.find(FormCellText("СИДОРОВ")));
  // As LibreOffice reads it: captions plain 11 pt, values bold, underlined 11 pt, the title
  // bold 14 pt, the form's name underlined, the instruction italic, the notes 8 pt; all in
  // Times New Roman CYR, on A4 with the margins 1134, 851, 1134 and 1418 twips.
  const std::string flat = TOffice::Flat(File);
  const std::string bold = "fo:font-weight=\"bold\"",
                    underline = "style:text-underline-style=\"solid\"";
  const std::string pt11 = "fo:font-size=\"11pt\"",
                    font = "style:font-name=\"Times New Roman CYR\"";
  const struct {
    std::string Text, Property;
    bool Set;
  } runs[] = {
      {FormCellText("ИВАНОВ"), bold, true},
      {FormCellText("ИВАНОВ"), underline, true},
      {FormCellText("ИВАНОВ"), pt11, true},
      {FormCellText("ИВАНОВ"), font, true},
      {"Фамилия", bold, false},
      {"Фамилия", underline, false},
      {"Фамилия", pt11, true},
      {"Фамилия", font, true},
      {"Анкета застрахованного лица", bold, true},
      {"Анкета застрахованного лица", "fo:font-size=\"14pt\"", true},
      {"Форма АДВ-1", underline, true},
      {"Заполняется застрахованным лицом печатными буквами.", "fo:font-style=\"italic\"", true},
      {"(домашний и/или рабочий)", "fo:font-size=\"8pt\"", true},
      // Series and number are two values, each a bold, underlined run of its own: the blanks
      // between them are not underlined with them.
      {FormCellText("45 06"), underline, true},
      {FormCellText("45 06"), bold, true},
  };
  for (const auto &r : runs)
    EXPECT_EQ(OfficeRunStyled(flat, r.Text, r.Property), r.Set) << r.Text << " " << r.Property;
  for (const char *page : {"fo:page-width=\"8.2681in\"", "fo:page-height=\"11.6929in\"",
                           "fo:margin-left=\"0.7874in\"", "fo:margin-right=\"0.5909in\"",
                           "fo:margin-top=\"0.7874in\"", "fo:margin-bottom=\"0.9846in\""})
    EXPECT_NE(flat.find(page), std::string::npos) << page;
  // The title's table is 6840 twips (4.75 in) wide as LibreOffice lays it out.
  const size_t title = flat.find(CpToQt("Анкета застрахованного лица").toStdString());
  ASSERT_NE(title, std::string::npos);
  const std::string styleAttr = "table:style-name=\"";
  const size_t table = flat.rfind("<table:table ", title);
  ASSERT_NE(table, std::string::npos);
  const size_t name = flat.find(styleAttr, table) + styleAttr.size();
  const std::string style = "<style:style style:name=\"" +
                            flat.substr(name, flat.find('"', name) - name) +
                            "\" style:family=\"table\">";
  ASSERT_NE(flat.find(style), std::string::npos) << style;
  const size_t props = flat.find("<style:table-properties", flat.find(style));
  const std::string element = flat.substr(props, flat.find('>', props) - props);
  EXPECT_NE(element.find("style:width=\"4.75in\""), std::string::npos) << element;
}

// The framed blocks of a questionnaire as LibreOffice draws them: each run of bordered
// paragraphs, named by its first paragraph's text up to its first tab. The caption of the
// address stands outside any frame, and blocks that follow one another stay apart.
TEST_F(AdvPrintRun, FramedBlocksStandApart) {
  Printed(nullptr);
  const std::string flat = TOffice::Flat(File);
  const auto quoted = [](const std::string &Text, size_t At) {
    return Text.substr(At, Text.find('"', At) - At);
  };
  // The paragraph styles that draw a side.
  std::set<std::string> bordered;
  const std::string styleOpen = "<style:style ", nameAttr = R"(style:name=")";
  for (size_t at = flat.find(styleOpen); at != std::string::npos;
       at = flat.find(styleOpen, at + 1)) {
    const std::string style = flat.substr(at, flat.find("</style:style>", at) - at);
    bool drawn = false;
    for (size_t b = style.find("fo:border"); b != std::string::npos;
         b = style.find("fo:border", b + 1)) {
      const size_t value = style.find('"', b) + 1;
      drawn = drawn || quoted(style, value) != "none";
    }
    if (drawn)
      bordered.insert(quoted(style, style.find(nameAttr) + nameAttr.size()));
  }
  std::vector<std::string> boxes;
  bool inBox = false;
  const std::string body = flat.substr(flat.find("<office:body>"));
  const std::string paraStyle = R"(text:style-name=")";
  for (size_t at = body.find("<text:p"); at != std::string::npos;
       at = body.find("<text:p", at + 1)) {
    const size_t name = body.find(paraStyle, at), end = body.find('>', at);
    const bool framed = name < end && bordered.count(quoted(body, name + paraStyle.size())) > 0;
    if (framed && !inBox) {
      const size_t stop = std::min(body.find("<text:tab", end), body.find("</text:p>", end));
      std::string text;
      bool tag = false;
      for (size_t k = end + 1; k < stop; ++k) {
        if (body[k] == '<' || body[k] == '>')
          tag = body[k] == '<';
        else if (!tag)
          text += body[k];
      }
      boxes.push_back(StrTrim(QtToCp(QString::fromUtf8(text.c_str()))));
    }
    inBox = framed;
  }
  std::vector<std::string> expected;
  for (size_t page = 0; page < Rows.size(); ++page)
    for (const char *first :
         {"Фамилия", "Адрес", "Адрес места", "Телефоны", "Документ, удостоверяющий личность"})
      expected.emplace_back(first);
  std::string got;
  for (const std::string &b : boxes)
    got += b + " | ";
  EXPECT_EQ(boxes, expected) << got;
}

TEST_F(AdvPrintRun, ChosenPersonnelNumbers) {
  struct TCase {
    const char *Numbers;
    std::vector<std::string> Surnames; // in print order
  } cases[] = {
      {"15,12", {"ПЕТРОВА {Ф}", "ИВАНОВ"}},
      {"12, 15", {"ИВАНОВ", "СИДОРОВ"}}, // the second number keeps its blank
      {"12,12", {"ИВАНОВ", "ИВАНОВ"}},
      {"99", {}},
  };
  for (const TCase &c : cases) {
    std::string numbers = c.Numbers;
    const std::string text = Printed(&numbers);
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(TextCount(text, "Анкета застрахованного лица"), c.Surnames.size()) << c.Numbers;
    std::vector<std::string> cells;
    for (const std::string &surname : c.Surnames)
      cells.push_back(FormCellText(surname));
    EXPECT_EQ(TextsMissingInOrder(text, cells), "") << c.Numbers;
  }
}

} // namespace
