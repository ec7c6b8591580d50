// The XML and flat files of a pack of three questionnaires against their golden files written
// from the formats: a passport of Russia with both addresses, a kind named by Document.cod with
// the series IV-ЛО and an actual address without index, and a surname holding "&" and "<"
// with a kind the table lacks. Then the cut at 200 with its notice, and a card that cannot be
// read failing the build.
#include "forms/pfr-records/PersQuestionnaire06a/AdvFiles.h"
#include "forms/common/Dbf.h"
#include "forms/pfr-records/PersQuestionnaire06a/QuestionnaireCheck.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace adv1;

const std::vector<TQuestionnaire> Pack = {
    {{"ТАБ", "12"},       {"ФАМ", "ИВАНОВ"},
     {"ИМЯ", "ИВАН"},     {"ОТЧ", "ИВАНОВИЧ"},
     {"ПОЛ", "0"},        {"ДРЖ", "19800315"},
     {"ГРЖ", "643"},      {"ДОК", "21"},
     {"СЕР", "45 06"},    {"НОМ", "123456"},
     {"ДВД", "20050110"}, {"КЕМ", "ОВД Ё-СКОГО Р-НА"},
     {"ЗПЛ", "20091001"}, {"ТЕЛ", "8(495)123-45-67"},
     {"ПМПН", "МОСКВА"},  {"РИ", "101000"},
     {"РРН", "МОСКВА"},   {"РРС", "Г"},
     {"РУН", "ТВЕРСКАЯ"}, {"РУС", "УЛ"},
     {"РД", "1"},         {"РК", "5"},
     {"ПРИ", "142100"},   {"ПРРН", "МОСКОВСКАЯ"},
     {"ПРРС", "ОБЛ"},     {"ПРГН", "ПОДОЛЬСК"},
     {"ПРГС", "Г"},       {"ПРД", "3"},
     {"ПРО", "2"}},
    {{"ТАБ", "15"},
     {"ФАМ", "ПЕТРОВА"},
     {"ИМЯ", "МАРИЯ"},
     {"ОТЧ", "СЕРГЕЕВНА"},
     {"ПОЛ", "1"},
     {"ДРЖ", "19851120"},
     {"ДОК", "03"},
     {"СЕР", "IV-ЛО"},
     {"НОМ", "654321"},
     {"ДВД", "19951201"},
     {"КЕМ", "ЗАГС Г. ТУЛЫ"},
     {"ЗПЛ", "20091015"},
     {"ПМПН", "ТУЛА"},
     {"ПМРН", "ТУЛЬСКАЯ ОБЛ"},
     {"РИ", "300000"},
     {"РРН", "ТУЛЬСКАЯ"},
     {"РРС", "ОБЛ"},
     {"РГН", "ТУЛА"},
     {"РГС", "Г"},
     {"РУН", "ЛЕНИНА"},
     {"РУС", "ПР-КТ"},
     {"РД", "10"},
     {"ПРУН", "МИРА"},
     {"ПРУС", "УЛ"},
     {"ПРД", "7"}},
    {{"ТАБ", "17"},
     {"ФАМ", "ДЖОНС & <СМИТ>"},
     {"ИМЯ", "ДЖОН"},
     {"ПОЛ", "0"},
     {"ДРЖ", "19700228"},
     {"ГРЖ", "643"},
     {"ДОК", "21"},
     {"СЕР", "45 02"},
     {"НОМ", "654321"},
     {"ДВД", "20000115"},
     {"КЕМ", "ОВД \"ЦЕНТР\""},
     {"ЗПЛ", "20091001"},
     {"ПМПН", "МОСКВА"},
     {"РИ", "101000"},
     {"РРН", "МОСКВА"},
     {"РРС", "Г"},
     {"РУН", "АРБАТ"},
     {"РУС", "УЛ"},
     {"РД", "5"}},
};

// A card no receiver would take: a birth date of 30 February, an unknown document without its
// date, no date of filling.
const TQuestionnaire OddCard = {{"ТАБ", "17"},   {"ФАМ", "ДЖОНС & <СМИТ>"},
                                {"ИМЯ", "ДЖОН"}, {"ДРЖ", "19700230"},
                                {"ДОК", "99"},   {"СЕР", "XX"},
                                {"НОМ", "1"},    {"КЕМ", "ОВД"}};

class AdvFilesTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    TDbfWriter table;
    table.FieldAdd("CODE", 'C', 2);
    table.FieldAdd("NAME", 'C', 60);
    table.RowAdd({"21", "ПАСПОРТ РОССИИ"});
    table.RowAdd({"03", "СВИДЕТЕЛЬСТВО О РОЖДЕНИИ"});
    ASSERT_TRUE(table.Write(Dir / "Document.cod"));
    Documents.FileNameSet(Dir / "Document.cod");
  }
  // The input of a list of Rows lines cycling through the pack; Unreadable names a line
  // whose card cannot be read.
  TAdvFileInput Input(int32_t Rows, int32_t Unreadable = -1,
                      const std::vector<TQuestionnaire> &Cards = Pack) {
    TAdvFileInput in;
    in.Requisites = {"2009", "087-001-123456",  "7707083893", "770701001", "1027700132195",
                     "ооо",  "ООО \"Ромашка\"", "Ромашка",    "12"};
    in.ReportDateYMD = "20091001";
    in.DocumentCount = Rows;
    in.DocumentFolder = Dir / "";
    in.LineCount = [Rows] { return Rows; };
    in.LineRead = [Unreadable, &Cards](int32_t Line, TQuestionnaire &Card) {
      if (Line == Unreadable)
        return TLineRead::Unreadable;
      Card = Cards[size_t(Line) % Cards.size()];
      return TLineRead::Card;
    };
    in.Documents = &Documents;
    return in;
  }
  std::string Saved(TAdvFileWindow &Window) {
    Window.FileBuild();
    Window.SaveDialogInit();
    EXPECT_TRUE(Window.FileSaveQuiet());
    return Window.SaveDialog1.FileName;
  }
  static std::string Golden(const char *Name) {
    return FileBytes(SourceFolder() + "/forms/pfr-records/PersQuestionnaire06a/tests/data/" + Name);
  }
  static long Count(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::count(Lines.begin(), Lines.end(), Line);
  }
  TTempFolder Dir;
  TDBF_Use Documents;
};

TEST_F(AdvFilesTest, XmlFileOfThreeQuestionnaires) {
  TOutXml window;
  window.Input = Input(3);
  const std::string file = Saved(window);
  EXPECT_EQ(file, Dir / "PFR-700-Y-2009-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML");
  EXPECT_EQ(FileBytes(file),
            Golden("PFR-700-Y-2009-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML"));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  // xmllint reads it in the declared windows-1251: the Cyrillic letters come back as such.
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//АНКЕТА_ЗЛ[1]//Фамилия)", file}, out), 0);
  EXPECT_EQ(out, Utf8OfCp1251("ИВАНОВ") + "\n");
}

// What no check refuses is written as it is: a date that is no date and a document without
// its date left empty, an unknown document as "ПРОЧЕЕ", a short registration number padded.
TEST_F(AdvFilesTest, OddCardWrittenAsItIs) {
  const std::vector<TQuestionnaire> odd = {OddCard};
  TOutXml window;
  window.Input = Input(1, -1, odd);
  window.Input.Requisites.Egrn = " 102770013219";
  Saved(window);
  for (const char *line : {"<КодЕГРЮЛ>1027700132190</КодЕГРЮЛ>", "<ДатаРождения></ДатаРождения>",
                           "<ТипУдостоверяющего>ПРОЧЕЕ</ТипУдостоверяющего>",
                           "<ДатаВыдачи></ДатаВыдачи>", "<ДатаЗаполнения></ДатаЗаполнения>"})
    EXPECT_EQ(Count(window.Lines, line), 1) << line;
}

TEST_F(AdvFilesTest, FlatFileOfThreeQuestionnaires) {
  TOutFile window;
  window.Input = Input(3);
  EXPECT_EQ(Saved(window), Dir / "12345600.012");
  EXPECT_EQ(FileBytes(Dir / "12345600.012"), Golden("12345600.012"));
}

// The fields of a flat record as the fund's reader splits it: at commas outside quotes.
std::vector<std::string> FlatFields(const std::string &Record) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (char c : Record) {
    if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// A comma or a double quote typed into a value written bare (the document number, the pack
// number) leaves every record with its own number of fields, the value in its place.
TEST_F(AdvFilesTest, ABareValueStaysOneFieldOfItsRecord) {
  std::vector<TQuestionnaire> cards = {Pack[0]};
  cards[0]["НОМ"] = "12,3\"4";
  TOutFile window;
  window.Input = Input(1, -1, cards);
  window.Input.Requisites.Pack = "1,2";
  Saved(window);
  ASSERT_EQ(window.Lines.size(), 5u);
  const struct {
    size_t Line, Fields, Field;
    const char *Value;
  } records[] = {{2, 21, 1, "1 2"}, {4, 28, 22, "12 3'4"}};
  for (const auto &r : records) {
    const std::vector<std::string> fields = FlatFields(window.Lines[r.Line]);
    ASSERT_EQ(fields.size(), r.Fields) << window.Lines[r.Line];
    EXPECT_EQ(fields[r.Field], r.Value);
  }
}

// The file name and the pack element hold the same five characters, also for a longer pack,
// and the pack stays a text: the parameters window takes letters in it too.
TEST_F(AdvFilesTest, LongPackNumberIsOneNameInTheFileAndOnDisk) {
  const struct {
    const char *Typed, *Pack5, *Flat;
  } cases[] = {{"123456", "23456", "12345623.456"},
               {"7", "00007", "12345600.007"},
               {" 12А ", "0012А", "12345600.12А"}};
  for (const auto &c : cases) {
    TOutXml window;
    window.Input = Input(1);
    window.Input.Requisites.Pack = c.Typed;
    const std::string file = Saved(window);
    const std::string name = "PFR-700-Y-2009-ORG-087-001-123456-DCK-" + std::string(c.Pack5) +
                             "-DPT-000000-DCK-00000.XML";
    EXPECT_EQ(file, Dir / name) << c.Typed;
    EXPECT_EQ(Count(window.Lines, "<ИмяФайла>" + name + "</ИмяФайла>"), 1) << c.Typed;
    EXPECT_EQ(Count(window.Lines, "<Основной>" + std::string(c.Pack5) + "</Основной>"), 1)
        << c.Typed;
    TOutFile flat;
    flat.Input = window.Input;
    EXPECT_EQ(Saved(flat), Dir / c.Flat) << c.Typed;
  }
}

// The year stands in both names as typed, only trimmed: neither filled nor cut to four digits.
TEST_F(AdvFilesTest, YearIsTrimmedOnlyInTheFileAndOnDisk) {
  for (const auto &[typed, year] : {std::pair{" 09 ", "09"}, {"20091", "20091"}}) {
    TOutXml window;
    window.Input = Input(1);
    window.Input.Requisites.Year = typed;
    const std::string name =
        "PFR-700-Y-" + std::string(year) + "-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML";
    EXPECT_EQ(Saved(window), Dir / name) << typed;
    EXPECT_EQ(Count(window.Lines, "<ИмяФайла>" + name + "</ИмяФайла>"), 1) << typed;
  }
}

// A list longer than a pack: both files take the first 200 and say before the build how many
// stay out.
TEST_F(AdvFilesTest, MoreThanAPackIsCutWithANotice) {
  for (bool xml : {true, false}) {
    std::unique_ptr<TAdvFileWindow> window;
    if (xml)
      window = std::make_unique<TOutXml>();
    else
      window = std::make_unique<TOutFile>();
    window->Input = Input(250);
    BoxExpect("Внимание!",
              "\nВ пачку входят не более 200 анкет.\nВ файл не войдут 50 из 250 (последние в "
              "списке).\n",
              {"OK"}, "OKButton");
    window->FileBuild();
    const std::vector<std::string> &lines = window->Lines;
    if (xml) {
      EXPECT_EQ(Count(lines, "<АНКЕТА_ЗЛ>"), 200);
      EXPECT_EQ(Count(lines, "<Количество>200</Количество>"), 1);
      EXPECT_EQ(Count(lines, "<НомерВпачке>201</НомерВпачке>"), 1);
      EXPECT_EQ(Count(lines, "<НомерВпачке>202</НомерВпачке>"), 0);
      EXPECT_EQ(lines.back(), "</ФайлПФР>");
    } else {
      EXPECT_EQ(lines.size(), 204u);
      EXPECT_EQ(lines[3], "\"ТИПД\",\"АНКТ\",200");
      EXPECT_EQ(lines.back().substr(0, 11), "\"АНКТ\",200,");
    }
  }
}

// A card that cannot be read: the Part writes the XML document of empty reads and leaves the
// flat record out while ТИПД still counts it; here the build fails and cannot be saved.
TEST_F(AdvFilesTest, AnUnreadableCardFailsTheBuild) {
  for (bool xml : {true, false}) {
    std::unique_ptr<TAdvFileWindow> window;
    if (xml)
      window = std::make_unique<TOutXml>();
    else
      window = std::make_unique<TOutFile>();
    window->Input = Input(3, 1);
    auto &user = TScriptedUser::Get();
    bool saved = true;
    user.Then([&](QDialog *d) {
      EXPECT_TRUE(EFFileBuiltWait(window.get()));
      EXPECT_EQ(window->BuildState(), TFormEFFile::TBuild::Failed);
      EXPECT_FALSE(window->BitBtnSave->isEnabled());
      EXPECT_FALSE(window->BitBtnSaveA->isEnabled());
      window->SaveDialogInit();
      saved = window->FileSaveQuiet();
      ClickButton(d, "BitBtnCancel");
    });
    user.Then([](QDialog *d) {
      EXPECT_EQ(LabelText(d, "Label1"),
                "\nОшибка формирования файла!\nАнкета строки 2 списка не прочитана.\n");
      ClickButton(d, "OKButton");
    });
    user.Press("CancelButton"); // the box that refuses the save
    EXPECT_EQ(window->ModalShow(), mrCancel);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(OsFileExists(window->SaveDialog1.FileName));
  }
}

// The flat file's build cannot be cancelled: "&Закрыть" pressed while it runs closes the window
// only once the last record is written.
TEST_F(AdvFilesTest, ClosingTheFlatFileDuringItsBuildWaitsForItsEnd) {
  TOutFile window;
  window.Input = Input(3);
  const auto read = window.Input.LineRead;
  bool shownAfterClose = false;
  window.Input.LineRead = [&window, &shownAfterClose, read](int32_t Line, TQuestionnaire &Card) {
    if (Line == 0) {
      ClickButton(&window, "BitBtnCancel");
      shownAfterClose = window.isVisible();
    }
    return read(Line, Card);
  };
  TScriptedUser::Get().Then([](QDialog *d) { EXPECT_TRUE(EFFileBuiltWait(d)); });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_TRUE(shownAfterClose);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.BuildState(), TFormEFFile::TBuild::Done);
  EXPECT_EQ(window.Lines.size(), 7u);
  EXPECT_EQ(window.Lines.back().substr(0, 9), "\"АНКТ\",3,");
}

// "&Закрыть" or closing the window during the XML build stops it after the current
// questionnaire: the file is closed by its two closing lines, the cancel is reported and the
// window closes itself.
TEST_F(AdvFilesTest, XmlBuildCancelledStopsAfterTheCurrentQuestionnaire) {
  for (bool byButton : {true, false}) {
    TOutXml window;
    window.Input = Input(3);
    const auto read = window.Input.LineRead;
    bool finishedWhenAsked = true;
    window.Input.LineRead = [&, read](int32_t Line, TQuestionnaire &Card) {
      if (Line == 1) {
        if (byButton)
          ClickButton(&window, "BitBtnCancel");
        else
          window.close();
        finishedWhenAsked = window.BuildFinished();
      }
      return read(Line, Card);
    };
    // The window builds once shown; the box comes while it waits.
    TScriptedUser::Get().Then([](QDialog *d) { EFFileBuiltWait(d); });
    BoxExpect("Внимание", "\nФормирование сведений ОТМЕНЕНО!\n", {"Отмена"}, "CancelButton");
    EXPECT_EQ(window.ModalShow(), mrCancel) << byButton;
    EXPECT_FALSE(finishedWhenAsked);
    EXPECT_TRUE(window.CancelRequested());
    EXPECT_TRUE(window.BuildFinished());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Count(window.Lines, "<АНКЕТА_ЗЛ>"), 2) << byButton;
    ASSERT_GE(window.Lines.size(), 2u);
    EXPECT_EQ(window.Lines[window.Lines.size() - 2], "</ПачкаВходящихДокументов>");
    EXPECT_EQ(window.Lines.back(), "</ФайлПФР>");
  }
}

// The questionnaire check runs on every questionnaire written; its findings come in one
// window at the end and never stop the file.
TEST_F(AdvFilesTest, XmlRunsTheCheckAndShowsItsFindings) {
  const std::vector<TQuestionnaire> cards = {Pack[0], Pack[1], OddCard};
  TOutXml window;
  window.Input = Input(3, -1, cards);
  window.Check = QuestionnaireCheckOfCard({}, nullptr, &Documents);
  std::vector<std::string> shown;
  TScriptedUser::Get().In("Сообщения").Then([&](QDialog *d) {
    const QString text = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText();
    for (const QString &line : text.split(QLatin1Char('\n')))
      shown.push_back(QtToCp(line));
    ClickButton(d, "BitBtnCancel");
  });
  window.FileBuild();
  EXPECT_EQ(window.Lines.back(), "</ФайлПФР>");
  EXPECT_EQ(std::count(window.Lines.begin(), window.Lines.end(), "<АНКЕТА_ЗЛ>"), 3);
  // Without a country table every citizenship is missing; the third has no patronymic.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "  - Не указано гражданство"), 3)
      << shown.size();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "(17) ДЖОНС & <СМИТ> ДЖОН "), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "  - Нет такого кода документа в справочнике"),
            1);
}

} // namespace
