// The 2007 declaration's flat file 3.00004: an organisation's corrective declaration under
// incomes less expenses as its golden file (upper-cased, the sender organisation under
// "НаимОтпрЮл:"); the lines' conditions by sender and object.
#include "forms/usn/SimpleDecl07a/FlatFile.h"
#include "forms/fns/common/tests/ActivationOrder.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/common/SenderList0708.h"
#include "forms/usn/SimpleDecl07a/Edition.h"
#include "forms/usn/common/tests/OlderFlatCheck.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace simpledecl07a {
kit::THost &TestHost();
} // namespace simpledecl07a

namespace {

using namespace simpledecl07a;
using namespace usn;
using namespace fns;

class TFlat07Test : public TKitFixture {
protected:
  TFlat07Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN07/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs07a.dll");
    StampNowFix([] { return std::string("20071022110000"); });
  }
  ~TFlat07Test() override { StampNowFix({}); }

  // An organisation's nine months of 2007, corrected once, typed in lower case; no e-mail, no
  // representative.
  std::unique_ptr<TFormD060Of2007> Organisation(const char *Object) {
    Values = {"УСН 2007", "", "2007", "9", "3: 1", "20071022", "8"};
    auto w = std::make_unique<TFormD060Of2007>(TestHost(), Use, Values, Declaration);
    TLxBase record;
    record.FieldSet("Д_О", Object);
    w->ListsLoad(record);
    RowsSet(*w->ListF, {{f7Type, "1"},
                        {f7Office, "7707"},
                        {f7OfficeName, "ИФНС России № 7 по г. Москве"},
                        {f7OrgName, "ооо \"ёлочка\""},
                        {f7INN, "7707083893"},
                        {f7KPP, "770701001"},
                        {f7OKVED, "52.11"},
                        {f7SenderSurname, "сидорова"},
                        {f7SenderName, "алёна"},
                        {f7SenderPatronymic, "петровна"},
                        {f7SenderJob, "главный бухгалтер"},
                        {f7SenderTel, "495-1234567"},
                        {f7HeadSurname, "петров"},
                        {f7HeadName, "пётр"},
                        {f7HeadPatronymic, "ильич"},
                        {f7Tel, "495-7654321"},
                        {f7OfficeTo, "7707"}});
    w->OnValuesIn(Values);
    w->IdTick();
    RowsSet(*w->List1, {{u1Kbk, "18210501022011000110"}, {u1Okato, "45286560000"}});
    RowsSet(*w->List2, {{u2_010, "1500000"}, {u2_020, "1100000"}});
    return w;
  }
  std::unique_ptr<TTaxFlatFile> File(TFormD060Of2007 &W) {
    return FlatFileOf(&W, TestHost().Globals(), simpledecl07a::File,
                      [&W] { return W.FileValues(); });
  }

  TDocValues Values;
  TD060Use Use;
  const std::string Doc = Data + "USN07/U1/";
};

TEST_F(TFlat07Test, Golden) {
  auto w = Organisation("2");
  GoldenCheck(*File(*w), Doc, "SimpleDecl07a", "O7707083893_770701001_77077707_07_00000008.txt",
              "O7707083893_770701001_07_000008.txt");
}

// By sender and object: a legal entity without sender's post and name writes neither line; a
// person always gets "ФИООтпрФЛ:"; a representative's document only with the representative;
// object 1's eight lines in column 003; an empty end date of the format ends with the comma.
TEST_F(TFlat07Test, LineConditions) {
  struct TCase {
    const char *Name, *Object;
    std::vector<std::pair<int, const char *>> Sender;
    std::vector<const char *> Present, Absent;
  } cases[] = {
      {"organisation without sender's parts, incomes",
       "1",
       {{f7SenderJob, ""}, {f7SenderSurname, ""}, {f7SenderName, ""}, {f7SenderPatronymic, ""}},
       {"ТелОтпр:495-1234567\n@@@\n", "УпПред:,,\n###\n", "ПериодВерОтч:19.12.2006,\n",
        "ОбъектНО:1\nКолПокФОтч:14\n",
        "П000020001003:1500000\nП000020006003:", "П000020014003:\n###\n"},
       {"ДолжнОтпр:", "ФИООтпр:", "ДокУпПред:", "EmailОтпр:", "004:", "П000020002003:",
        "П000020015003:"}},
      {"person with a representative, incomes less expenses",
       "2",
       {{f7Type, "2"},
        {f7Surname, "ёлкин"},
        {f7INN, "500100732259"},
        {f7SenderSurname, ""},
        {f7AgentSurname, " иванов "},
        {f7AgentDoc, "доверенность № 5"},
        {f7SenderMail, "e@mail.ru"}},
       {"ФИООтпрФЛ:,АЛЁНА,ПЕТРОВНА\nТелОтпр:495-1234567\nEmailОтпр:E@MAIL.RU\n@@@\n",
        "ФИО:ЁЛКИН,,\nИННФЛ:500100732259\nОКВЭД:52.11\nТелНП:495-7654321\n",
        "УпПред:ИВАНОВ,,\nДокУпПред:ДОВЕРЕННОСТЬ № 5\n###\n",
        "П000020004104:", "П000020015004:", "КолПокФОтч:21\n"},
       {"НаимОтпрЮл:", "КППЮЛ:", "ФИОРук:", "П000020011004:", "003:"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = Organisation(c.Object);
    for (const auto &[row, value] : c.Sender)
      w->ListF->RowSet(row, value);
    const std::string text = FlatText(File(*w)->Lines);
    for (const char *line : c.Present)
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char *line : c.Absent)
      EXPECT_EQ(text.find(line), std::string::npos) << line;
  }
}

// "Штрих-код" waits for the file with the saves: a click before the build would write an empty
// file and hand it to the barcode program.
TEST_F(TFlat07Test, BarcodeWaitsForTheFile) {
  auto w = Organisation("2");
  auto file = File(*w);
  EXPECT_FALSE(file->BitBtnFNTaxDoc->isHidden());
  EXPECT_FALSE(file->BitBtnFNTaxDoc->isEnabled());
  TScriptedUser::Get().Then([&file](QDialog *) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 5000));
    EXPECT_TRUE(file->BitBtnFNTaxDoc->isEnabled());
    EXPECT_TRUE(file->BitBtnSave->isEnabled());
    ClickButton(file.get(), "BitBtnCancel");
  });
  file->ModalShow();
}

// "&Сохранить" of the file window the editor's "Ф&айл" opens: each of the two boxes, and the
// error box of a full name that cannot be written, names the file whole in one line (the 2007
// build's boxes do not break it).
TEST_F(TFlat07Test, SaveBoxesNameTheFileWhole) {
  auto w = Organisation("2");
  SaveBoxesNameWholeCheck(*w->BitBtnFile, Doc);
}

// The print as LibreOffice reads it: three pages with their barcode lines and numbers, the INN
// in 12 boxes, Section 2's columns by object ("Х" where a line does not exist, "---" in the
// other object's column), the rates as constants.
TEST_F(TFlat07Test, Printed) {
  auto w = Organisation("2");
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  EXPECT_TRUE(opener.WasOpened(rtf));
  const std::string text = TOffice::Text(rtf);
  EXPECT_EQ(PageBarcodes(text), (std::vector<std::string>{"7018", "7025", "7032"}));
  // The barcode between the head's two black squares; two more close every page.
  const std::string raw = FileBytes(rtf);
  EXPECT_EQ(CellsAhead(raw, "!5201!7032!"), 1);
  // The form's text in a right cell of 2836 twips.
  EXPECT_EQ(RowEdges(raw, "Форма по КНД 1152017"), (std::vector<int>{6785, 9621}));
  EXPECT_EQ(ShadedCells(raw), 3 * 4);
  EXPECT_NE(raw.find("{\\colortbl;\\red0\\green0\\blue0;"), std::string::npos);
  // The tax office's part: the date of submission, the number in twelve boxes, the seal's
  // places.
  EXPECT_EQ(CellsAfter(raw, "Зарегистрирована за №"), 12);
  // Under its caption beside the representative's name and its note, the date of submission in
  // ten boxes of 227 twips, as the other years' forms have it.
  EXPECT_EQ(
      RowEdgesAfter(raw, "Дата представления декларации", 2),
      (std::vector<int>{4875, 7143, 7370, 7597, 7824, 8051, 8278, 8505, 8732, 8959, 9186, 9413}));
  // The object's two boxes, "Доходы" and its sister label each centred under its box.
  EXPECT_EQ(RowEdges(raw, "Объект налогообложения"),
            (std::vector<int>{3402, 3686, 6237, 6521, 9611}));
  EXPECT_EQ(RowEdges(raw, "Доходы, уменьшенные на величину расходов"),
            (std::vector<int>{2844, 4244, 4779, 7979, 9611}));
  // The title's second line is not bold; its spacers are 7-pt paragraphs.
  EXPECT_NE(raw.find("\\fs18 по налогу, уплачиваемому"), std::string::npos);
  EXPECT_EQ(raw.find("\\b\\fs18 по налогу, уплачиваемому"), std::string::npos);
  EXPECT_NE(raw.find("\\fs14 \\par }"), std::string::npos);
  EXPECT_EQ(raw.find("\\fs10 \\par }"), std::string::npos);
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), (std::vector<std::string>{"001", "002", "003"}));
  // Each page on its own sheet, also without the barcode font (the head keeps its height).
  EXPECT_EQ(TOffice::Sheets(rtf), 3);
  EXPECT_TRUE(
      LinesHold(lines, {"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"}));
  EXPECT_TRUE(LinesHold(lines, {"Данная декларация составлена на", "0", "0", "3", "страницах",
                                "С приложением подтверждающих", "документов или их копий на"}));
  EXPECT_TRUE(LinesHold(lines, {"КПП", "7", "7", "0", "7", "0", "1", "0", "0", "1", "Стр."}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "М.П."), 2);
  EXPECT_TRUE(LinesHold(lines, {"Представитель налогоплательщика"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Дата представления декларации"), lines.end());
  // No representative: ten "-" in his date boxes of Section 1.
  EXPECT_TRUE(LinesHold(lines, {"Представитель налогоплательщика", "Подпись", "Дата", "-", "-", "-",
                                "-", "-", "-", "-", "-", "-", "-"}));
  for (const std::vector<std::string> &run : {std::vector<std::string>{"010", "---", "1500000"},
                                              {"020", "Х", "1100000"},
                                              {"070", "6", "15"},
                                              {"090", "Х", "1"},
                                              {"110", "---", "Х"},
                                              {"150", "Х", "---"}})
    EXPECT_TRUE(LinesHold(lines, run)) << run[0] << " " << run[1];
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2007 title's "Фамилия И.О." and "Подпись" the tax officer's, in the row of the note under
// the representative's authority; Section 1 an empty line after the confirmation and after each
// signer block; the head of four rows, the barcode down all four.
TEST_F(TFlat07Test, PrintedHeadAndSignerLines) {
  auto w = Organisation("2");
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  const std::string raw = FileBytes(rtf);
  // The title page ends with three empty paragraphs before its foot.
  EXPECT_EQ(EmptyParsBefore(raw, "\\cellx9328 "), 3);
  const char *const authority =
      "(наименование документа, подтверждающего полномочия представителя)";
  EXPECT_EQ(RowEdges(raw, "Фамилия И.О."), (std::vector<int>{4875, 7503, 9625}));
  // The title's signature space open, no line under it.
  EXPECT_EQ(LinedCells(raw, 2086), 0);
  EXPECT_EQ(CellsAhead(raw, "Фамилия И.О."), 1);
  EXPECT_TRUE(SameRow(raw, authority, "Фамилия И.О."));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_TRUE(LinesHold(lines, {authority, "Фамилия И.О.", "Подпись"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Фамилия И.О."), 1);
  EXPECT_EQ(EmptyParsBetween(raw, "по данным налогоплательщика", "Показатели"), 1);
  EXPECT_EQ(EmptyParsBetween(raw, "данной странице, подтверждаю:", "Руководитель организации"), 1);
  EXPECT_EQ(
      EmptyParsBetween(raw, "Руководитель организации\\par", "Индивидуальный предприниматель"), 3);
  EXPECT_EQ(EmptyParsBetween(raw, "Индивидуальный предприниматель\\par",
                             "Представитель налогоплательщика\\par"),
            3);
  EXPECT_EQ(RtfRowPlaces(raw).at(2), "-56 28: 264 1965 7636 9621");
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(rtf), "!5201!7018!", true), "4");
}

} // namespace

namespace {

// The first activation runs the selection reactions of Section 1, Section 2, the sender and the
// description, in this order; the sender tab's list ends it.
TEST_F(TFlat07Test, ActivationOrder) {
  auto w = Organisation("1");
  Use.FileNameSet(Doc + "Main.LXB");
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  EXPECT_EQ(ActivationOrder(*w, {{w->ListF.get(), 'F'},
                                 {w->List0.get(), '0'},
                                 {w->List1.get(), '1'},
                                 {w->List2.get(), '2'}}),
            "12F0F");
}

} // namespace
