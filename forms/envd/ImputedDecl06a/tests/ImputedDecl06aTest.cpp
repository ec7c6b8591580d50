// The 2006 form over the family's units: its Section 2 sheet against the 2007 one, its flat file
// 3.00004's lines and golden file, and its editor's 2006 row over the host.
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/envd/ImputedDecl06a/Edition.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/common/D060Sheets.h"
#include "forms/envd/common/tests/Decl0708Fixture.h"
#include "forms/fns/common/SenderList06.h"
#include "forms/fns/common/TaxFlatFile.h"
#include "forms/fns/common/tests/DeclPrintCheck.h"
#include "forms/fns/common/tests/FileIdNotesCheck.h"
#include "forms/fns/common/tests/OlderListsWait.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace imputeddecl06a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl06a

namespace {

using namespace envd;

// Activities, base yields and indicators; the monthly bases and the tax to even; the quarter's
// months from any month row; OKATO to 11.
TEST(ImputedDecl06aSheet, Reactions) {
  TFormD060Sheet window(nullptr, "");
  TEFColLi_D060_2Of2008 s(window.PanelMain, window, imputeddecl06a::Sheet2);
  TLxBase record;
  record.FieldSet("П2_0_10", "1");
  record.FieldSet("П2_0_40", "999");
  s.RowsLoad(record, 0);
  EXPECT_EQ(s.Value(s8Activity) + " " + s.Value(s8Base), "01 7500");
  std::string comment;
  s.RowCommentGet(s8Value2, comment);
  EXPECT_EQ(comment, "Количество работников, включая индивидуального предпринимателя");
  s.RowSet(s8Activity, "16");
  s.RowCommentGet(s8Value1, comment);
  EXPECT_EQ(s.Value(s8Base) + " " + comment,
            "6000 Количество торговых мест, переданных во временное владение или пользование "
            "другим хозяйствующим субъектам");
  s.RowSet(s8Activity, "17");
  EXPECT_EQ(s.Value(s8Activity) + "|" + s.Value(s8Base), "17|");
  // Base yield 50, K1 1, K2 0.25: 12.5 goes to 12, 37.5 to 38.
  s.CellSet(3, s8Base, "50");
  s.RowSet(s8K2, "0.25");
  const struct { const char *Indicator, *Base; } bases[] = {{"1", "12"}, {"3", "38"}, {"", "0"}};
  for (const auto &b : bases) {
    s.RowSet(s8Value1, b.Indicator);
    EXPECT_EQ(s.Value(s8Base1), b.Base) << b.Indicator;
  }
  for (auto [base, tax] : {std::pair{"30", "4"}, {"10", "2"}, {"27000", "4050"}}) {
    s.RowSet(s8TaxBase, base);
    EXPECT_EQ(s.Value(s8Tax), tax) << base;
  }
  s.RowSet(s8BaseMonth3, "05");
  std::string months;
  for (int m : {s8Month1, s8Month2, s8Month3, s8BaseMonth1, s8BaseMonth2, s8BaseMonth3})
    months += s.Value(m);
  EXPECT_EQ(months, "040506040506");
  s.RowSet(s8Okato, "45");
  EXPECT_EQ(s.Value(s8Okato), "45000000000");
}

// What the 2006 sheet does otherwise than the 2007 one over the same activities: an emptied K1
// stays empty (the user's), and no K2 calculator's values are read or kept.
TEST(ImputedDecl06aSheet, K1AndCalculatorBy2006) {
  const struct {
    const char *Name;
    const TD060Sheet0708Edition &Edition;
    const char *K1Default, *K1Emptied, *Kept;
  } rows[] = {{"ImputedDecl06a", imputeddecl06a::Sheet2, "1", "", ""},
              {"ImputedDecl07a", imputeddecl07a::Sheet2, "1.096", "1.096", "12"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Name);
    TFormD060Sheet window(nullptr, "");
    TEFColLi_D060_2Of2008 s(window.PanelMain, window, r.Edition);
    TLxBase record;
    record.FieldSet("П2_0_Мес1", "12");
    s.RowsLoad(record, 0);
    EXPECT_EQ(s.Value(s8K1) + " " + s.Value(s8K2) + " " + s.Value(2),
              std::string(r.K1Default) + " 1 643");
    EXPECT_EQ(s.Value(s8Activity) + s.Value(s8Base) + "|" + s.Value(s8TaxBase) + s.Value(s8Tax),
              "|00");
    s.RowSet(s8K1, "");
    EXPECT_EQ(s.Value(s8K1), r.K1Emptied);
    TLxBase saved;
    s.RowsSave(saved, 0);
    EXPECT_EQ(saved.FieldGet("П2_0_Мес1", ""), r.Kept);
  }
}

// The values of an organisation's declaration with one sheet and one tax sheet, rows by number.
TD060Of2008Values Organisation() {
  TD060Of2008Values v;
  v.Sender = {"1",
              "7707",
              "ИФНС России № 7 по г. Москве",
              "ООО Ромашка",
              "",
              "",
              "",
              "7707083893",
              "770701001",
              "1027700132195",
              "",
              "",
              "",
              "",
              "",
              "495-1234567",
              "",
              "Петров",
              "Пётр",
              "Ильич",
              "Сидорова",
              "Анна",
              "Петровна",
              "495-1234567",
              "7701"};
  v.Desc = {"5",
            "20.04.2006",
            "1",
            "",
            "3",
            "01",
            "",
            "1",
            "1152016",
            "НАЛОГОВАЯ ДЕКЛАРАЦИЯ",
            "3.00004",
            "17.01.2006",
            "19.12.2006",
            "7707083893**77070100120060420101500",
            "7707083893**770701001200600000005",
            "ОТЧЕТНОСТЬНП",
            "383",
            "3.00",
            "1",
            "32",
            "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2006) (2008.09.03)"};
  v.Kbk = "18210502000021000110";
  std::vector<std::string> sheet(30);
  for (auto [row, value] : {std::pair<int, const char *>{0, "01"},
                            {2, "643"},
                            {6, "Москва"},
                            {12, "45286560000"},
                            {13, "7500"},
                            {22, "45000"},
                            {29, "6750"}})
    sheet[size_t(row)] = value;
  v.Sheets.push_back(sheet);
  v.R3 = {"6750", "1000", "0", "1000", "5750"};
  v.Tax.push_back({{"45286560000", "5750"}, {"45286560000", "45000", "45000", "5750"}});
  v.Year = "2006";
  return v;
}

std::string Text(const fns::TFlatContent &C) {
  std::string text;
  for (const std::string &line : fns::FlatLines(*C.Table, C.Data, false))
    text += line + "\n";
  return text;
}

// 3.00004's own lines: the sender's post and name always for an organisation, its OGRN, head and
// chief accountant after the block's end, no representative; an entrepreneur's OGRNIP and no
// head; the quarter as held; the names from the receiving and the administering office.
TEST(ImputedDecl06aFile, Lines) {
  const auto has = [](const std::string &Text, const std::string &Part) {
    return Text.find(Part) != std::string::npos;
  };
  TD060Of2008Values v = Organisation();
  fns::TFlatContent c = D060FlatContent06(v);
  std::string text = Text(c);
  EXPECT_TRUE(has(text, "\nКолДок:1\nНаимОтпрЮЛ:ООО Ромашка\nТелОтпр:495-1234567\n"
                        "ДолжнОтпр:\nФИООтпр:,,\n@@@\n"))
      << text;
  EXPECT_TRUE(has(text, "\n###\nНаимЮЛПол:ООО Ромашка\nИННЮЛ:7707083893\nКППЮЛ:770701001\n"
                        "ОГРН:1027700132195\nТелНП:495-1234567\n###\nФИОРук:Петров,Пётр,Ильич\n"
                        "ФИОБух:Сидорова,Анна,Петровна\n###\nПризФОтч:1\n"));
  EXPECT_TRUE(has(text, "\nПериодВерОтч:17.01.2006,19.12.2006\nПризВидДок:1\nПризПериодОтч:3\n"
                        "НомерПериодОтч:01\nГодПериодОтч:2006\n"));
  EXPECT_TRUE(has(text, "\nП000020002000:643,,,,Москва,,,,,\n"));
  EXPECT_TRUE(has(text, "\nП000310004003:5750\n###\n@@@\n===\n"));
  EXPECT_FALSE(has(text, "УпПред") || has(text, "ОКВЭД") || has(text, "EmailОтпр"));
  EXPECT_EQ(fns::FlatFullName(c.Names), "O7707083893_770701001_77017707_06_00000005.txt");
  EXPECT_EQ(fns::FlatShortName(c.Names), "O7707083893_770701001_06_000005.txt");

  v.Sender[0] = "2";
  for (auto [row, value] : {std::pair<size_t, const char *>{4, "Иванов"},
                            {5, "Иван"},
                            {7, "500100732259"},
                            {10, "304500135600231"},
                            {11, "Иванов"},
                            {16, "ivanov@mail.ru"}})
    v.Sender[row] = value;
  v.Tax.clear();
  c = D060FlatContent06(v);
  text = Text(c);
  EXPECT_TRUE(
      has(text, "\nФИООтпрФЛ:Иванов,,\nТелОтпр:495-1234567\nEmailОтпр:ivanov@mail.ru\n@@@\n"))
      << text;
  EXPECT_TRUE(has(text, "\n###\nФИО:Иванов,Иван,\nИННФЛ:500100732259\nОГРНИП:304500135600231\n"
                        "ТелНП:495-1234567\n###\nПризФОтч:1\n"));
  EXPECT_TRUE(has(text, ":18210502000021000110\n###\nП000020001000:01\n"));
  EXPECT_FALSE(has(text, "ФИОРук") || has(text, "ДолжнОтпр") || has(text, "П00031"));
  EXPECT_EQ(fns::FlatShortName(c.Names), "O500100732259_06_000005.txt");
}

// The 2007 and 2008 plug-ins' fixture, the 2006 host over the same document folder.
class TImputedDecl06Test : public TDecl0708Fixture {
protected:
  TImputedDecl06Test() {
    HostGlobalsSet(imputeddecl06a::TestHost().Globals(), Doc, "Orgs07a.dll");
    StampNowFix([] { return std::string("20060720103000"); });
  }
  ~TImputedDecl06Test() override { StampNowFix({}); }
  static void Rows(kit::TEFColLi_Rows &List, const std::vector<std::pair<int, std::string>> &R) {
    for (const auto &[row, value] : R)
      List.RowSet(row, value);
  }
};

// The 2006 row of the editor over the host: an entrepreneur's card fills INN, the three names,
// OGRNIP, the kind and the number, and nothing of the office or the sender; the sheets have no
// K2 calculator; the description is 3.00004's, its end date a constant.
TEST_F(TImputedDecl06Test, EditorOverHost) {
  using namespace fns;
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ФНС", "5001"}, {"ОГРН", "304500135600231"}});
  TDocValues values = {"ЕНВД", ref, "2006", "3: 02", "1", "20060720", ""};
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
        EXPECT_EQ(Counter(ref, "В"), "1");
        EXPECT_EQ(w.ListF->Value(f5Type) + " " + w.ListF->Value(f5INN) + " " +
                      w.ListF->Value(f5Surname) + w.ListF->Value(f5Name) +
                      w.ListF->Value(f5Patronymic) + " " + w.ListF->Value(f5OGRNIP),
                  "2 500100732259 ИвановИванИванович 304500135600231");
        // The sender's surname follows the entrepreneur's; the office is not the card's.
        EXPECT_EQ(w.ListF->Value(f5SenderSurname) + "|" + w.ListF->Value(f5Office), "Иванов|");
        // The document's own number goes in after the fill; a fill again takes the card's.
        EXPECT_EQ(w.List0->Value(d7Number), "");
        w.FirmFill(false);
        EXPECT_EQ(w.List0->Value(d7Number), "1");
        EXPECT_EQ(w.List0->Value(10) + " " + w.List0->Value(d7FormatFrom) + " " +
                      w.List0->Value(d7FormatTo),
                  "3.00004 17.01.2006 19.12.2006");
        EXPECT_EQ(w.List0->Value(d7Count), "32");
        Rows(*w.ListF, {{f5Office, "5001"}, {f5SenderTel, "495-5211234"}});
        EXPECT_EQ(w.ListF->Value(f6Tel) + " " + w.ListF->Value(f6OfficeTo), "495-5211234 5001");
        ClickButton(D, "BitBtnPart2Add");
        ClickButton(D, "BitBtnOK");
      })
      .In("FormD060Sheet")
      .Then([](QDialog *D) {
        EXPECT_EQ(D->findChild<QPushButton *>(QStringLiteral("BitBtnK2")), nullptr);
        auto &sheet = static_cast<envd::TFormD060Sheet &>(*D);
        EXPECT_EQ(sheet.List->Value(envd::s8Month1) + sheet.List->Value(envd::s8Month3), "0406");
        // The window's sheet is the 2006 one: its activities' yields and indicators, and an
        // emptied K1 left to the user.
        sheet.List->RowSet(envd::s8Activity, "16");
        sheet.List->RowSet(envd::s8K1, "");
        std::string comment;
        sheet.List->RowCommentGet(envd::s8Value3, comment);
        EXPECT_EQ(sheet.List->Value(envd::s8Base) + "|" + sheet.List->Value(envd::s8K1) + "|" +
                      comment,
                  "6000||Количество торговых мест, переданных во временное владение или "
                  "пользование другим хозяйствующим субъектам");
        ClickButton(D, "BitBtnOK");
      });
  ASSERT_TRUE(imputeddecl06a::TestHost().Execute(values));
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_EQ(values[dvNumber] + "|" + values[dvPeriod], "1|3: 02");
  TCard card = MainCard();
  EXPECT_EQ(card["Ф_Л"] + card["Ф_ОГРНИП"] + "|" + card["Ф_Тел"] + "|" + card["Ф_ФНС1"],
            "2304500135600231|495-5211234|5001");
  EXPECT_EQ(card["Д_ФК"] + " " + card["П2Ч"] + card["П31Ч"], "19.12.2006 22");
  EXPECT_EQ(card.count("Ф_ПФ") + card.count("Д_ИФ"), 0u);
}

// Loading the declaration writes "Ожидайте..." over each list of the 2006 editor while its
// columns are built, the sheet lists included, then shows its rows.
TEST_F(TImputedDecl06Test, ListsWaitWhileTheirColumnsAreBuilt) {
  TDocValues values = {"ЕНВД", "", "2006", "3: 02", "1", "20060720", ""};
  fns::ListsWaitWhileLoaded<envd::TFormD060Of2008>(
      "FormD060",
      [](envd::TFormD060Of2008 &w) {
        return std::map<std::string, TLxColLi *>{{"sender", w.ListF.get()},
                                                 {"description", w.List0.get()},
                                                 {"Section 1", w.List1.get()},
                                                 {"Section 3", w.List3.get()},
                                                 {"Section 2 sheets", w.Part2.get()},
                                                 {"tax sheets", w.Tax.get()}};
      },
      [&] { return imputeddecl06a::TestHost().Execute(values); });
}

// The same organisation chosen again asks in the 2006, 2007 and 2008 editors: "Не обновлять"
// fills only the rows left empty, "Обновить" every row.
TEST_F(TImputedDecl06Test, SameOrganisationChosenAgainAsks) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}});
  for (THostOf host :
       {imputeddecl06a::TestHost, imputeddecl07a::TestHost, imputeddecl08a::TestHost}) {
    SCOPED_TRACE(host().Globals().PathJob);
    TDocValues values = {"ЕНВД", ref, "2006", "3: 02", "1", "20060720", "1"};
    std::vector<std::string> seen, boxes;
    User()
        .In("FormD060")
        .Then([&](QDialog *D) {
          auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
          for (int pass = 0; pass < 2; ++pass) {
            w.ListF->RowSet(4, "");
            w.ListF->RowSet(7, "123456789012");
            ClickButton(D, "BitBtnFirm");
            seen.push_back(w.ListF->Value(4) + "|" + w.ListF->Value(7));
          }
          w.Modified = false;
          ClickButton(D, "BitBtnCancel");
        })
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK")
        .In("Внимание")
        .Then([&](QDialog *D) {
          boxes.push_back(BoxText(D));
          D->done(mrCancel); // "Не обновлять"
        })
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK")
        .In("Внимание")
        .Answer(mrOK); // "Обновить"
    EXPECT_FALSE(host().Execute(values));
    EXPECT_EQ(seen, (std::vector<std::string>{"Иванов|123456789012", "Иванов|500100732259"}));
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "\rОбновить информацию об организации в документе?\r(Отсутствующая "
                         "информация будет обновлена\rнезависимо от ответа на данный вопрос!)\r"}));
    EXPECT_EQ(User().Pending(), 0u);
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The file identifier's notes follow the payer's INN and the clock while it is selected.
TEST_F(TImputedDecl06Test, FileIdentifierNotesFollow) {
  TDocValues values = {"ЕНВД", "", "2006", "3: 02", "1", "20060720", "1"};
  User().In("FormD060").Then([](QDialog *D) {
    auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
    fns::FileIdNotesFollow(*w.PageControl1, *w.List0, *w.ListF);
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(imputeddecl06a::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
}

// The conversion mark is neither read nor removed: the stored tax sheets open as they are and
// the mark stays; a stored end date of the format is not read; a place of submission left by
// an older form is not shown and goes with the save.
TEST_F(TImputedDecl06Test, MarkAndFormatEndKept) {
  ASSERT_NO_FATAL_FAILURE(MainWrite({{"~ПЕРЕРАСЧЕТ!", "1"},
                                     {"П2Ч", "1"},
                                     {"П2_0_10", "01"},
                                     {"П2_0_30", "45000000000"},
                                     {"П31Ч", "2"},
                                     {"П1_1_20", "99"},
                                     {"Д_ФК", "01.01.2007"},
                                     {"Д_М", "310"}}));
  TDocValues values = {"ЕНВД", "", "2006", "3: 01", "1", "20060415", "1"};
  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
    EXPECT_EQ(w.List0->Value(6), "");
    EXPECT_EQ(w.Tax->Count(), 2);
    EXPECT_EQ(w.SheetT1(1).Value(0), "99");
    EXPECT_EQ(w.List0->Value(fns::d7FormatTo), "19.12.2006");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(imputeddecl06a::TestHost().Execute(values));
  TCard card = MainCard();
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"] + " " + card["П31Ч"] + " " + card["П1_1_20"] + " " + card["Д_ФК"],
            "1 2 99 19.12.2006");
  EXPECT_EQ(card.count("Д_М"), 0u);
}

// The 2006 imputed-tax module as the register finds it: no kind change, and no setters of the
// system, address data or system modules folders.
TEST_F(TImputedDecl06Test, EntryPointsOfImputedDecl06a) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl06a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(false)), "");
}

// An organisation's declaration of the second quarter of 2006 with two Section 2 sheets in a
// window of the 2006 row, its sender its chief accountant.
class TDecl06Outputs : public TImputedDecl06Test {
protected:
  TDecl06Outputs() {
    using namespace envd;
    using namespace fns;
    W = std::make_unique<TFormD060Of2008>(imputeddecl06a::TestHost(), Use, Values,
                                          imputeddecl06a::Declaration);
    TFormD060Of2008 &w = *W;
    TLxBase record;
    w.ListsLoad(record);
    w.OnValuesIn(Values);
    Rows(*w.ListF, {{f5Type, "1"},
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
                    {f5HeadSurname, "Петров"},
                    {f5HeadName, "Пётр"},
                    {f5HeadPatronymic, "Ильич"},
                    {f5AccountantSurname, "Сидорова"},
                    {f5AccountantName, "Алёна"},
                    {f5AccountantPatronymic, "Петровна"},
                    {f6OfficeTo, "7707"}});
    w.List1->RowSet(0, "18210502000021000110");
    const auto sheet = [&](int N, const char *Activity, const char *Okato, const char *Street,
                           const char *Value) {
      Rows(w.Sheet2(N), {{s8Activity, Activity},
                         {3, "101000"},
                         {4, "77"},
                         {6, "Москва"},
                         {8, Street},
                         {9, "1"},
                         {s8Okato, Okato},
                         {s8Value1, Value},
                         {s8Value2, Value},
                         {s8Value3, Value}});
    };
    sheet(0, "06", "45286560000", "Тверская", "40");
    w.Part2->SheetAppend();
    sheet(1, "09", "45286565000", "Арбат, стр. 2", "3");
    w.List0->RowSet(d7Quarter, "02");
    w.TaxSheetsRebuild();
    w.List3->RowSet(t3Contributions, "3000");
    w.List3->RowSet(t3Benefits, "0");
    w.IdTick();
  }
  TDocValues Values = {"ЕНВД", "", "2006", "3: 02", "1", "20060720", "5"};
  TD060Use Use;
  std::unique_ptr<envd::TFormD060Of2008> W;
};

// The file written quietly under both names, each byte for byte the golden file of the full name
// (cp866, CR LF).
TEST_F(TDecl06Outputs, GoldenFile) {
  using namespace fns;
  envd::TFormD060Of2008 &w = *W;
  TTaxFlatFile file(
      &w, imputeddecl06a::TestHost().Globals(), imputeddecl06a::Declaration.File.Window,
      [&w] { return imputeddecl06a::Declaration.FileContent({}, w.FileValues()); },
      w.ListF->Value(f5OfficeName));
  file.FileBuild();
  const std::string full = "O7707083893_770701001_77077707_06_00000005.txt";
  EXPECT_EQ(file.FullName + " " + file.ShortName, full + " O7707083893_770701001_06_000005.txt");
  file.SaveDialogInit();
  ASSERT_TRUE(file.FileSaveQuiet());
  const std::string golden = SourceFolder() + "/forms/envd/ImputedDecl06a/tests/data/" + full;
  EXPECT_EQ(FileBytes(Doc + full), FileBytes(golden));
  EXPECT_EQ(FileBytes(Doc + file.ShortName), FileBytes(golden));
}

// A corrective declaration ("3") writes its correction number, also an empty one; the primary
// one above writes none.
TEST_F(TDecl06Outputs, CorrectiveNumberWrittenEvenEmpty) {
  using namespace fns;
  envd::TFormD060Of2008 &w = *W;
  const auto built = [&w] {
    TTaxFlatFile file(
        &w, imputeddecl06a::TestHost().Globals(), imputeddecl06a::Declaration.File.Window,
        [&w] { return imputeddecl06a::Declaration.FileContent({}, w.FileValues()); },
        w.ListF->Value(f5OfficeName));
    file.FileBuild();
    std::string text;
    for (const std::string &line : file.Lines)
      text += line + "\n";
    return text;
  };
  const auto between = [](const std::string &Text) {
    const size_t from = Text.find("ПризВидДок:"), to = Text.find("ПризПериодОтч:");
    return from == std::string::npos || to == std::string::npos ? Text
                                                                : Text.substr(from, to - from);
  };
  w.List0->RowSet(d7Kind, "3");
  w.List0->RowSet(d7Correction, "");
  EXPECT_EQ(between(built()), "ПризВидДок:3\nНомерКорр:\n");
  w.List0->RowSet(d7Correction, "2");
  EXPECT_EQ(between(built()), "ПризВидДок:3\nНомерКорр:2\n");
}

// The editor's file button: the window's gauge of nine steps, and the barcode
// program started with the templates folder, the receiving tax office's name as the sender list
// holds it (its double quotes dropped) and the short-named copy written into the document folder.
TEST_F(TDecl06Outputs, FileButtonBarcodeHandsOfficeName) {
  using namespace fns;
  envd::TFormD060Of2008 &w = *W;
  w.ListF->RowSet(f5OfficeName, "ИФНС \"№ 7\" по г. Москве");
  THeadVar &g = imputeddecl06a::TestHost().Globals();
  const std::string app = g.PathApplication;
  const std::string tools = Doc + "Tolm/";
  OsFolderCreate(tools);
  ArgsNoterWrite(tools, "TolmTDP");
  g.PathApplication = tools;
  std::string shortName;
  TScriptedUser::Get().In("FormEFFile").Then([&shortName](QDialog *D) {
    auto *file = static_cast<TTaxFlatFile *>(D);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    EXPECT_EQ(file->GaugeProgress->maximum(), 9);
    ClickButton(D, "BitBtnFNTaxDoc");
    shortName = file->SaveDialog1.FileName;
    ClickButton(D, "BitBtnCancel");
  });
  ClickButton(&w, "BitBtnFile");
  g.PathApplication = app;
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(shortName, Doc + "O7707083893_770701001_06_000005.txt");
  EXPECT_EQ(FileBytes(tools + "started"),
            CpToQt("/S:" + g.PathShabl + "\n/N:ИФНС № 7 по г. Москве\n/F:" + shortName + "\n")
                .toStdString());
}

// The 2006 print "USN.rtf" as LibreOffice reads it: its pages' barcode lines and numbers, the
// INN and KPP boxes, the registration number and the chief accountant on the title page, every
// Section 1 signer dated, the sheets' values and "---" in empty cells.
TEST_F(TDecl06Outputs, PrintedDeclaration) {
  const auto count = [](const std::string &Text, const std::string &Part) {
    int n = 0;
    for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
      ++n;
    return n;
  };
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  EXPECT_TRUE(opener.WasOpened(rtf));
  const std::string text = TOffice::Text(rtf);
  for (auto [code, pages] : {std::pair{"!5201!6011!", 1},
                             {"!5201!6028!", 1},
                             {"!5201!6035!", 2},
                             {"!5201!6042!", 1},
                             {"!5201!6059!", 2}})
    EXPECT_EQ(count(text, code), pages) << code;
  const std::vector<std::string> lines = OfficeLines(text);
  const auto has = [&lines](const std::vector<std::string> &Run) {
    return std::search(lines.begin(), lines.end(), Run.begin(), Run.end()) != lines.end();
  };
  EXPECT_TRUE(has({"ИНН", "0", "0", "7", "7", "0", "7", "0", "8", "3", "8", "9", "3"})) << text;
  EXPECT_TRUE(has({"КПП", "7", "7", "0", "7", "0", "1", "0", "0", "1", "Стр.", "0", "0", "7"}));
  EXPECT_TRUE(has({"Данная декларация составлена на", "0", "0", "7", "страницах"}));
  EXPECT_EQ(TOffice::Sheets(rtf), 7);
  EXPECT_EQ(count(text, "Приложение № 1 к приказу Министерства финансов Российской Федерации от "
                        "17.01.2006 г. № 8н"),
            1);
  EXPECT_TRUE(has({"1", "0", "2", "7", "7", "0", "0", "1", "3", "2", "1", "9", "5"}));
  EXPECT_NE(text.find("Сидорова Алёна Петровна"), std::string::npos);
  EXPECT_EQ(count(text, "Представитель налогоплательщика") + count(text, "ОКВЭД"), 0);
  // The date of the three Section 1 signers, the head and the chief accountant's on the title.
  EXPECT_EQ(count(text, "Главный бухгалтер"), 1);
  // The note under the head's name and under the chief accountant's.
  EXPECT_EQ(count(text, "Фамилия, Имя, Отчество (полностью)"), 2);
  EXPECT_TRUE(has({"АПРЕЛЬ месяц.", "050", "40"})) << text;
  EXPECT_TRUE(has({"Район", "---", "Город", "Москва"}));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2006 Section 1 signers: each caption has one empty line under it, and an undated
// declaration leaves the ten date cells blank (the 2007 form fills them with "-").
TEST_F(TDecl06Outputs, Section1SignersUndatedBlank) {
  W->List0->RowSet(fns::d7Date, "");
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string rtf = FileBytes(Doc + "USN.rtf");
  for (const std::string signer :
       {"Руководитель организации", "Главный бухгалтер", "Индивидуальный предприниматель"}) {
    const size_t at = rtf.find(signer + "\\par");
    ASSERT_NE(at, std::string::npos) << signer;
    const std::string gap = rtf.substr(at, rtf.find("\\trowd", at) - at);
    int marks = 0;
    for (size_t p = gap.find("\\par "); p != std::string::npos; p = gap.find("\\par ", p + 1))
      ++marks;
    // The caption's own paragraph mark and one empty line.
    EXPECT_EQ(marks, 2) << signer << ": " << gap;
  }
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Doc + "USN.rtf"));
  // The entrepreneur's date row runs straight into the foot and the next page's barcode.
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Индивидуальный предприниматель", "Подпись", "Дата", "!5201!6035!"}}),
            "");
}

// The 2006 page head: two marker squares in its first row, the barcode down its four rows (a
// spacer between INN and KPP); the title's "Фамилия И.О." and "Подпись" last in the taxpayer's
// column, under the entrepreneur's signature, beside the tax office's date of submission.
TEST_F(TDecl06Outputs, PrintedHeadMarkersAndTaxpayerCaptions) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string rtf = Doc + "USN.rtf";
  const std::string raw = FileBytes(rtf);
  for (const char *barcode : {"!5201!6011!", "!5201!6028!", "!5201!6035!", "!5201!6059!"})
    EXPECT_EQ(fns::ShadedInRow(raw, barcode), 2) << barcode;
  // Two squares a head, two a foot, on each of the seven pages.
  EXPECT_EQ(fns::ShadedCells(raw), 7 * 4);
  EXPECT_EQ(RtfRowPlaces(raw).at(2), "-56 28: 264 1965 7636 9621");
  // Its head's rows are not kept together, as the 2007 and 2008 ones are.
  EXPECT_EQ(raw.find("\\trkeep"), std::string::npos);
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(rtf), "!5201!6011!", true), "4");
  EXPECT_EQ(fns::CellsAhead(raw, "Фамилия И.О."), 0);
  EXPECT_EQ(fns::RowEdges(raw, "Фамилия И.О.").front(), 2552);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"документов или их копий на"},
                        {"листах", "Фамилия И.О.", "Подпись", "Дата представления декларации"}}),
            "");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Фамилия И.О."), 1);
}

// The title names the head and the chief accountant as the form's values, bold 10 pt.
TEST_F(TDecl06Outputs, SignersNamedAsValues) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  for (const char *name : {"Петров Пётр Ильич", "Сидорова Алёна Петровна"})
    EXPECT_NE(raw.find(std::string("{\\b\\fs20 ") + name + "\\cell }"), std::string::npos) << name;
}

// The 2006 page head sets the form's and the section's texts in a cell of 2836 twips ending at
// 9611 (the 2007 and 2008 heads: from 6778), its foot's middle cell is 9072 twips wide (2007 and
// 2008: 9071), and the title's tax office column captions its
// pages' boxes "на", no blank after it.
TEST_F(TDecl06Outputs, HeadFootCellsAndPagesCaption) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  EXPECT_EQ(fns::RowEdges(raw, "Форма по КНД 1152016"), (std::vector<int>{6775, 9611}));
  EXPECT_EQ(fns::RowEdges(raw, "Раздел 00002"), (std::vector<int>{6775, 9611}));
  // The foot: two squares of 284 twips about a cell of 9072.
  const std::vector<std::string> rows = RtfRowPlaces(raw);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "-56 28: 256 9328 9612"), 7);
  // Section 1's three signature rows laid from -57, "Подпись" 851 wide.
  EXPECT_EQ(std::count(rows.begin(), rows.end(),
                       "-57 28: 794 4196 4933 5217 5501 5785 6069 6353 6637 6921 7205 7489 7773"),
            3);
  EXPECT_EQ(fns::RowEdges(raw, "\\fs14 на\\cell }"),
            (std::vector<int>{743, 2086, 2608, 2809, 3008, 3206, 3404, 3602, 3801, 4000, 4199, 4396,
                              4594, 4870, 5985, 6234, 6483, 6733, 9619}));
  EXPECT_EQ(raw.find("на \\cell }"), std::string::npos);
  // The title's signature space open, no line under it.
  EXPECT_EQ(fns::LinedCells(raw, 2086), 0);
  // The head's labels are 7 pt on each of the seven pages, as every label of the form.
  for (const char *label : {"ИНН", "КПП", "Стр."})
    EXPECT_EQ(fns::CellsOfSize(raw, label, 14), 7) << label;
  // A Section 2 sheet's address: its heading framed, the rows under it plain but for their boxes.
  EXPECT_EQ(fns::CellSides(raw, "Адрес места осуществления предпринимательской деятельности (код "
                                "строки 020)"),
            "tlbr");
  for (const char *text : {"Почтовый индекс", "Субъект Российской Федерации", "Район", "Квартира"})
    EXPECT_EQ(fns::CellSides(raw, text), "") << text;
}

// The 2006 page head sets the form's text right under its KPP row, no spacer between them (the
// 2007 and 2008 heads have one); a 5-pt spacer follows the section text's row.
TEST_F(TDecl06Outputs, HeadFormTextUnderKppRow) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  const std::string kpp = "{\\fs14 Стр.\\cell }", form = "Форма по КНД 1152016\\cell }";
  int heads = 0;
  for (size_t at = raw.find(kpp); at != std::string::npos; at = raw.find(kpp, at + 1)) {
    const size_t text = raw.find(form, at);
    ASSERT_NE(text, std::string::npos);
    EXPECT_EQ(raw.substr(at, text - at).find("\\par }"), std::string::npos)
        << raw.substr(at, text - at);
    const size_t section = raw.find("\\row }", raw.find("\\row }", text) + 1);
    const std::string after = raw.substr(section, raw.find("\\trowd", section) - section);
    EXPECT_NE(after.find("\\fs10 \\par }"), std::string::npos) << after;
    ++heads;
  }
  EXPECT_EQ(heads, 7);
}

// A long text of a cell goes into the print in lines of at most 200 characters: the Section 3
// captions, and a taxpayer's name whose escaped backslash falls at the 200th character, kept
// whole as LibreOffice reads it.
TEST_F(TDecl06Outputs, LongTextsInLinesOf200) {
  const std::string name = std::string(199, 'Ё') + "\\{" + std::string(150, 'Ж') + "}";
  W->ListF->RowSet(fns::f5OrgName, name);
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  // The lines of the source from the one that holds Part to the cell's end.
  const auto linesOf = [&raw](const std::string &Part) {
    std::vector<std::string> lines;
    const size_t at = raw.find(Part), end = raw.find("\\cell }", at);
    for (size_t from = raw.rfind('\n', at) + 1; at != std::string::npos && from < end;
         from = raw.find('\n', from) + 1)
      lines.push_back(raw.substr(from, raw.find('\n', from) - from));
    return lines;
  };
  const std::vector<std::string> caption = linesOf("Сумма страховых взносов на обязательное");
  ASSERT_GE(caption.size(), 2u);
  for (size_t i = 0; i + 1 < caption.size(); ++i)
    EXPECT_LE(caption[i].size(), 201u) << caption[i];
  // The escaped backslash after the 199th letter starts the second line.
  const std::vector<std::string> named = linesOf(std::string(20, 'Ё'));
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0], std::string(199, 'Ё') + "\r");
  EXPECT_NE(TOffice::Text(Doc + "USN.rtf").find(name), std::string::npos);
}

// The 2006 Section 3.1 page prints the OKATO code of its tax sheet's Section 1 part, also where
// the stored Section 3.1 part lost its own.
TEST_F(TDecl06Outputs, Section31OkatoOfTheSection1Part) {
  TLxBase record;
  W->ListsSave(record);
  record.FieldSet("П31_0_10", "");
  W->ListsLoad(record);
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Doc + "USN.rtf"));
  EXPECT_EQ(OfficeRunsMissing(lines, {{"по коду ОКАТО (код строки 010)", "4", "5", "2", "8", "6",
                                       "5", "6", "0", "0", "0", "0"},
                                      {"по коду ОКАТО (код строки 010)", "4", "5", "2", "8", "6",
                                       "5", "6", "5", "0", "0", "0"}}),
            "");
}

// The 2006 print's colour table ends with white once more after the sixteen standard colours,
// its information group is empty, and its Section 3 page has a 10-pt empty line between the
// title and "(в рублях)" (the 2007 and 2008 prints: sixteen colours, a 5-pt spacer).
TEST_F(TDecl06Outputs, ColourTableAndSection3Gap) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  const size_t colours = raw.find("{\\colortbl;");
  ASSERT_NE(colours, std::string::npos);
  const std::string table = raw.substr(colours, raw.find('}', colours) - colours);
  EXPECT_EQ(std::count(table.begin(), table.end(), ';'), 18) << table;
  EXPECT_TRUE(table.ends_with("\\red192\\green192\\blue192;\\red255\\green255\\blue255;")) << table;
  // The information group is empty.
  EXPECT_NE(raw.find("\r\n{\\info}\r\n"), std::string::npos);
  const size_t title =
      raw.find("Раздел 3. Расчет суммы единого налога на вмененный доход за налоговый период\\par");
  ASSERT_NE(title, std::string::npos);
  const size_t rubles = raw.find("(в рублях)", title);
  ASSERT_NE(rubles, std::string::npos);
  const std::string gap = raw.substr(title, rubles - title);
  EXPECT_NE(gap.find("\\fs20 \\par }"), std::string::npos) << gap;
  EXPECT_EQ(gap.find("\\fs10 \\par }"), std::string::npos) << gap;
}

// The 2006 Section 2 page prints the activity code in two boxes of 284 twips, as every box of
// the form, ending with the page's rows at 9639 (the 2007 and 2008 prints: two of 567).
TEST_F(TDecl06Outputs, ActivityCodeInBoxesOfTheForm) {
  TOpenerStandIn opener;
  ASSERT_TRUE(W->DocumentPrint());
  const std::string raw = FileBytes(Doc + "USN.rtf");
  EXPECT_EQ(fns::RowEdges(raw, "Код вида предпринимательской деятельности (код строки 010)"),
            (std::vector<int>{9071, 9355, 9639}));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Doc + "USN.rtf"));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Код вида предпринимательской деятельности (код строки 010)", "0", "6"},
                        {"Код вида предпринимательской деятельности (код строки 010)", "0", "9"}}),
            "");
}

// The 2006 sheet windows fit their lists' columns to the window as it is resized: the Section 2
// sheet's list and the tax-calculation sheet's shown list fill the width they are given (less the
// list's small margin), growing and shrinking with the window.
TEST_F(TDecl06Outputs, SheetColumnsFitOnResize) {
  for (TFormD060Sheet *sheet : {&W->Part2->Sheet(0), &W->Tax->Sheet(0)}) {
    SCOPED_TRACE(sheet == &W->Part2->Sheet(0) ? "Section 2" : "tax calculation");
    const TLxColLi &list = *sheet->List;
    sheet->resize(600, 480);
    sheet->show();
    std::vector<int> sums;
    for (int width : {600, 900, 700}) {
      sheet->resize(width, 480);
      QCoreApplication::processEvents();
      int sum = 0;
      for (int i = 0; i < list.HeaderTop->SectionCount(); ++i)
        sum += list.HeaderTop->sectionSize(i);
      const int margin = list.ScrollBox->viewport()->width() - sum;
      EXPECT_TRUE(margin >= 0 && margin < 8) << width << " " << margin;
      sums.push_back(sum);
    }
    EXPECT_EQ(sums[1] - sums[0], 300);
    EXPECT_EQ(sums[2] - sums[0], 100);
    sheet->hide();
  }
}

} // namespace
