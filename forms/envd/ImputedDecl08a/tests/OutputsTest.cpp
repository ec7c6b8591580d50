// The 2008 and 2007 declarations' outputs: the flat files 3.00005 as the receiver gets them, both
// names in the document folder byte for byte the golden file; the conditions of their lines by
// edition; the names, keys and the double save of the flat window; the printed declaration
// "ENVD.rtf" as LibreOffice reads it, its pages by the sheets.
#include "forms/envd/common/tests/Decl0708Fixture.h"
#include "forms/fns/common/TaxFlatFile.h"
#include "forms/fns/common/tests/DeclPrintCheck.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <algorithm>

namespace {

using namespace envd;
using namespace fns;

struct TEditionOf {
  const char *Name;
  const TD060Of2008Edition &Edition;
  THostOf Host;
};
const TEditionOf Y08 = {"ImputedDecl08a", imputeddecl08a::Declaration, imputeddecl08a::TestHost};
const TEditionOf Y07 = {"ImputedDecl07a", imputeddecl07a::Declaration, imputeddecl07a::TestHost};

class TFlatFileTest : public TDecl0708Fixture {
protected:
  TFlatFileTest() {
    StampNowFix([] { return std::string("20080715103000"); });
  }
  ~TFlatFileTest() override { StampNowFix({}); }

  std::unique_ptr<TFormD060Of2008> Window(const TEditionOf &E, const TDocValues &V) {
    Values = V;
    Use = std::make_unique<TD060Use>();
    auto w = std::make_unique<TFormD060Of2008>(E.Host(), *Use, Values, E.Edition);
    TLxBase record;
    w->ListsLoad(record);
    w->OnValuesIn(Values);
    return w;
  }
  static void Rows(kit::TEFColLi_Rows &List, const std::vector<std::pair<int, std::string>> &R) {
    for (const auto &[row, value] : R)
      List.RowSet(row, value);
  }
  // A Section 2 sheet: activity, OKATO, the city and street of the place, the indicator of
  // each month.
  static void Sheet(TEFColLi_D060_2Of2008 &S, const char *Activity, const char *Okato,
                    const char *Street, const char *Value) {
    Rows(S, {{s8Activity, Activity},
             {3, "101000"},
             {4, "77"},
             {6, "Москва"},
             {8, Street},
             {9, "1"},
             {s8Okato, Okato},
             {s8Value1, Value},
             {s8Value2, Value},
             {s8Value3, Value}});
  }

  // The budget code of the edition's year.
  static std::string Kbk(const TEditionOf &E) {
    return &E == &Y08 ? "18210502020021000110" : "18210502000021000110";
  }

  // The organisation's declaration of the second quarter of 2008: two sheets of two OKATO
  // codes, the sender its chief accountant, no representative.
  std::unique_ptr<TFormD060Of2008> Organisation(const TEditionOf &E) {
    auto w = Window(E, {"ЕНВД", "", "2008", "3: 02", "1", "20080715", "7"});
    Rows(*w->ListF, {{f7Type, "1"},
                     {f7Office, "7707"},
                     {f7OfficeName, "ИФНС России № 7 по г. Москве"},
                     {f7OrgName, "ООО \"Ёлочка\""},
                     {f7INN, "7707083893"},
                     {f7KPP, "770701001"},
                     {f7OKVED, "52.11"},
                     {f7SenderSurname, "Сидорова"},
                     {f7SenderName, "Алёна"},
                     {f7SenderPatronymic, "Петровна"},
                     {f7SenderJob, "Главный бухгалтер"},
                     {f7SenderTel, "495-1234567"},
                     {f7SenderMail, "buh@elochka.ru"},
                     {f7HeadSurname, "Петров"},
                     {f7HeadName, "Пётр"},
                     {f7HeadPatronymic, "Ильич"},
                     {f7Tel, "495-7654321"},
                     {f7OfficeTo, "7707"}});
    w->List1->RowSet(0, Kbk(E));
    Sheet(w->Sheet2(0), "06", "45286560000", "Тверская", "40");
    w->Part2->SheetAppend();
    Sheet(w->Sheet2(1), "09", "45286565000", "Арбат, стр. 2", "3");
    // The quarter chosen again gives the added sheet its months.
    w->List0->RowSet(d7Quarter, "02");
    w->TaxSheetsRebuild();
    w->List3->RowSet(t3Contributions, "3000");
    w->List3->RowSet(t3Benefits, "0");
    return w;
  }

  // An entrepreneur's declaration of the third quarter of 2007, his own sender: one sheet and
  // its tax sheet.
  std::unique_ptr<TFormD060Of2008> Entrepreneur(const TEditionOf &E) {
    auto w = Window(E, {"ЕНВД", "", "2007", "3: 03", "1", "20071015", "3"});
    Rows(*w->ListF, {{f7Type, "2"},
                     {f7Office, "5001"},
                     {f7OfficeName, "ИФНС России по г. Балашихе Московской области"},
                     {f7Surname, "Ёлкин"},
                     {f7Name, "Семён"},
                     {f7Patronymic, "Петрович"},
                     {f7INN, "500100732259"},
                     {f7OKVED, "50.20"},
                     {f7SenderTel, "495-5211234"},
                     {f7OfficeTo, "5001"}});
    w->List1->RowSet(0, Kbk(E));
    Sheet(w->Sheet2(0), "03", "46204501000", "Советская", "2");
    Rows(w->Sheet2(0), {{6, "Балашиха"}, {4, "50"}});
    w->TaxSheetsRebuild();
    w->List3->RowSet(t3Contributions, "1500");
    w->List3->RowSet(t3Benefits, "0");
    return w;
  }

  std::unique_ptr<TTaxFlatFile> File(TFormD060Of2008 &W, const TEditionOf &E) {
    auto file = std::make_unique<TTaxFlatFile>(
        &W, E.Host().Globals(), E.Edition.File.Window,
        [&W, &E] { return D060FlatContent0708(E.Edition.File, W.FileValues()); },
        W.ListF->Value(f7OfficeName));
    file->FileBuild();
    return file;
  }
  static std::string Text(const TTaxFlatFile &File) {
    std::string text;
    for (const std::string &line : File.Lines)
      text += line + "\n";
    return text;
  }

  TDocValues Values;
  std::unique_ptr<TD060Use> Use;
};

// The file of each edition as the receiver gets it: written quietly into the document folder
// under both names, each byte for byte the golden file of the full name (cp866, CR LF).
TEST_F(TFlatFileTest, Golden) {
  const struct {
    const TEditionOf &E;
    bool Organisation;
    const char *Full, *Short;
  } rows[] = {
      {Y08, true, "O7707083893_770701001_77077707_08_00000007.txt",
       "O7707083893_770701001_08_000007.txt"},
      {Y07, false, "O500100732259_50015001_07_00000003.txt", "O500100732259_07_000003.txt"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.E.Name);
    StampNowFix([&r] { return std::string(r.Organisation ? "20080715103000" : "20071015093000"); });
    auto w = r.Organisation ? Organisation(r.E) : Entrepreneur(r.E);
    auto file = File(*w, r.E);
    EXPECT_EQ(file->FullName + " " + file->ShortName, std::string(r.Full) + " " + r.Short);
    file->SaveDialogInit();
    ASSERT_TRUE(file->FileSaveQuiet());
    EXPECT_EQ(file->SaveDialog1.FileName, Doc + r.Short);
    const std::string golden = SourceFolder() + "/forms/envd/" + r.E.Name + "/tests/data/" + r.Full;
    EXPECT_EQ(FileBytes(Doc + r.Full), FileBytes(golden));
    EXPECT_EQ(FileBytes(Doc + r.Short), FileBytes(golden));
    OsFileDelete(Doc + r.Full);
    OsFileDelete(Doc + r.Short);
  }
}

// The lines whose conditions and values differ by edition and by the sender: the
// representative, the quarter, the upper-casing, the correction, the e-mail and the sender's
// name, an address's commas, a declaration without tax sheets.
TEST_F(TFlatFileTest, LineConditions) {
  const auto has = [](const std::string &Text, const std::string &Part) {
    return Text.find(Part) != std::string::npos;
  };
  for (const TEditionOf *e : {&Y08, &Y07}) {
    const bool y08 = e == &Y08;
    SCOPED_TRACE(e->Name);
    auto w = Organisation(*e);
    std::string text = Text(*File(*w, *e));
    EXPECT_TRUE(has(text, y08 ? "\nУпПред:,,\n###\n" : "\nУпПред:\n###\n")) << text;
    EXPECT_TRUE(has(text, y08 ? "\nНомерПериодОтч:2\n" : "\nНомерПериодОтч:02\n"));
    EXPECT_TRUE(has(text, y08 ? "\nНаимЮЛПол:ООО \"ЁЛОЧКА\"\n" : "\nНаимЮЛПол:ООО \"Ёлочка\"\n"));
    EXPECT_TRUE(has(text, y08 ? "\nEmailОтпр:BUH@ELOCHKA.RU\n" : "\nEmailОтпр:buh@elochka.ru\n"));
    // A comma inside a value stays as it is.
    EXPECT_TRUE(has(text, y08 ? "643,101000,77,,МОСКВА,,АРБАТ, СТР. 2,1,,\n"
                              : "643,101000,77,,Москва,,Арбат, стр. 2,1,,\n"));
    EXPECT_FALSE(has(text, "НомерКорр:"));

    // A representative with his document; a correction; only the country and city of a place;
    // no sender name, job or e-mail.
    Rows(*w->ListF, {{f7AgentSurname, " Кузнецов "},
                     {f7AgentDoc, "Доверенность № 12"},
                     {f7SenderSurname, ""},
                     {f7SenderName, ""},
                     {f7SenderPatronymic, ""},
                     {f7SenderJob, ""},
                     {f7SenderMail, ""}});
    w->List0->RowSet(d7Kind, "3");
    w->List0->RowSet(d7Correction, "1");
    for (int row : {3, 4, 8, 9})
      w->Sheet2(1).CellSet(3, row, "");
    text = Text(*File(*w, *e));
    EXPECT_TRUE(has(text, y08 ? "\nУпПред:КУЗНЕЦОВ,,\nДокУпПред:ДОВЕРЕННОСТЬ № 12\n###\n"
                              : "\nУпПред:Кузнецов,,\nДокУпПред:Доверенность № 12\n###\n"))
        << text;
    EXPECT_TRUE(has(text, "\nПризВидДок:3\nНомерКорр:1\nПризПериодОтч:3\n"));
    EXPECT_TRUE(has(text, y08 ? "\nП000020002000:643,,,,МОСКВА,,,,,\n"
                              : "\nП000020002000:643,,,,Москва,,,,,\n"));
    EXPECT_FALSE(has(text, "ФИООтпр:") || has(text, "ДолжнОтпр:") || has(text, "EmailОтпр:"));
    // The document without a representative's name: written in 2008, not in 2007.
    w->ListF->RowSet(f7AgentSurname, "");
    text = Text(*File(*w, *e));
    EXPECT_EQ(has(text, "ДокУпПред:"), false);
    w->ListF->RowSet(f7AgentName, "Иван");
    w->ListF->RowSet(f7AgentDoc, "");
    text = Text(*File(*w, *e));
    EXPECT_EQ(has(text, "\nДокУпПред:\n"), y08);

    // An address whose only part is the house.
    for (int row = 2; row <= 11; ++row)
      w->Sheet2(0).CellSet(3, row, row == 9 ? "5" : "");
    // No tax sheet: Section 1's block, then Section 2; Section 3 straight to the end.
    w->Tax->SheetsClear();
    text = Text(*File(*w, *e));
    EXPECT_TRUE(has(text, "\nП000020002000:5,,\n"));
    EXPECT_TRUE(has(text, "\nП000010001000:" + Kbk(*e) + "\n###\nП000020001000:")) << text;
    EXPECT_TRUE(has(text, "\nП000030005003:") && has(text, "###\n@@@\n===\n"));
    EXPECT_FALSE(has(text, "П00031"));
  }
  // An entrepreneur writes his own blocks: one taxpayer block, no head, the INN as stored.
  auto w = Entrepreneur(Y08);
  const std::string text = Text(*File(*w, Y08));
  EXPECT_TRUE(has(text, "\nКолДок:1\nФИООтпрФЛ:ЁЛКИН,СЕМЁН,ПЕТРОВИЧ\nТелОтпр:495-5211234\n@@@\n"))
      << text;
  EXPECT_TRUE(has(text, "\n###\nФИО:ЁЛКИН,СЕМЁН,ПЕТРОВИЧ\nИННФЛ:500100732259\nОКВЭД:50.20\n"
                        "ТелНП:495-5211234\nУпПред:,,\n###\n"));
  EXPECT_FALSE(has(text, "ФИОРук:") || has(text, "ДолжнОтпр:"));
}

// Keys and names: sections, lines and columns; an organisation's 10 + 9 id, an entrepreneur's
// 12; an empty INN as zeros in the names; offices and numbers cut to their last digits.
TEST_F(TFlatFileTest, KeysAndNames) {
  EXPECT_EQ(FlatKey(2, 40, 3), "П000020004003:");
  EXPECT_EQ(FlatKey(1, 10, 0), "П000010001000:");
  EXPECT_EQ(FlatKey(31, 140, 1), "П000310014001:");
  const struct {
    TFlatNameParts Parts;
    const char *Full, *Short;
  } rows[] = {
      {{true, "7707083893", "770701001", "7701", "7707", "2008", "7"},
       "O7707083893_770701001_77017707_08_00000007.txt",
       "O7707083893_770701001_08_000007.txt"},
      {{false, "500100732259", "770701001", "5001", "5001", "2007", "123456789"},
       "O500100732259_50015001_07_23456789.txt",
       "O500100732259_07_456789.txt"},
      {{true, "", "", "", "12345", "2008", ""},
       "O0000000000_000000000_00002345_08_00000000.txt",
       "O0000000000_000000000_08_000000.txt"},
      {{false, "", "", "77", "", "2007", "1"},
       "O000000000000_00770000_07_00000001.txt",
       "O000000000000_07_000001.txt"},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(FlatFullName(r.Parts), r.Full);
    EXPECT_EQ(FlatShortName(r.Parts), r.Short);
  }
  // An empty INN gives twelve "*" in the identifiers.
  auto w = Organisation(Y08);
  w->ListF->RowSet(f7INN, "");
  w->ListF->RowSet(f7KPP, "");
  EXPECT_EQ(w->List0->Value(d7FileId), std::string(21, '*') + "20080715103000");
}

// The double save: from the dialog two files and two boxes naming each file whole; a failed
// full-name save tries no short name; the barcode saves silently and hands on the short-named
// copy only once it was written.
TEST_F(TFlatFileTest, DoubleSaveAndBarcode) {
  auto w = Organisation(Y07);
  auto file = File(*w, Y07);
  std::vector<std::string> boxes;
  const auto note = [&boxes](QDialog *B) {
    boxes.push_back(BoxText(B));
    B->done(mrOK);
  };
  User().In("SaveDialog1").Then([this, &file](QDialog *D) {
    static_cast<QFileDialog *>(D)->selectFile(CpToQt(Doc + file->FullName));
    D->accept();
  });
  User().In("Сообщение").Then(note).In("Сообщение").Then(note);
  file->SaveDialogInit();
  file->FileSaveDialog();
  EXPECT_EQ(boxes, (TList{"\rФайл:\r\"" + Doc + file->FullName + "\"\rсохранен успешно.\r",
                          "\rФайл:\r\"" + Doc + file->ShortName + "\"\rсохранен успешно.\r"}));
  EXPECT_EQ(FileBytes(Doc + file->FullName), FileBytes(Doc + file->ShortName));
  OsFileDelete(Doc + file->FullName);
  OsFileDelete(Doc + file->ShortName);

  // The full name cannot be written (a folder of that name): one box, no short-named copy.
  OsFolderCreate(Doc + file->FullName + "/");
  boxes.clear();
  User().In("Внимание!").Then(note);
  file->SaveDialogInit();
  file->SaveDialog1.FileName = Doc + file->FullName;
  EXPECT_FALSE(file->FileSave(file->Lines, true));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Произошла ошибка записи файла:"), std::string::npos);
  EXPECT_FALSE(OsFileExists(Doc + file->ShortName));
  QDir(CpToQt(Doc + file->FullName)).removeRecursively();

  // The short-named copy cannot be written: the barcode starts nothing. Written, the program
  // (missing here) is started with the copy and the receiving office's name.
  OsFolderCreate(Doc + file->ShortName + "/");
  boxes.clear();
  User().In("Внимание!").Then(note);
  // The shown window enables the button once it has built the file; here the lines were built
  // directly.
  file->BitBtnFNTaxDoc->setEnabled(true);
  ClickButton(file.get(), "BitBtnFNTaxDoc");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(file->ShortName), std::string::npos);
  EXPECT_TRUE(OsFileExists(Doc + file->FullName));
  QDir(CpToQt(Doc + file->ShortName)).removeRecursively();
  boxes.clear();
  User().In("Внимание!").Then(note);
  ClickButton(file.get(), "BitBtnFNTaxDoc");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Ошибка выполнения команды:"), std::string::npos) << boxes[0];
  EXPECT_NE(
      boxes[0].find("/N:\"ИФНС России № 7 по г. Москве\" /F:\"" + Doc + file->ShortName + "\""),
      std::string::npos)
      << boxes[0];
  EXPECT_TRUE(file->BitBtnFNTaxDoc->isEnabled());
}

// The save button by edition: the drive menu in 2008, "&На дискету" in 2007.
TEST_F(TFlatFileTest, SaveButtonByEdition) {
  for (const TEditionOf *e : {&Y08, &Y07}) {
    SCOPED_TRACE(e->Name);
    auto w = Organisation(*e);
    auto file = File(*w, *e);
    EXPECT_EQ(QtToCp(file->BitBtnSaveA->text()), e == &Y08 ? "&На диск" : "&На дискету");
  }
}

// "Доку&мент" and "Ф&айл" hold the window and their button while they run in 2008; the 2007
// editor leaves them. The file window and the box answer the user meanwhile.
TEST_F(TFlatFileTest, ButtonsHeldWhilePrintAndFileRun) {
  for (const TEditionOf *e : {&Y08, &Y07}) {
    SCOPED_TRACE(e->Name);
    const bool y08 = e == &Y08;
    auto w = Organisation(*e);
    w->List1->RowSet(0, "18210502020021000110");
    std::string seen;
    User().In("FormEFFile").Then([&](QDialog *D) {
      seen += w->BitBtnFile->isEnabled() ? "file open|" : "file held|";
      seen += w->isEnabled() ? "window open|" : "window held|";
      EXPECT_TRUE(D->isEnabled());
      D->reject();
    });
    w->BitBtnFile->click();
    // The print file cannot be made: its box shows while the print runs.
    OsFolderCreate(Doc + "ENVD.rtf");
    User().In("Внимание!").Then([&](QDialog *D) {
      seen += w->BitBtnRtf->isEnabled() ? "print open|" : "print held|";
      seen += w->isEnabled() ? "window open|" : "window held|";
      // The box itself answers.
      EXPECT_TRUE(D->isEnabled());
      D->reject();
    });
    w->BitBtnRtf->click();
    OsFolderDelete(Doc + "ENVD.rtf");
    EXPECT_EQ(seen, y08 ? "file held|window held|print held|window held|"
                        : "file open|window open|print open|window open|");
    EXPECT_TRUE(w->BitBtnFile->isEnabled() && w->BitBtnRtf->isEnabled() && w->isEnabled());
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// The pages' barcode lines by the numbers of Section 2 and tax sheets: one Section 1 page for up
// to four tax sheets, a Section 3.1 page a tax sheet.
TEST_F(TFlatFileTest, PrintPageSequence) {
  const struct {
    int S, T;
    std::vector<std::string> Codes;
  } rows[] = {{1, 0, {"6011", "6028", "6035", "6042"}},
              {2, 4, {"6011", "6028", "6035", "6035", "6042", "6059", "6059", "6059", "6059"}},
              {0, 5, {"6011", "6028", "6028", "6042", "6059", "6059", "6059", "6059", "6059"}}};
  for (const auto &r : rows) {
    std::vector<std::string> codes;
    for (const std::string &c : D060PageBarcodes(r.S, r.T))
      codes.push_back(c.substr(6, 4));
    EXPECT_EQ(codes, r.Codes) << r.S << " " << r.T;
  }
}

// The print of each edition: five tax sheets give two Section 1 pages, the pages numbered on,
// the INN filled to 12 and the KPP in boxes, the sheets' values and "---" in empty cells, the
// months' names in capitals, the edition's own texts.
TEST_F(TFlatFileTest, PrintedDeclaration) {
  const auto count = [](const std::string &Text, const std::string &Part) {
    int n = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
      ++n;
    return n;
  };
  for (const TEditionOf *e : {&Y08, &Y07}) {
    const bool y08 = e == &Y08;
    SCOPED_TRACE(e->Name);
    auto w = Organisation(*e);
    const char *const okato[] = {"45286570000", "45286575000", "45286580000"};
    for (const char *code : okato) {
      w->Part2->SheetAppend();
      Sheet(w->Sheet2(w->Part2->Count() - 1), "01", code, "Ленина", "2");
    }
    w->List0->RowSet(d7Quarter, "02");
    w->TaxSheetsRebuild();
    ASSERT_EQ(w->Tax->Count(), 5);
    TOpenerStandIn opener;
    ASSERT_TRUE(w->DocumentPrint());
    const std::string rtf = Doc + "ENVD.rtf";
    EXPECT_TRUE(opener.WasOpened(rtf));
    const std::string text = TOffice::Text(rtf);
    EXPECT_EQ(count(text, "!5201!6011!"), 1);
    EXPECT_EQ(count(text, "!5201!6028!"), 2);
    EXPECT_EQ(count(text, "!5201!6035!"), 5);
    EXPECT_EQ(count(text, "!5201!6042!"), 1);
    EXPECT_EQ(count(text, "!5201!6059!"), 5);
    EXPECT_EQ(count(text, "Форма по КНД 1152016"), 14);
    EXPECT_EQ(TOffice::Sheets(rtf), 14);
    const std::vector<std::string> lines = OfficeLines(text);
    const auto has = [&lines](const std::vector<std::string> &Run) {
      return std::search(lines.begin(), lines.end(), Run.begin(), Run.end()) != lines.end();
    };
    // The INN "00" + its ten digits, the KPP, the pages "001" to "014".
    EXPECT_TRUE(has({"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"})) << text;
    EXPECT_TRUE(has({"КПП", "7", "7", "0", "7", "0", "1", "0", "0", "1", "Стр.", "0", "1", "4"}));
    // Fourteen pages, on the title page.
    EXPECT_TRUE(has({"Данная декларация составлена на", "0", "1", "4", "страницах"}));
    EXPECT_TRUE(has({"АПРЕЛЬ месяц.", "050", "40"})) << text;
    EXPECT_TRUE(has({"Район", "---", "Город", "Москва"}));
    EXPECT_TRUE(has({"Корпус", "---", "Квартира", "---"}));
    // The second Section 1 page: its one filled block and three of dashes.
    EXPECT_TRUE(
        has({"Код по ОКАТО", "020", "4", "5", "2", "8", "6", "5", "8", "0", "0", "0", "0"}));
    EXPECT_EQ(count(text, "Приложение № 1 к приказу Минфина России от 17.01.2006 г. №8н"), 1);
    EXPECT_EQ(count(text, "от 20.09.2007 г. №83н"), y08 ? 1 : 0);
    EXPECT_EQ(count(text, "по данным налогоплательщика."), y08 ? 2 : 0);
    EXPECT_EQ(count(text, "Раздел 3.1 Расчет суммы"), y08 ? 0 : 5);
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// The print's layout in each edition: the page's head table (one black marker, the barcode in
// EanGnivc 36 pt merged down its four rows beside the INN, KPP and page boxes, the order text
// merged down the right), the foot's two markers, Section 1's 20 boxes from 4225, Section 2's
// address and indicator tables, the title in bold 11 pt centred; all set in Arial Cyr on A4.
TEST_F(TFlatFileTest, PrintLayout) {
  const auto count = [](const std::vector<std::string> &Rows, const std::string &Row) {
    return std::count(Rows.begin(), Rows.end(), Row);
  };
  const auto boxes = [](int From, int Step, int N) {
    std::string edges;
    for (int i = 0; i < N; ++i)
      edges += " " + std::to_string(From + Step * i);
    return edges;
  };
  const std::string head = "-56 28:";
  for (const TEditionOf *e : {&Y08, &Y07}) {
    SCOPED_TRACE(e->Name);
    auto w = Organisation(*e);
    TOpenerStandIn opener;
    ASSERT_TRUE(w->DocumentPrint());
    const std::string rtf = FileBytes(Doc + "ENVD.rtf");
    const std::vector<std::string> rows = RtfRowPlaces(rtf);
    const int pages = 1 + 1 + w->Part2->Count() + 1 + w->Tax->Count();
    const auto has = [&rtf](const std::string &Part) {
      return rtf.find(Part) != std::string::npos;
    };
    EXPECT_TRUE(has("\\deff41"));
    EXPECT_TRUE(has("{\\f41\\fswiss\\fcharset204\\fprq2 Arial Cyr;}"));
    // The script variants of both faces beside it.
    EXPECT_TRUE(has("{\\f32\\froman\\fcharset238\\fprq2 Times New Roman CE;}"));
    EXPECT_TRUE(has("{\\f47\\fswiss\\fcharset186\\fprq2 Arial Baltic;}"));
    EXPECT_TRUE(has("EanGnivc;}"));
    EXPECT_TRUE(has("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb1134"));
    EXPECT_EQ(count(rows, head + " 264 1965 2249 7636 9621"), pages);
    EXPECT_EQ(count(rows, head + " 264 1965 3383" +
                              " 3666 3950 4233 4517 4800 5084 5367 5651 5934 6218 6501 6785 7636 "
                              "9621"),
              pages);
    EXPECT_EQ(count(rows, head + " 264 1965 3383 3666 3950 4233 4517 4800 5084 5367 5651 5934 "
                                 "6785 7068 7352 7636 9621"),
              pages);
    EXPECT_EQ(count(rows, head + " 256 9327 9611"), pages);
    // The head's four rows kept together: each unbroken, the first three kept with the next.
    const auto times = [&rtf](const std::string &Part) {
      int n = 0;
      for (size_t at = rtf.find(Part); at != std::string::npos; at = rtf.find(Part, at + 1))
        ++n;
      return n;
    };
    EXPECT_EQ(times("\\trkeep"), 4 * pages);
    // One marker square in the head (the 2006 form has two); the title's "Фамилия И.О." and
    // "Подпись" the tax officer's, beside the note under the representative's authority.
    EXPECT_EQ(fns::ShadedInRow(rtf, "!5201!6011!"), 1);
    EXPECT_EQ(fns::ShadedCells(rtf), 3 * pages);
    EXPECT_EQ(fns::CellsAhead(rtf, "Фамилия И.О."), 2);
    EXPECT_TRUE(fns::SameRow(
        rtf, "(наименование документа, подтверждающего полномочия представителя)", "Фамилия И.О."));
    EXPECT_EQ(fns::RowEdges(rtf, "Фамилия И.О.").front(), 4875);
    // The marker square filled black, the barcode and order cells merged down.
    EXPECT_TRUE(has("\\clcbpat1\\clvertalc \\clbrdrt\\brdrnone \\clbrdrl\\brdrnone "
                    "\\clbrdrb\\brdrnone \\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth292\\cellx264 "
                    "\r\n\\clvmgf "));
    EXPECT_TRUE(has("\\clvmgf \\clvertalc \\clbrdrt\\brdrnone \\clbrdrl\\brdrnone "
                    "\\clbrdrb\\brdrnone \\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth1985\\cellx9621"));
    EXPECT_TRUE(has("\\qc \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                    "\\rin0\\lin0\\keepn{\\f87\\fs72 !5201!6011!\\cell }"));
    EXPECT_TRUE(has("\\qr \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                    "\\rin0\\lin0{\\fs20 Стр.\\cell }"));
    EXPECT_TRUE(has("\\qc \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0"
                    "\\lin0{\r\n\\b\\fs22 Налоговая декларация\\par }"));
    // Section 1: the code line's 20 boxes, the OKATO's 11 and the sum's 15 after the gap.
    EXPECT_EQ(count(rows, head + " 2920 3771 3941" + boxes(4225, 284, 20)), 1);
    EXPECT_EQ(count(rows, head + " 2920 3771 3941" + boxes(4225, 284, 11)), 4);
    EXPECT_EQ(count(rows, head + " 2920 3771 3941" + boxes(4225, 284, 15)), 4);
    // Section 1's three signature rows laid from -57: "Подпись" 851, the signature 3402, "Дата"
    // 737, then the ten date cells; the signature cell lined below, the title's three open.
    EXPECT_EQ(count(rows, "-57 28: 794 4196 4933" + boxes(5217, 284, 10)), 3);
    EXPECT_EQ(fns::LinedCells(rtf, 4196), 3);
    EXPECT_EQ(fns::LinedCells(rtf, 2086), 0);
    // Section 2, per sheet: the activity's two boxes, the index's six, the OKATO's eleven, the
    // indicator table of 14 rows with the Section 3 and 3.1 tables in the same columns.
    const int sheets = w->Part2->Count(), taxes = w->Tax->Count();
    EXPECT_EQ(count(rows, head + " 8505 9072 9639"), sheets);
    EXPECT_EQ(count(rows, head + " 4820" + boxes(5104, 284, 6) + " 9639"), sheets);
    EXPECT_EQ(count(rows, head + " 5131" + boxes(5415, 284, 11)), sheets + taxes);
    EXPECT_EQ(count(rows, head + " 5503 6541 9639"), 14 * sheets + 7 + 5 * taxes);
    EXPECT_TRUE(has("\\ql \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                    "\\rin0\\lin0{\\fs16 Код по ОКАТО (код строки 030)\\cell }"));
    EXPECT_TRUE(has("\\qc \\li0\\ri0\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
                    "\\rin0\\lin0{\\b\\fs20 Москва\\cell }"));
    // The address: its heading framed, the rows under it plain but for their boxes.
    const struct {
      const char *Text, *Sides;
    } address[] = {
        {"Адрес места осуществления предпринимательской деятельности (код строки 020)", "tlbr"},
        {"Почтовый индекс", ""},
        {"Субъект Российской Федерации", ""},
        {"Район", ""},
        {"Москва\\cell", ""},
        {"Квартира", ""},
    };
    for (const auto &a : address)
      EXPECT_EQ(fns::CellSides(rtf, a.Text), a.Sides) << a.Text;
  }
}

} // namespace
