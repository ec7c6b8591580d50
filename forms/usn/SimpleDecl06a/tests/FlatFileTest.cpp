// The 2006 declaration's flat file 3.00003: an entrepreneur's golden file; the lines of an
// organisation; Section 2 by object.
#include "forms/usn/SimpleDecl06a/FlatFile.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/common/SenderList06.h"
#include "forms/usn/SimpleDecl06a/Edition.h"
#include "forms/usn/common/tests/OlderFlatCheck.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace simpledecl06a {
kit::THost &TestHost();
} // namespace simpledecl06a

namespace {

using namespace simpledecl06a;
using namespace usn;
using namespace fns;

class TFlat06Test : public TKitFixture {
protected:
  TFlat06Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN06/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs07a.dll");
    StampNowFix([] { return std::string("20060720093000"); });
  }
  ~TFlat06Test() override { StampNowFix({}); }

  // An entrepreneur's half-year of 2006 under incomes, his own sender.
  std::unique_ptr<TFormD060Of2007> Entrepreneur(const char *Object) {
    Values = {"УСН 2006", "", "2006", "6", "1", "20060720", "5"};
    auto w = std::make_unique<TFormD060Of2007>(TestHost(), Use, Values, Declaration);
    TLxBase record;
    record.FieldSet("Д_О", Object);
    w->ListsLoad(record);
    RowsSet(*w->ListF, {{f5Type, "2"},
                        {f5Office, "5001"},
                        {f5OfficeName, "ИФНС России по г. Балашихе Московской области"},
                        {f5Surname, "Ёлкин"},
                        {f5Name, "Семён"},
                        {f5Patronymic, "Петрович"},
                        {f5INN, "500100732259"},
                        {f5OGRNIP, "304500100000017"},
                        {f5SenderSurname, "Ёлкин"},
                        {f5SenderName, "Семён"},
                        {f5SenderPatronymic, "Петрович"},
                        {f5SenderTel, "495-5211234"},
                        {f6OfficeTo, "5001"}});
    w->OnValuesIn(Values);
    w->IdTick();
    RowsSet(*w->List1, {{u1Kbk, "18210501010011000110"}, {u1Okato, "46204501000"}});
    RowsSet(*w->List2, {{u2_010, "300000"}, {u2_110, "6000"}});
    return w;
  }
  std::unique_ptr<TTaxFlatFile> File(TFormD060Of2007 &W) {
    return FlatFileOf(&W, TestHost().Globals(), simpledecl06a::File,
                      [&W] { return W.FileValues(); });
  }

  TDocValues Values;
  TD060Use Use;
  const std::string Doc = Data + "USN06/U1/";
};

TEST_F(TFlat06Test, Golden) {
  auto w = Entrepreneur("1");
  GoldenCheck(*File(*w), Doc, "SimpleDecl06a", "O500100732259_50015001_06_00000005.txt",
              "O500100732259_06_000005.txt");
}

// An organisation's lines as typed (lower case kept, the sender's post and name always, the
// head and chief accountant, the telephone), a corrective one's number, and Section 2 by object.
TEST_F(TFlat06Test, LineConditions) {
  struct TCase {
    const char *Name, *Object;
    bool Organisation;
    std::vector<const char *> Present, Absent;
  } cases[] = {
      {"entrepreneur, incomes",
       "1",
       false,
       {"ТелНП:495-5211234\n###\nПризФОтч:1\n", "П000020001003:300000\nП000020006003:",
        "П000020014003:\n###\n@@@\n===\n", "ОКЕИ:383\nОбъектНО:1\nКолПокФОтч:14\n"},
       {"КППЮЛ:", "ФИОРук:", "ФИОБух:", "EmailОтпр:", "НомерКорр:", "004:", "П000020002003:"}},
      {"organisation, corrective, incomes less expenses",
       "2",
       true,
       {"НаимОтпрЮЛ:ооо ромашка\nТелОтпр:\nДолжнОтпр:\nФИООтпр:,,\n@@@\n",
        "ОГРН:1027700132195\nТелНП:\n###\nФИОРук:,,\nФИОБух:,,\n###\n",
        "ПризВидДок:3\nНомерКорр:\nПризПериодОтч:6\n",
        "П000020004104:", "П000020015004:", "КолПокФОтч:21\n"},
       {"ФИООтпрФЛ:", "ОГРНИП:", "003:", "П000020011004:"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = Entrepreneur(c.Object);
    if (c.Organisation) {
      RowsSet(*w->ListF, {{f5Type, "1"},
                          {f5OrgName, "ооо ромашка"},
                          {f5INN, "7707083893"},
                          {f5KPP, "770701001"},
                          {f5OGRN, "1027700132195"},
                          {f5SenderSurname, ""},
                          {f5SenderName, ""},
                          {f5SenderPatronymic, ""},
                          {f5SenderTel, ""}});
      w->List0->RowSet(u0Kind, "3");
    }
    const std::string text = FlatText(File(*w)->Lines);
    for (const char *line : c.Present)
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char *line : c.Absent)
      EXPECT_EQ(text.find(line), std::string::npos) << line;
  }
}

// "&Сохранить" of the file window the editor's "Ф&айл" opens: each of the two boxes, and the
// error box of a full name that cannot be written, names the file whole in one line (the 2006
// build's boxes do not break it).
TEST_F(TFlat06Test, SaveBoxesNameTheFileWhole) {
  auto w = Entrepreneur("2");
  SaveBoxesNameWholeCheck(*w->BitBtnFile, Doc);
}

// The print as LibreOffice reads it: three pages with their barcode lines and numbers, the INN
// in 12 boxes, Section 2's columns by object ("Х" where a line does not exist, "---" in the
// other object's column), the rates as constants.
TEST_F(TFlat06Test, Printed) {
  auto w = Entrepreneur("1");
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  EXPECT_TRUE(opener.WasOpened(rtf));
  const std::string text = TOffice::Text(rtf);
  EXPECT_EQ(PageBarcodes(text), (std::vector<std::string>{"7011", "7025", "7032"}));
  // The 2006 form's legends are of 5 pt; its texts in Arial, the default font.
  const std::string flat = TOffice::Flat(rtf);
  for (const char *note : {"(наименование налогового органа)", "(нужное отметить знаком V)"})
    EXPECT_TRUE(OfficeRunStyled(flat, note, "fo:font-size=\"5pt\"")) << note;
  for (const char *text : {"Налоговая декларация", "ИНН", "Раздел 00002"})
    EXPECT_TRUE(OfficeRunStyled(flat, text, "style:font-name=\"Arial\"")) << text;
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), (std::vector<std::string>{"001", "002", "003"}));
  // Each page on its own sheet, also without the barcode font (the head keeps its height).
  EXPECT_EQ(TOffice::Sheets(rtf), 3);
  EXPECT_TRUE(
      LinesHold(lines, {"ИНН", "5", "0", "0", "1", "0", "0", "7", "3", "2", "2", "5", "9"}));
  EXPECT_TRUE(LinesHold(lines, {"Данная декларация составлена на", "0", "0", "3", "страницах",
                                "С приложением подтверждающих документов или их копий на"}));
  // The chief accountant's caption on two lines.
  EXPECT_TRUE(LinesHold(lines, {"Главный", "бухгалтер"}));
  // The head's and chief accountant's names empty, the entrepreneur's OGRNIP in its boxes.
  EXPECT_TRUE(LinesHold(
      lines, {"3", "0", "4", "5", "0", "0", "1", "0", "0", "0", "0", "0", "0", "1", "7"}));
  for (const std::vector<std::string> &run : {std::vector<std::string>{"010", "300000", "---"},
                                              {"020", "Х", "---"},
                                              {"070", "6", "15"},
                                              {"110", "6000", "Х"},
                                              {"150", "Х", "---"}})
    EXPECT_TRUE(LinesHold(lines, run)) << run[0] << " " << run[1];
  // White the one colour: the shaded corner cells of heads and foots print white, not black.
  const std::string raw = FileBytes(rtf);
  EXPECT_NE(raw.find("{\\colortbl;\\red255\\green255\\blue255;}"), std::string::npos);
  EXPECT_EQ(raw.find("\\red0\\green0\\blue0"), std::string::npos);
  EXPECT_EQ(ShadedCells(raw), 3 * 4);
  EXPECT_EQ(CellsAhead(raw, "!5201!7025!"), 1);
  // The form's text from 6778 to 9611; Section 2's columns to 3927, 4862, 7293 and 9724.
  EXPECT_EQ(RowEdges(raw, "Форма по КНД 1152017"), (std::vector<int>{6778, 9611}));
  EXPECT_EQ(RowEdges(raw, "Сумма полученных доходов"), (std::vector<int>{3927, 4862, 7293, 9724}));
  // The object's labels each centred under its box.
  EXPECT_EQ(RowEdges(raw, "Объект налогообложения"),
            (std::vector<int>{3402, 3686, 6237, 6521, 9611}));
  EXPECT_EQ(RowEdges(raw, "Доходы, уменьшенные на величину расходов"),
            (std::vector<int>{2844, 4244, 4779, 7979, 9611}));
  // The tax office's part: the date of submission and the number in eleven boxes, no seal.
  EXPECT_EQ(CellsAfter(raw, "Зарегистрирована за №"), 11);
  EXPECT_NE(raw.find("\\fs10 \\par }"), std::string::npos);
  EXPECT_NE(raw.find("\\b\\fs18 по единому налогу"), std::string::npos);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Дата представления декларации"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "М.П."), lines.end());
  // The 2006 form captions the entrepreneur's signature without "Для".
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Индивидуальный предприниматель"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Для индивидуального предпринимателя"),
            lines.end());
  EXPECT_EQ(raw.find("\\clcbpat2"), std::string::npos);
  EXPECT_NE(raw.find("\\deff1"), std::string::npos);
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2006 head of three rows, no empty one between INN and KPP, the barcode down all three, the
// form's text right under them; Section 1 an empty line after the confirmation and after each
// signer block; the title's "Фамилия И.О." and "Подпись" last in the taxpayer's column, each
// under a line.
TEST_F(TFlat06Test, PrintedHeadAndSignerLines) {
  auto w = Entrepreneur("1");
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  const std::string raw = FileBytes(rtf);
  // The title page ends with three empty paragraphs before its foot.
  EXPECT_EQ(EmptyParsBefore(raw, "\\cellx9328 "), 3);
  const std::vector<std::string> rows = RtfRowPlaces(raw);
  EXPECT_EQ(rows.at(2).substr(0, 21), "-56 28: 264 1965 3383");
  EXPECT_EQ(rows.at(3), "-56 28: 6778 9611");
  // The form's text straight under the KPP row, a spacer after the section's row only.
  EXPECT_EQ(EmptyParsBetween(raw, "Стр.", "Форма по КНД 1152017"), 0);
  EXPECT_EQ(EmptyParsBetween(raw, "Форма по КНД 1152017", "Налоговая декларация"), 1);
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(rtf), "!5201!7011!", true), "3");
  // The head's labels are 7 pt on each of the three pages, as every label of the form.
  for (const char *label : {"ИНН", "КПП", "Стр."})
    EXPECT_EQ(fns::CellsOfSize(raw, label, 14), 3) << label;
  // Section 1's table head right under its title.
  EXPECT_EQ(EmptyParsBetween(raw, "по данным налогоплательщика", "Показатели"), 0);
  EXPECT_EQ(EmptyParsBetween(raw, "данной странице, подтверждаю:", "Руководитель организации"), 1);
  EXPECT_EQ(EmptyParsBetween(raw, "Руководитель организации\\par", "Главный бухгалтер"), 3);
  EXPECT_EQ(EmptyParsBetween(raw, "Главный бухгалтер\\par", "Индивидуальный предприниматель\\par"),
            3);
  EXPECT_EQ(CellsAhead(raw, "Фамилия И.О."), 0);
  EXPECT_EQ(RowEdges(raw, "Фамилия И.О.").front(), 2552);
  EXPECT_EQ(CellSides(raw, "Фамилия И.О."), "t");
  // The title's signature space open, no line under it.
  EXPECT_EQ(LinedCells(raw, 2086), 0);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_TRUE(
      LinesHold(lines, {"листах", "Фамилия И.О.", "Подпись", "Дата представления декларации"}));
}

} // namespace
