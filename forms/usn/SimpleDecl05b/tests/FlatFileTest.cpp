// The 2005 declaration's outputs: the flat file 3.00002 (the golden files of an organisation
// under object 1 and of an entrepreneur's year under object 2 with a loss carried forward; the
// lines' conditions) and the five printed pages.
#include "forms/usn/SimpleDecl05b/FlatFile.h"
#include "forms/fns/common/tests/ActivationOrder.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/common/SenderList05.h"
#include "forms/usn/SimpleDecl05b/Edition.h"
#include "forms/usn/SimpleDecl05b/FormD051.h"
#include "forms/usn/common/tests/OlderFlatCheck.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <cstring>
#include <gtest/gtest.h>

namespace simpledecl05b {
kit::THost &TestHost();
} // namespace simpledecl05b

namespace {

using namespace simpledecl05b;
using namespace usn;
using namespace fns;

class TFlat05Test : public TKitFixture {
protected:
  TFlat05Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN05/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs07a.dll");
    StampNowFix([] { return std::string("20051020103000"); });
  }
  ~TFlat05Test() override { StampNowFix({}); }

  std::unique_ptr<TFormD051> Window(const TDocValues &V, const char *Object) {
    Values = V;
    auto w = std::make_unique<TFormD051>(TestHost(), Use, Values);
    TLxBase record;
    record.FieldSet("Д_О", Object);
    w->ListsLoad(record);
    return w;
  }
  // The document values in once the sender is filled: the identifiers take its numbers.
  static void ValuesIn(TFormD051 &W) {
    W.OnValuesIn(W.Values);
    W.IdTick();
  }

  // An organisation's nine months of 2005 under incomes, its sender the chief accountant.
  std::unique_ptr<TFormD051> Organisation() {
    auto w = Window({"УСН 2005", "", "2005", "9", "1", "20051020", "12"}, "1");
    RowsSet(*w->ListF, {{f5Type, "1"},
                        {f5Office, "7707"},
                        {f5OfficeName, "ИФНС России № 7 по г. Москве"},
                        {f5OrgName, "ООО \"Ёлочка\""},
                        {f5INN, "7707083893"},
                        {f5KPP, "770701001"},
                        {f5OGRN, "1027700132195"},
                        {f5SenderSurname, "Сидорова"},
                        {f5SenderName, "Алёна"},
                        {f5SenderPatronymic, "Петровна"},
                        {f5SenderJob, "Главный бухгалтер"},
                        {f5SenderTel, "495-1234567"},
                        {f5SenderMail, "buh@elochka.ru"},
                        {f5HeadSurname, "Петров"},
                        {f5HeadName, "Пётр"},
                        {f5HeadPatronymic, "Ильич"},
                        {f5AccountantSurname, "Сидорова"},
                        {f5AccountantName, "Алёна"},
                        {f5AccountantPatronymic, "Петровна"},
                        {f5OfficeTo, "7707"}});
    ValuesIn(*w);
    RowsSet(*w->List1, {{u1Kbk, "18210501010011000110"}, {u1Okato, "45286560000"}});
    RowsSet(*w->List2, {{s2_010, "900000"}, {s2_110, "20000"}, {s2_160, "30000"}});
    return w;
  }

  // An entrepreneur's year 2005 under incomes less expenses, a loss of 2004 carried forward.
  std::unique_ptr<TFormD051> Entrepreneur() {
    auto w = Window({"УСН 2005", "", "2005", "0", "1", "20060116", "3"}, "2");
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
                        {f5OfficeTo, "5001"}});
    ValuesIn(*w);
    RowsSet(*w->List1, {{u1Kbk, "18210501020011000110"}, {u1Okato, "46204501000"}});
    w->List21->RowSet(s21_010, "40000");
    w->List21->RowSet(s21_080Year, "2004");
    w->List21->RowSet(s21_080, "40000");
    RowsSet(*w->List2, {{s2_010, "600000"}, {s2_020, "400000"}, {s2_160, "20000"}});
    return w;
  }

  std::unique_ptr<TTaxFlatFile> File(TFormD051 &W) {
    return FlatFileOf(&W, TestHost().Globals(), simpledecl05b::File,
                      [&W] { return W.FileValues(); });
  }

  TDocValues Values;
  TD060Use Use;
  const std::string Doc = Data + "USN05/U1/";
};

TEST_F(TFlat05Test, Golden) {
  auto org = Organisation();
  GoldenCheck(*File(*org), Doc, "SimpleDecl05b", "O7707083893_770701001_77077707_05_00000012.txt",
              "O7707083893_770701001_05_000012.txt");
  auto person = Entrepreneur();
  GoldenCheck(*File(*person), Doc, "SimpleDecl05b", "O500100732259_50015001_05_00000003.txt",
              "O500100732259_05_000003.txt");
}

// What each sender and object writes: Section 2's lines by object (values held for lines the
// object does not write stay out), 041 under column 104, the correction only for "3", the
// e-mail only when given, Section 2.1 in full, the count of indicators.
TEST_F(TFlat05Test, LineConditions) {
  auto org = Organisation();
  org->List0->RowSet(u0Kind, "3");
  org->List0->RowSet(u0Correction, "2");
  org->ListF->RowSet(f5SenderMail, "");
  std::string text = FlatText(File(*org)->Lines);
  for (const char *line : {"ПризВидДок:3\nНомерКорр:2\n", "ГодПериодОтч:2005\nДокПредст:210\n",
                           "ОбъектНО:1\nКолПокФОтч:46\n", "ДолжнОтпр:Главный бухгалтер\n",
                           "ОГРН:1027700132195\n###\nФИОРук:Петров,Пётр,Ильич\n",
                           "П000020001003:900000\nП000020004003:900000\n",
                           "П000020018003:", "П000210017003:\n###\n@@@\n===\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  for (const char *absent : {"EmailОтпр:", "П000020002003:", "П000020019003:", "004:", "ФИО:"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;

  auto person = Entrepreneur();
  const auto file = File(*person);
  text = FlatText(file->Lines);
  for (const char *line :
       {"ФИООтпрФЛ:Ёлкин,Семён,Петрович\nТелОтпр:495-5211234\n@@@\n",
        "###\nФИО:Ёлкин,Семён,Петрович\nИННФЛ:500100732259\nОГРНИП:", "П000020004104:",
        "П000020019004:", "КолПокФОтч:49\n", "П000210008001:2004\nП000210008003:40000\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  for (const char *absent : {"НомерКорр:", "НаимОтпрЮЛ:", "КППЮЛ:", "П000020011004:",
                             "П000020014004:", "003:\nП000020001004"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  size_t indicators = 0;
  for (const std::string &line : file->Lines)
    indicators += line.rfind("П000", 0) == 0;
  EXPECT_EQ(indicators, 49u);
}

// "&Сохранить" of the file window the editor's "Ф&айл" opens: both names told, each in a box
// that breaks the name into lines of at most 40 characters after a "/" or "_" where the piece
// has one (the 2005 build's boxes); a full name that cannot be written told the same way.
TEST_F(TFlat05Test, SaveBoxesBreakTheNameAt40) {
  auto w = Organisation();
  const TSaveBoxes seen = SaveBoxesOf(*w->BitBtnFile, Doc);
  ASSERT_EQ(seen.Boxes.size(), 3u);
  // Each piece checked, then the pieces joined again.
  const auto joined = [](const std::string &Name) {
    std::string whole;
    size_t from = 0;
    for (size_t at; (at = Name.find('\r', from)) != std::string::npos; from = at + 1) {
      const std::string piece = Name.substr(from, at - from);
      EXPECT_LE(piece.size(), 40u) << piece;
      const bool breakable = piece.find_first_of("/_") != std::string::npos;
      EXPECT_TRUE(!breakable || piece.back() == '/' || piece.back() == '_') << piece;
      whole += piece;
    }
    EXPECT_LE(Name.size() - from, 40u) << Name;
    EXPECT_GT(from, 0u) << "not broken: " << Name;
    return whole + Name.substr(from);
  };
  for (int k : {0, 1}) {
    const TBoxFacts &box = seen.Boxes[k];
    EXPECT_EQ(box.Caption + "|" + box.Buttons.at(0), "Сообщение|OK");
    const std::string text = box.Text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), std::strlen(SavedEnd))), SavedEnd);
    EXPECT_EQ(joined(BoxName(text, SavedHead, SavedEnd)), Doc + (k ? seen.Short : seen.Full));
  }
  const TBoxFacts &failed = seen.Boxes[2];
  EXPECT_EQ(failed.Caption + "|" + failed.Buttons.at(0), "Внимание!|Закрыть");
  EXPECT_EQ(joined(BoxName(failed.Text, FailedHead, FailedEnd)), Doc + seen.Full);
}

// The print as LibreOffice reads it: five pages with their barcode lines and numbers, the INN
// in 12 boxes, Section 2's columns by object ("Х" where a line does not exist, "---" in the
// other object's column), the rates as constants, the form's own captions, Section 2.1's years.
TEST_F(TFlat05Test, Printed) {
  auto w = Entrepreneur();
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  EXPECT_TRUE(opener.WasOpened(rtf));
  const std::string text = TOffice::Text(rtf);
  EXPECT_EQ(PageBarcodes(text), (std::vector<std::string>{"7018", "7032", "7049", "7056", "7063"}));
  // Two squares open every head, the barcode in the wide cell after them; two close every page.
  const std::string raw = FileBytes(rtf);
  EXPECT_EQ(CellsAhead(raw, "!5201!7056!"), 3);
  EXPECT_EQ(ShadedCells(raw), 5 * 4);
  EXPECT_EQ(CellsAfter(raw, "Зарегистрирована за №"), 11);
  // From the row's left at -28: Section 2 in columns of 3955, 935, 2431 and 2431 twips,
  // Section 2.1 of 5531, 1038 and 3183, the foot's 284, 9072 and 284.
  EXPECT_EQ(RowEdges(raw, "Сумма полученных доходов"), (std::vector<int>{3927, 4862, 7293, 9724}));
  EXPECT_EQ(RowEdges(raw, "Объекты налогообложения"), (std::vector<int>{3927, 4862, 9724}));
  EXPECT_EQ(RowEdges(raw, "Остаток убытка на начало налогового периода"),
            (std::vector<int>{5503, 6541, 9724}));
  const auto count = [&raw](const std::string &Piece) {
    int n = 0;
    for (size_t at = raw.find(Piece); at != std::string::npos; at = raw.find(Piece, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("\\cellx256 ") + count("\\cellx9328 ") + count("\\cellx9612 "), 3 * 5);
  // The form's text in a right cell of 2836 twips.
  EXPECT_EQ(RowEdges(raw, "Форма по КНД 1152017"), (std::vector<int>{6785, 9621}));
  // The title's signature space open, no line under it.
  EXPECT_EQ(LinedCells(raw, 2086), 0);
  // The object's labels each beside its box.
  EXPECT_EQ(RowEdges(raw, "Доходы, уменьшенные на величину расходов"),
            (std::vector<int>{3402, 3686, 5386, 5670, 9611}));
  const std::vector<std::string> lines = OfficeLines(text);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005"}));
  EXPECT_EQ(TOffice::Sheets(rtf), 5);
  // The 2005 form's notes are of 7 pt; its texts, values and heads in Arial, the default font.
  const std::string flat = TOffice::Flat(rtf);
  for (const char *note : {"Налоговый (отчетный) период заполняется при сдаче отчета:",
                           "(наименование налогового органа)", "(нужное отметить знаком V)",
                           "Фамилия, Имя, Отчество (полностью)", "Фамилия И.О."})
    EXPECT_TRUE(OfficeRunStyled(flat, note, "fo:font-size=\"7pt\"")) << note;
  for (const char *text : {"Налоговая декларация", "Ёлкин Семён Петрович", "ИНН", "Раздел 00021",
                           "Сумма полученных доходов", "(в рублях)"})
    EXPECT_TRUE(OfficeRunStyled(flat, text, "style:font-name=\"Arial\"")) << text;
  EXPECT_TRUE(
      LinesHold(lines, {"ИНН", "5", "0", "0", "1", "0", "0", "7", "3", "2", "2", "5", "9"}));
  EXPECT_TRUE(LinesHold(lines, {"Данная декларация составлена на", "0", "0", "5", "страницах",
                                "С приложением подтверждающих документов или их копий на"}));
  EXPECT_TRUE(LinesHold(lines, {"Ёлкин Семён Петрович"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Дата представления декларации"), lines.end());
  // The 2005 title page gives the object of taxation after the registration numbers.
  const auto firstHolding = [&](const std::string &Piece) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(Piece) != std::string::npos)
        return i;
    return lines.size();
  };
  EXPECT_LT(firstHolding("(ОГРНИП)"), firstHolding("Объект налогообложения"));
  EXPECT_LT(firstHolding("Объект налогообложения"), lines.size());
  for (const std::vector<std::string> &run :
       {std::vector<std::string>{"010", "---", "600000"},
        {"020", "Х", "400000"},
        {"070", "6", "15"},
        {"090", "Х", "1"},
        {"110", "---", "Х"},
        {"190", "Х", "---"},
        {"на 2004 год", "080", "40000"},
        {"на  год", "090", "---"},
        {"- доходов (код стр.010 - код стр.020 - код стр.030)", "040", "---", "200000"},
        {"Перенесено убытков ранее (всего)", "(сумма значений кодов строк 080 - 170)", "070",
         "40000"}})
    EXPECT_TRUE(LinesHold(lines, run)) << run[0] << " " << run[1];
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2005 Section 1: the signer blocks straight after the confirmation and after each other,
// each caption with its two empty lines; the head of four rows, an empty one between INN and
// KPP; the title's "Фамилия И.О." and "Подпись" in the tax office's last row.
TEST_F(TFlat05Test, PrintedHeadAndSignerLines) {
  auto w = Entrepreneur();
  TOpenerStandIn opener;
  ASSERT_TRUE(w->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  const std::string raw = FileBytes(rtf);
  // The title page ends with three empty paragraphs before its foot.
  EXPECT_EQ(EmptyParsBefore(raw, "\\cellx9328 "), 3);
  EXPECT_EQ(EmptyParsBetween(raw, "данной странице, подтверждаю:", "Руководитель организации"), 0);
  EXPECT_EQ(EmptyParsBetween(raw, "Руководитель организации\\par", "Главный бухгалтер"), 2);
  EXPECT_EQ(EmptyParsBetween(raw, "Главный бухгалтер\\par", "Индивидуальный предприниматель"), 2);
  const std::vector<std::string> rows = RtfRowPlaces(raw);
  EXPECT_EQ(rows.at(2), "-56 28: 264 1965 7636 9621");
  EXPECT_EQ(rows.at(3).substr(0, 21), "-56 28: 264 1965 3383");
  EXPECT_EQ(RowEdges(raw, "Фамилия И.О."), (std::vector<int>{4875, 7503, 9625}));
  // The note of the full name stands under the head's name alone, not under the accountant's.
  int notes = 0;
  const std::string note = "Фамилия, Имя, Отчество (полностью)";
  for (size_t at = raw.find(note); at != std::string::npos; at = raw.find(note, at + 1))
    ++notes;
  EXPECT_EQ(notes, 1);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_TRUE(LinesHold(lines, {"Зарегистрирована за №", "Фамилия И.О.", "Подпись"}));
}

} // namespace

namespace {

// The first activation runs the selection reactions of Section 1, Section 2, Section 2.1, the
// sender and the description, in this order; the sender tab's list ends it.
TEST_F(TFlat05Test, ActivationOrder) {
  auto w = Window({"УСН 2005", "", "2005", "9", "1", "20051020", "12"}, "1");
  Use.FileNameSet(Doc + "Main.LXB");
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  EXPECT_EQ(ActivationOrder(*w, {{w->ListF.get(), 'F'},
                                 {w->List0.get(), '0'},
                                 {w->List1.get(), '1'},
                                 {w->List2.get(), '2'},
                                 {w->List21.get(), 'L'}}),
            "12LF0F");
}

} // namespace
