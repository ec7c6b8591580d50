// The 2010 and 2009 declarations: their lists' reactions, the sheets, the check, the next
// period, the window over the host on Orgs07a and the kind conversions of both plug-ins.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl09a/Edition.h"
#include "forms/envd/ImputedDecl10a/Edition.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace imputeddecl10a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl10a
namespace imputeddecl09a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl09a

namespace envd {
namespace {

using TCard = std::map<std::string, std::string>;

struct TEditionOf {
  const char *Name;
  const TD060Of2010Edition &Edition;
  kit::THost &(*Host)();
};
const TEditionOf Editions[] = {
    {"ImputedDecl10a", imputeddecl10a::Declaration, imputeddecl10a::TestHost},
    {"ImputedDecl09a", imputeddecl09a::Declaration, imputeddecl09a::TestHost}};

class TDecl10Test : public TKitFixture {
protected:
  TDecl10Test() {
    LxMsgInstall();
    StampSourcesFix([] { return std::string("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0"); },
                    [] { return std::string("20110120"); });
    OsFolderCreate(Data + "ENVD10/");
    OsFolderCreate(Doc);
    for (const TEditionOf &e : Editions)
      HostGlobalsSet(e.Host().Globals(), Doc, "Orgs07a.dll");
  }
  ~TDecl10Test() override { StampSourcesFix({}, {}); }

  // A window of the edition over an empty declaration, not shown.
  std::unique_ptr<TFormD060Of2010> Window(const TEditionOf &E, const std::string &Year = "2010",
                                          const TCard &Record = {}) {
    Values = {"ЕНВД", "", Year, "21", "0", "20110120", "7"};
    Use = std::make_unique<TD060Use>();
    auto w = std::make_unique<TFormD060Of2010>(E.Host(), *Use, Values, E.Edition);
    TLxBase record;
    for (const auto &[k, v] : Record)
      record.FieldSet(k, v);
    w->ListsLoad(record);
    w->OnValuesIn(Values);
    return w;
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  void MainWrite(const TCard &Items) {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->FieldSet(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  TScriptedUser::TStep Note(std::vector<std::string> &Texts, int Answer) {
    return [&Texts, Answer](QDialog *D) {
      Texts.push_back(BoxText(D));
      D->done(Answer);
    };
  }

  // An entrepreneur's fourth quarter of the edition's year signed by a representative whose
  // organisation's name holds "&" and quotes: two sheets of OKATO 45 (the second without
  // indicators) and one of OKATO 46.
  std::unique_ptr<TFormD060Of2010> Filled(const TEditionOf &E) {
    const bool y09 = &E == &Editions[1];
    auto w = Window(E, y09 ? "2009" : "2010");
    TEFColLi_D060_F &f = *w->ListF;
    f.RowSet(sType, "2");
    const std::pair<int, const char *> sender[] = {{sOffice, "5001"},
                                                   {sOfficeTo, "5001"},
                                                   {sSurname, "Иванов"},
                                                   {sName, "Иван"},
                                                   {sINN, "500100732259"},
                                                   {sOKVED, "52.11"},
                                                   {sTel, "495-1234567"},
                                                   {sSigner, "2"},
                                                   {sSignerSurname, "Сидоров"},
                                                   {sSignerName, "Семен"},
                                                   {sSignerPatronymic, "Семенович"},
                                                   {sAgentDoc, "Доверенность № 7"},
                                                   {sAgentFirm, "ООО \"Право & Дело\""}};
    for (const auto &[row, value] : sender)
      f.RowSet(row, value);
    w->List0->RowSet(d0Period, "24");
    w->List0->RowSet(d0Date, y09 ? "20.01.2010" : "20.01.2011");
    w->List1->RowSet(0, "18210502020021000110");
    w->Part2->SheetAppend();
    w->Part2->SheetAppend();
    const struct {
      const char *Activity, *Okato, *Street, *Value;
    } sheets[] = {
        {"07", "45", "Тверская", "10"}, {"01", "45", "Арбат", ""}, {"03", "46", "Ленина", "2"}};
    for (int i = 0; i < 3; ++i) {
      TEFColLi_D060_2 &s = w->Sheet2(i);
      s.RowSet(s2Activity, sheets[i].Activity);
      const std::pair<int, const char *> address[] = {
          {3, "101000"}, {4, "77"}, {6, "Москва"}, {8, sheets[i].Street}, {9, "1"}};
      for (const auto &[row, value] : address)
        s.RowSet(row, value);
      s.RowSet(s2Okato, sheets[i].Okato);
      s.RowSet(s2K2, "0.7");
      for (int m : {s2Value1, s2Value2, s2Value3})
        s.RowSet(m, sheets[i].Value);
    }
    w->Part2->LinesRebuild();
    w->Section3TotalsFromSection2();
    return w;
  }
  // Each kind of sheet window opened once through its "Исправить", Step run in each.
  void BothSheetsEdit(TFormD060Of2010 &W, const TScriptedUser::TStep &Step) {
    User().In("FormD060Sheet").Then(Step).In("FormD060Sheet").Then(Step);
    W.Part2->RowSelect(0);
    ClickButton(&W, "BitBtnPart2Edit");
    W.Tax->RowSelect(0);
    ClickButton(&W, "BitBtnTaxEdit");
  }
  // The file window's lines as built, one text.
  static std::string FileText(TFormD060File10 &File) {
    File.Lines.clear();
    File.FileBuild();
    std::string text;
    for (const std::string &line : File.Lines)
      text += line + "\n";
    return text;
  }

  const std::string Doc = Data + "ENVD10/E1/";
  TDocValues Values;
  std::unique_ptr<TD060Use> Use;
};

// The 2010 module as the register finds it: its kind change, and no setters of the system,
// address data or system modules folders.
TEST_F(TDecl10Test, EntryPointsOfImputedDecl10a) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl10a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  entries.insert(entries.end(), {"VeveChangePossible", "VeveChange"});
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(true)), "");
}

// The 2009 module as the register finds it: its kind change, and no setters of the system,
// address data or system modules folders.
TEST_F(TDecl10Test, EntryPointsOfImputedDecl09a) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl09a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  entries.insert(entries.end(), {"VeveChangePossible", "VeveChange"});
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(true)), "");
}

// The file identifier from the sender: offices (zeros when empty), INN and KPP of a legal
// entity cut or filled to 10 and 9, an INN of 12 otherwise, the date (today when it is no date).
TEST_F(TDecl10Test, FileIdentifier) {
  const struct {
    const char *Type, *INN, *KPP, *Office, *OfficeTo, *Date, *Id;
  } rows[] = {
      {"", "7701234567", "770101001", "", "", "01.02.2011",
       "NO_ENVD_0000_0000_770123456700_20110201_"},
      {"1", "500100732259", "7701", "7702", "", "01.02.2011",
       "NO_ENVD_7702_7702_5001007322770100000_20110201_"},
      {"2", "500100732259", "", "7702", "7703", "31.02.2010",
       "NO_ENVD_7703_7702_500100732259_20110120_"},
  };
  auto w = Window(Editions[0]);
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Id);
    TEFColLi_D060_F &f = *w->ListF;
    f.CellSet(3, sType, r.Type);
    f.CellSet(3, sOfficeTo, "");
    f.RowSet(sOffice, r.Office);
    if (*r.OfficeTo)
      f.RowSet(sOfficeTo, r.OfficeTo);
    f.CellSet(3, sINN, r.INN);
    f.RowSet(sKPP, r.KPP);
    w->List0->RowSet(d0Date, r.Date);
    EXPECT_EQ(w->List0->Value(d0FileId),
              std::string(r.Id) + "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0");
  }
}

// The sender type empties the other kind's rows; an empty type changes nothing; a person's
// names go to the signer only where the signer's row is empty.
TEST_F(TDecl10Test, SenderTypeAndSignerCopies) {
  auto w = Window(Editions[0]);
  TEFColLi_D060_F &f = *w->ListF;
  for (int r : {sOrgName, sSurname, sName, sPatronymic, sKPP})
    f.CellSet(3, r, "x");
  f.RowSet(sType, "");
  EXPECT_EQ(f.Value(sOrgName) + f.Value(sSurname) + f.Value(sKPP), "xxx");
  f.RowSet(sType, "2");
  EXPECT_EQ(f.Value(sOrgName) + f.Value(sKPP), "");
  EXPECT_EQ(f.RowKindGet(sKPP), rkReadOnly);
  EXPECT_EQ(f.Value(sSurname), "x");
  f.RowSet(sType, "1");
  EXPECT_EQ(f.Value(sSurname) + f.Value(sName) + f.Value(sPatronymic), "");
  EXPECT_EQ(f.RowKindGet(sKPP), rkKPP);
  f.CellSet(3, sSignerSurname, "");
  f.CellSet(3, sSignerName, "Пётр");
  f.RowSet(sSurname, "Иванов");
  f.RowSet(sName, "Иван");
  EXPECT_EQ(f.Value(sSignerSurname), "Иванов");
  EXPECT_EQ(f.Value(sSignerName), "Пётр");
  // An edit by the user marks the window; the program's own fills do not.
  EXPECT_FALSE(w->Modified);
  f.ValueEditBegin(3, sTel);
  EXPECT_TRUE(w->Modified);
  EXPECT_TRUE(w->EditGoing());
  f.ValueEditEnd(3, sTel);
  EXPECT_FALSE(w->EditGoing());
}

// A Section 2 sheet: the activity's base yield and indicator, the tax base and the tax by the
// edition's rounding, OKATO filled to 11, the months of the quarter, K1 emptied.
TEST_F(TDecl10Test, Section2Reactions) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    const bool even = &e == &Editions[1];
    auto w = Window(e);
    TEFColLi_D060_2 &s = w->Sheet2(0);
    EXPECT_EQ(s.Value(s2K1), even ? "1.148" : "1.295");
    s.RowSet(s2Activity, "7");
    EXPECT_EQ(s.Value(s2Activity), "07");
    EXPECT_EQ(s.Value(s2Base), "1800");
    std::string comment;
    s.RowCommentGet(s2Value2, comment);
    EXPECT_EQ(comment, "Площадь торгового зала (в квадратных метрах)");
    s.CellSet(3, s2K1, "1.295");
    s.CellSet(3, s2K2, "0.7");
    s.CellSet(3, s2Value1, "10");
    s.CellSet(3, s2Value2, "10");
    s.RowSet(s2Value3, "11");
    EXPECT_EQ(s.Value(s2TaxBase), "50583"); // 50582.7
    EXPECT_EQ(s.Value(s2Tax), "7587");      // 7587.45
    for (auto [base, tax10, tax09] :
         {std::tuple{"1", "0", "0"}, {"10", "2", "2"}, {"30", "5", "4"}}) {
      s.RowSet(s2TaxBase, base);
      EXPECT_EQ(s.Value(s2Tax), even ? tax09 : tax10) << base;
    }
    s.RowSet(s2Okato, "4540");
    EXPECT_EQ(s.Value(s2Okato), "45400000000");
    s.RowSet(s2Month2, "05");
    EXPECT_EQ(s.Value(s2Month1) + s.Value(s2Month2) + s.Value(s2Month3), "040506");
    s.RowSet(s2K1, "");
    EXPECT_EQ(s.Value(s2K1), even ? "1.148" : "1.295");
    s.RowSet(s2Activity, "123");
    EXPECT_EQ(s.Value(s2Activity), "23");
    EXPECT_EQ(s.Value(s2Base), "");
    s.RowSet(s2Activity, "22");
    EXPECT_EQ(s.Value(s2Base), even ? "" : "4500");
    s.RowSet(s2Activity, "0");
    EXPECT_EQ(s.Value(s2Activity) + s.Value(s2Base), "");
  }
}

// Section 3: the reduction at most half of the tax (truncated in 2010, to even in 2009), line
// 060 the rest; tax-calculation sheets one an OKATO, the payable tax shared by tax base.
TEST_F(TDecl10Test, Section3AndTaxSheets) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    const bool even = &e == &Editions[1];
    auto w = Window(e);
    TEFColLi_D060_3 &s3 = *w->List3;
    s3.RowSet(1, "10001");
    s3.CellSet(3, 2, "3000");
    s3.RowSet(3, "3000");
    EXPECT_EQ(s3.Value(4), "5000");
    EXPECT_EQ(s3.Value(5), "5001");
    s3.RowSet(1, "10003");
    s3.RowSet(4, "6000");
    EXPECT_EQ(s3.Value(4), even ? "5002" : "5001");
    EXPECT_EQ(s3.Value(5), even ? "5001" : "5002");
  }
  auto w = Window(Editions[0]);
  w->Part2->SheetAppend();
  w->Part2->SheetAppend();
  const char *okato[] = {"45", "46", "45"};
  const char *bases[] = {"100", "300", "100"};
  for (int i = 0; i < 3; ++i) {
    w->Sheet2(i).RowSet(s2Okato, okato[i]);
    w->Sheet2(i).RowSet(s2TaxBase, bases[i]);
  }
  w->Section3TotalsFromSection2();
  EXPECT_EQ(w->List3->Value(0), "500");
  EXPECT_EQ(w->List3->Value(1), "75"); // 15 + 45 + 15
  ASSERT_EQ(w->Tax->Count(), 2);
  EXPECT_EQ(w->SheetT(0).Value(0), "45000000000");
  EXPECT_EQ(w->SheetT(0).Value(1), "30"); // 75 x 200 / 500
  EXPECT_EQ(w->SheetT(1).Value(1), "45");
  w->Sheet2(1).RowSet(s2Okato, "");
  w->Section3TotalsFromSection2();
  EXPECT_EQ(w->SheetT(1).Value(0), "00000000000");
  // Sheets without a code yet share one territory, not one tax sheet each.
  for (int i = 0; i < 3; ++i)
    w->Sheet2(i).RowSet(s2Okato, "");
  w->Section3TotalsFromSection2();
  ASSERT_EQ(w->Tax->Count(), 1);
  EXPECT_EQ(w->SheetT(0).Value(1), "75");
}

// The sheets: the only one cannot be deleted; a deleted one renumbers those after it; a
// cancelled edit restores the sheet as it was.
TEST_F(TDecl10Test, SheetsDeleteAndCancel) {
  auto w = Window(Editions[0]);
  w->Part2->LineSelect(0);
  EXPECT_FALSE(w->Part2->DeleteAllowed());
  int key = Qt::Key_F8;
  w->Part2->ListBoxKeyDown(key, Qt::NoModifier);
  EXPECT_EQ(w->Part2->Count(), 1);
  for (int i = 1; i < 4; ++i) {
    w->Part2->SheetAppend();
    w->Sheet2(i).RowSet(s2Okato, StrOfInt(40 + i));
  }
  w->Part2->LinesRebuild();
  w->Part2->RowSelect(1);
  User().In("Внимание!").Answer(mrYes);
  w->Part2->SheetDelete();
  ASSERT_EQ(w->Part2->Count(), 3);
  EXPECT_EQ(w->Sheet2(1).Value(s2Okato), "42000000000");
  EXPECT_EQ(w->Part2->Sheets[1]->SheetNumber, 1);
  std::string label;
  w->Part2->CellTextGet(1, 2, label, "");
  EXPECT_EQ(label, "Лист: 3");

  w->Part2->RowSelect(0);
  w->Sheet2(0).RowSet(s2K2, "0.9");
  User()
      .In("FormD060Sheet")
      .Then([&](QDialog *D) {
        auto &sheet = static_cast<TFormD060Sheet &>(*D);
        sheet.List->ValueEditBegin(3, s2K2);
        sheet.List->RowSet(s2K2, "2");
        sheet.List->RowSet(s2K1, "3");
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrCancel);
  w->Part2->SheetEdit();
  EXPECT_EQ(w->Sheet2(0).Value(s2K2), "0.9");
  EXPECT_EQ(w->Sheet2(0).Value(s2K1), "1.295");
}

// Loading the declaration writes "Ожидайте..." over each list of the window while its columns
// are built, the sheet lists included, then shows its rows.
TEST_F(TDecl10Test, ListsWaitWhileTheirColumnsAreBuilt) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e);
    w->show();
    TLxBase record;
    const std::string wait = "[Ожидайте...]|[]";
    EXPECT_EQ(PaintedWhileFilled({{"sender", w->ListF.get()},
                                  {"description", w->List0.get()},
                                  {"Section 1", w->List1.get()},
                                  {"Section 3", w->List3.get()},
                                  {"Section 2 sheets", w->Part2.get()},
                                  {"tax sheets", w->Tax.get()}},
                                 [&] { w->ListsLoad(record); }),
              (std::map<std::string, std::string>{{"sender", wait},
                                                  {"description", wait},
                                                  {"Section 1", wait},
                                                  {"Section 3", wait},
                                                  {"Section 2 sheets", wait},
                                                  {"tax sheets", wait}}));
  }
}

// A cancelled edit leaves a sheet as it was, also a K2 emptied before the window opened: it
// neither comes back as "1" nor recomputes the tax base.
TEST_F(TDecl10Test, CancelledEditKeepsEmptiedValues) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e, &e == &Editions[1] ? "2009" : "2010");
    TEFColLi_D060_2 &s = w->Sheet2(0);
    s.RowSet(s2Activity, "07");
    for (int m : {s2Value1, s2Value2, s2Value3})
      s.RowSet(m, "10");
    s.RowSet(s2K2, "");
    w->Part2->LinesRebuild();
    ASSERT_EQ(s.Value(s2TaxBase), "0");
    User()
        .In("FormD060Sheet")
        .Then([](QDialog *D) {
          auto &sheet = static_cast<TFormD060Sheet &>(*D);
          sheet.List->ValueEditBegin(3, s2Value1);
          sheet.List->RowSet(s2Value1, "20");
          ClickButton(D, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrCancel);
    w->Part2->RowSelect(0);
    ClickButton(w.get(), "BitBtnPart2Edit");
    EXPECT_EQ(User().Pending(), 0u);
    TEFColLi_D060_2 &after = w->Sheet2(0);
    EXPECT_EQ(after.Value(s2K2), "");
    EXPECT_EQ(after.Value(s2Value1), "10");
    EXPECT_EQ(after.Value(s2TaxBase), "0");
    EXPECT_EQ(after.Value(s2Tax), "0");
    EXPECT_EQ(after.Value(s2Base), "1800");
  }
}

// A sheet added in the third quarter starts on July to September; saved with April it is kept
// after the warning. Esc on a sheet window without an edit closes it without a question. The
// sheet window opens centred on the screen, not over the editor.
TEST_F(TDecl10Test, SheetAddFirstMonthWarning) {
  auto w = Window(Editions[0]);
  w->List0->RowSet(d0Period, "23");
  // The editor moved aside: the sheet still opens in the middle of the screen.
  w->show();
  w->move(0, 0);
  std::string months;
  std::vector<std::string> boxes;
  User()
      .In("FormD060Sheet")
      .Then([&](QDialog *D) {
        auto &sheet = static_cast<TFormD060Sheet &>(*D);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(D->pos(), QPoint(screen.x() + (screen.width() - D->width()) / 2,
                                   screen.y() + (screen.height() - D->height()) / 2));
        months = QtToCp(D->windowTitle()) + "|" + sheet.List->Value(s2Month1) + "|" +
                 sheet.List->Value(s2Month2) + "|" + sheet.List->Value(s2Month3);
        sheet.List->ValueEditBegin(3, s2Month1);
        sheet.List->RowSet(s2Month1, "04");
        sheet.List->ValueEditEnd(3, s2Month1);
        ClickButton(D, "BitBtnOK");
      })
      .In("Внимание!")
      .Then(Note(boxes, mrOK));
  ClickButton(w.get(), "BitBtnPart2Add");
  EXPECT_EQ(months, "Раздел 2. Добавление листа: 2|07|08|09");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "\rПервый месяц отчетного периода = 4\rА для периода (23) должен быть = 7!\r");
  ASSERT_EQ(w->Part2->Count(), 2);
  EXPECT_EQ(w->Sheet2(1).Value(s2Month1), "04");

  // Esc without an edit: closed at once (a question would be an unexpected window).
  w->Part2->RowSelect(1);
  User().In("FormD060Sheet").Then([](QDialog *D) { D->reject(); });
  w->Part2->SheetEdit();
  EXPECT_EQ(w->Part2->Count(), 2);
}

// The title bar's close asks the close question also while a value is being edited (only Esc is
// left to the editor then): "Вернуться" keeps the window with Сохранить focused, "Отменить"
// closes it with the edit undone.
TEST_F(TDecl10Test, SheetWindowClosedDuringEdit) {
  auto w = Window(Editions[0]);
  w->Part2->RowSelect(0);
  w->Sheet2(0).RowSet(s2K2, "0.9");
  std::vector<std::string> boxes;
  std::string seen;
  User()
      .In("FormD060Sheet")
      .Then([&](QDialog *D) {
        auto &sheet = static_cast<TFormD060Sheet &>(*D);
        // The value typed, its editor still open.
        sheet.List->ValueEditBegin(3, s2K2);
        sheet.List->CellSet(3, s2K2, "2");
        for (int round = 0; round < 2 && D->isVisible(); ++round) {
          D->close();
          seen += std::string(D->isVisible() ? "open" : "closed") +
                  (D->isVisible() && sheet.focusWidget() == sheet.BitBtnOK ? "+OK" : "") + "|";
        }
        if (D->isVisible())
          ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(Note(boxes, mrOK))
      .In("Внимание!")
      .Then(Note(boxes, mrCancel));
  w->Part2->SheetEdit();
  EXPECT_EQ(seen, "open+OK|closed|");
  const std::string question =
      "\rВ Раздел 2 были внесены изменения!\rОтменить их или вернуться для сохранения?\r";
  EXPECT_EQ(boxes, std::vector<std::string>({question, question}));
  EXPECT_EQ(w->Sheet2(0).Value(s2K2), "0.9");
}

// Both kinds of sheet window open centred on the screen, also when the declaration window was
// moved off the centre and made larger.
TEST_F(TDecl10Test, SheetWindowsCentredOnScreen) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e);
    w->show();
    w->setGeometry(0, 0, 900, 700);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::vector<QPoint> at;
    const auto seen = [&at](QDialog *D) {
      at.push_back(D->pos());
      ClickButton(D, "BitBtnCancel");
    };
    BothSheetsEdit(*w, seen);
    const QPoint centred(screen.x() + (screen.width() - 600) / 2,
                         screen.y() + (screen.height() - 480) / 2);
    EXPECT_EQ(at, std::vector<QPoint>({centred, centred}));
  }
}

// Both kinds of sheet window open with the focus on the sheet's list, and Tab runs from the
// list through its notes to "Сохранить" and "Отменить", as the window reads top to bottom.
TEST_F(TDecl10Test, SheetWindowsFocusAndTabOrder) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e);
    w->show();
    std::vector<std::string> seen;
    const auto note = [&seen](QDialog *D) {
      auto &sheet = static_cast<TFormD060Sheet &>(*D);
      QApplication::processEvents();
      std::string order;
      for (const std::string &name : WindowDump(D).TabOrder)
        order += name + " ";
      seen.push_back(std::string(sheet.focusWidget() == sheet.List->ListBox ? "list" : "other") +
                     ": " + order);
      ClickButton(D, "BitBtnCancel");
    };
    BothSheetsEdit(*w, note);
    EXPECT_EQ(seen,
              std::vector<std::string>({"list: PanelMainLxColLiListBox PanelMainLxEFColLiNameMemo "
                                        "PanelMainLxEFColLiCommentMemo BitBtnOK BitBtnCancel ",
                                        "list: PageControl1 LxColLiListBox LxEFColLiNameMemo "
                                        "LxEFColLiCommentMemo BitBtnOK BitBtnCancel "}));
  }
}

// The tax-calculation sheet shows its list on the page "Раздел &1" beside an empty "Раздел &3.1";
// it opens on the first page, whose list starts on its first line again when it comes back.
// The document button stays disabled; the pages, the sheet lists and the organisation button
// carry their hints.
TEST_F(TDecl10Test, TaxSheetPagesDocumentButtonAndHints) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e);
    EXPECT_FALSE(w->BitBtnRtf->isEnabled());
    // The bar: "Доку&мент", "Ф&айл", then "След. период".
    w->show();
    EXPECT_LT(w->BitBtnRtf->x(), w->BitBtnFile->x());
    EXPECT_LT(w->BitBtnFile->x(), w->BitBtnPeriod->x());
    EXPECT_EQ(StatusLineOver(w->PageControl1), "Декларируемая информация");
    w->hide();
    std::string hints;
    for (int i = 0; i < w->PageControl1->count(); ++i)
      hints += QtToCp(w->PageControl1->tabToolTip(i)) + "|";
    hints += QtToCp(w->Part2->ListBox->toolTip()) + "|" + QtToCp(w->Tax->ListBox->toolTip()) + "|" +
             QtToCp(w->BitBtnFirm->toolTip());
    EXPECT_EQ(hints, "Отправитель|Описание формы|Раздел 1|Раздел 2|Раздел 3|Расчет налога|Раздел "
                     "2 (список)|Расчет налога (список)|-");
    w->Tax->RowSelect(0);
    std::map<std::string, std::string> seen;
    User().In("FormD060Sheet").Then([&](QDialog *D) {
      auto &sheet = static_cast<TFormD060Sheet &>(*D);
      QTabWidget *pages = sheet.PageControl1;
      ASSERT_NE(pages, nullptr);
      seen["pages"] = QtToCp(pages->tabText(0)) + "|" + QtToCp(pages->tabText(1));
      seen["current"] = StrOfInt(pages->currentIndex());
      seen["list on page 1"] = pages->widget(0)->isAncestorOf(sheet.List->ListBox) ? "1" : "";
      sheet.List->RowSelect(1);
      pages->setCurrentIndex(1);
      seen["row on page 2"] = StrOfInt(sheet.List->RowSelected());
      pages->setCurrentIndex(0);
      seen["row back"] = StrOfInt(sheet.List->RowSelected());
      ClickButton(D, "BitBtnCancel");
    });
    w->Tax->SheetEdit();
    const std::map<std::string, std::string> expected = {{"pages", "Раздел &1|Раздел &3.1"},
                                                         {"current", "0"},
                                                         {"list on page 1", "1"},
                                                         {"row on page 2", "1"},
                                                         {"row back", "0"}};
    EXPECT_EQ(seen, expected);
  }
}

// Each sheet list's buttons follow it: on a bar right of the list, from its top, and Tab runs
// from the list to "Добавить" and "Исправить" (the last sheet cannot be deleted).
TEST_F(TDecl10Test, SheetButtonsRightOfTheirLists) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Window(e);
    w->show();
    for (const auto &[page, add] :
         {std::pair{"TabSheet2", "BitBtnPart2Add"}, std::pair{"TabSheet4", "BitBtnTaxAdd"}}) {
      SCOPED_TRACE(page);
      w->PageControl1->setCurrentWidget(w->findChild<QWidget *>(QString::fromLatin1(page)));
      QApplication::processEvents();
      const TWindowDump d = WindowDump(w.get());
      const std::string panel = std::string(page) + "Panel";
      const QRect list = d.Find(panel)->Geometry, button = d.Find(add)->Geometry;
      EXPECT_GE(button.left(), list.right());
      EXPECT_EQ(button.top(), list.top());
      EXPECT_EQ(d.TabNext(panel + "LxColLiListBox"), add);
    }
  }
}

// The check in its order: the taxpayer, the sender, the description, the code, the sheets with
// K1 of the year (10a only); then the next period steps 24 of 2010 to 21 of 2011 with "1.372".
TEST_F(TDecl10Test, CheckAndNextPeriod) {
  auto w = Window(Editions[0]);
  std::vector<std::string> boxes;
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  EXPECT_FALSE(w->CheckDeclaration());
  EXPECT_EQ(boxes.back(),
            "\rНе указан налогоплательщик!\r\rВыберите налогоплательщика из справочника.\r");
  w->Firm = std::make_unique<kit::TOrgChoice>(Settings.FileFirm, kit::TOrgCounter::Busy, "\\ \\1");
  const TCard sender = {{"Ф_Л", "2"},
                        {"Ф_ФНС", "7702"},
                        {"Ф_ФНС1", "7702"},
                        {"Ф_ФФ", "Иванов"},
                        {"Ф_ФИ", "Иван"},
                        {"Ф_ИНН", "500100732259"},
                        {"Ф_ОКВЭД", "52"},
                        {"Ф_П", "1"},
                        {"Ф_ПФ", "Иванов"},
                        {"Ф_ПИ", "Иван"},
                        {"П1_10", "18210502020021000110"},
                        {"Д_М", "320"},
                        {"П2_0_10", "07"},
                        {"П2_0_202", "77"},
                        {"П2_0_30", "45"},
                        {"П2_0_80", "1.295"}};
  w = Window(Editions[0], "2010", sender);
  w->Firm = std::make_unique<kit::TOrgChoice>(Settings.FileFirm, kit::TOrgCounter::Busy, "\\ \\1");
  w->List0->RowSet(d0Date, "20.01.2011");
  EXPECT_TRUE(w->CheckDeclaration());
  // A person's place code outside 120 and 320: "Вернуться" opens the description on the place's
  // row.
  w->List0->RowSet(d0Place, "214");
  w->List0->RowSelect(0);
  w->PageControl1->setCurrentIndex(0);
  User().In("Внимание!").Then(Note(boxes, mrOK));
  EXPECT_FALSE(w->CheckDeclaration());
  EXPECT_EQ(boxes.back(), "\rДля \"Физического лица\" кодом места,\rпо которому представляется "
                          "документ,\rможет быть один из [120,320]!\r");
  EXPECT_EQ(w->PageControl1->currentIndex(), 1);
  EXPECT_EQ(w->List0->RowSelected(), d0Place);
  // An emptied place code is none of them either; "Оставить так" lets it pass.
  w->List0->RowSet(d0Place, "");
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  boxes.clear();
  EXPECT_TRUE(w->CheckDeclaration());
  EXPECT_EQ(boxes, std::vector<std::string>({"\rДля \"Физического лица\" кодом места,\rпо "
                                             "которому представляется документ,\rможет быть "
                                             "один из [120,320]!\r"}));
  w->List0->RowSet(d0Place, "320");
  w->Sheet2(0).RowSet(s2K1, "1.3");
  User().In("Внимание!").Then(Note(boxes, mrCancel));
  EXPECT_FALSE(w->CheckDeclaration());
  EXPECT_EQ(boxes.back(), "\rК1=1.295 для 2010 года\rРаздел 2. Лист: 1!\r");
  // The 2009 form checks no K1 and wants the old code whatever the year.
  auto w9 = Window(Editions[1], "2009", sender);
  w9->Firm = std::make_unique<kit::TOrgChoice>(Settings.FileFirm, kit::TOrgCounter::Busy, "\\ \\1");
  w9->List0->RowSet(d0Date, "20.01.2010");
  w9->Sheet2(0).RowSet(s2K1, "1.3");
  EXPECT_TRUE(w9->CheckDeclaration());

  w->List0->RowSet(d0Period, "24");
  User().In("Внимание!").Then(Note(boxes, mrOK));
  w->NextPeriod();
  EXPECT_EQ(boxes.back(), "\rУстановленный период: (24) \"4 квартал-2010\"\rСледующий возможный: "
                          "(21) \"1 квартал-2011\"\rУстановить следующий период?\r");
  EXPECT_EQ(w->List0->Value(d0Period) + " " + w->List0->Value(d0Year), "21 2011");
  EXPECT_EQ(w->Sheet2(0).Value(s2K1), "1.372");
  w9->List0->RowSet(d0Period, "24");
  User().In("Сообщение").Then(Note(boxes, mrOK));
  w9->NextPeriod();
  EXPECT_EQ(boxes.back(), "\rДля периода (24) \"4 квартал\" нет следующего!\r");

  // A sheet added after the step defaults to K1 of the card's year, still 2010 until saved.
  w = Window(Editions[0]);
  w->List0->RowSet(d0Period, "24");
  User().In("Внимание!").Then(Note(boxes, mrOK));
  w->NextPeriod();
  User().In("FormD060Sheet").Then([](QDialog *D) { ClickButton(D, "BitBtnOK"); });
  ClickButton(w.get(), "BitBtnPart2Add");
  ASSERT_EQ(w->Part2->Count(), 2);
  EXPECT_EQ(w->Sheet2(0).Value(s2K1) + " " + w->Sheet2(1).Value(s2K1), "1.372 1.295");
}

// Which sender is filled whole: 2010 refills a declaration never saved (no "Д_Д") even when its
// record file was there; 2009 only one whose record file this opening made.
TEST_F(TDecl10Test, SenderFilledWholeByEdition) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ОКВЭД", "52.11"}});
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    MainWrite({{"Ф_ОКВЭД", "01.01"}});
    TDocValues values = {"ЕНВД", ref, "2010", "21", "0", "20100415", "1"};
    std::string okved;
    User().In("FormD060").Then([&](QDialog *D) {
      okved = static_cast<TFormD060Of2010 &>(*D).ListF->Value(sOKVED);
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(e.Host().Execute(values));
    EXPECT_EQ(okved, &e == &Editions[0] ? "52.11" : "01.01");
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The card's type is read as an integer in both years: "00" is an organisation's, with its KPP
// and the type "1".
TEST_F(TDecl10Test, CardTypeReadAsInteger) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"Тип", "00"}});
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    TDocValues values = {"ЕНВД", ref, "2010", "21", "0", "20100415", "1"};
    std::string seen;
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2010 &>(*D);
      seen = w.ListF->Value(sType) + "|" + w.ListF->Value(sKPP);
      w.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(e.Host().Execute(values));
    EXPECT_EQ(seen, "1|770101001");
    OsFileDelete(Doc + "Main.LXB");
  }
}

// Runs Seen when Watched receives an event of Type, before the widget handles it.
class TEventSpy : public QObject {
public:
  TEventSpy(QObject *Watched, QEvent::Type Type, std::function<void()> Seen)
      : Type(Type), Seen(std::move(Seen)) {
    Watched->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == Type)
      Seen();
    return false;
  }

private:
  QEvent::Type Type;
  std::function<void()> Seen;
};

// At its first showing the window runs the selection change of Sections 1, 2, 3, the tax
// sheets, the sender and the description, in this order; then the sender tab's list starts on
// its first line.
TEST_F(TDecl10Test, FirstShowingSelectionOrder) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    Values = {"ЕНВД", "", "2010", "21", "0", "20100415", "1"};
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    TFormD060Of2010 w(e.Host(), use, Values, e.Edition);
    // What the loading selects is left out: the order counts from the showing on.
    std::vector<std::string> order;
    TEventSpy shown(&w, QEvent::Show, [&order] { order.clear(); });
    const std::pair<TLxColLi *, const char *> lists[] = {
        {w.ListF.get(), "sender"}, {w.List0.get(), "description"}, {w.List1.get(), "1"},
        {w.Part2.get(), "2"},      {w.List3.get(), "3"},           {w.Tax.get(), "tax"}};
    for (const auto &[list, name] : lists)
      list->OnSelectionChange = [&order, name = name](TLxColLi *) { order.push_back(name); };
    User().In("FormD060").Then([&](QDialog *D) { ClickButton(D, "BitBtnCancel"); });
    EXPECT_FALSE(w.Run(true));
    ASSERT_GE(order.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6),
              (std::vector<std::string>{"1", "2", "3", "tax", "sender", "description"}));
    EXPECT_TRUE(std::all_of(order.begin() + 6, order.end(),
                            [](const std::string &Name) { return Name == "sender"; }));
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The kinds each plug-in offers and converts: K1 of the target year on every sheet (one
// without "П2Ч"), Section 3 computed anew; 2008 to 2007 renumbers the activities and asks for
// reviews after the record is written; a folder without a record is not converted.
TEST_F(TDecl10Test, KindConversions) {
  std::string list = "untouched";
  EXPECT_TRUE(imputeddecl10a::TestHost().VeveChangePossible("ImputedDecl09a", "", list));
  EXPECT_EQ(list, "ImputedDecl10aImputedDecl08a");
  EXPECT_FALSE(imputeddecl10a::TestHost().VeveChangePossible("ImputedDecl08a", ",", list));
  EXPECT_TRUE(imputeddecl09a::TestHost().VeveChangePossible("ImputedDecl08a", ",", list));
  EXPECT_EQ(list, "ImputedDecl09a,ImputedDecl07a");

  const struct {
    kit::THost &(*Host)();
    const char *From, *To, *K1;
  } rows[] = {{imputeddecl10a::TestHost, "ImputedDecl09a", "ImputedDecl10a", "1.295"},
              {imputeddecl10a::TestHost, "ImputedDecl10a", "ImputedDecl09a", "1.148"},
              {imputeddecl10a::TestHost, "ImputedDecl09a", "ImputedDecl08a", "1.081"},
              {imputeddecl09a::TestHost, "ImputedDecl08a", "ImputedDecl09a", "1.148"}};
  for (const auto &r : rows)
    for (const char *sheets : {"2", ""}) {
      SCOPED_TRACE(std::string(r.From) + " " + r.To + " " + sheets);
      MainWrite({{"П2Ч", sheets}, {"П2_0_80", "1"}, {"П2_1_80", "1"}, {"П3_10", "5"}});
      EXPECT_TRUE(r.Host().VeveChange(r.From, r.To));
      TCard card = MainCard();
      EXPECT_EQ(card["П2_0_80"], r.K1);
      EXPECT_EQ(card["П2_1_80"], *sheets ? r.K1 : "1");
      EXPECT_EQ(card.count("П3_10"), 0u);
      EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
      OsFileDelete(Doc + "Main.LXB");
    }

  MainWrite({{"П2Ч", "4"},
             {"П2_0_10", "06"},
             {"П2_1_10", "12"},
             {"П2_2_10", "20"},
             {"П2_3_10", ""},
             {"П3_10", "5"}});
  std::vector<std::string> boxes;
  User().In("Внимание!").Then(Note(boxes, mrOK)).In("Внимание!").Then(Note(boxes, mrOK));
  EXPECT_TRUE(imputeddecl09a::TestHost().VeveChange("ImputedDecl08a", "ImputedDecl07a"));
  TCard card = MainCard();
  EXPECT_EQ(card["П2_0_10"] + card["П2_1_10"] + card["П2_2_10"] + card["П2_3_10"], "05101601");
  EXPECT_EQ(card["П2_3_80"], "1.096");
  EXPECT_EQ(card["П3_10"], "5");
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: 1\r\"Величина "
                       "показателя\".\r",
                       "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: 3\r\"Величина "
                       "показателя\".\r"}));
  OsFileDelete(Doc + "Main.LXB");

  // A folder without the record gets it made empty, as opening it would, and is not
  // converted; a pair the plug-in does not handle opens nothing.
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.From) + " " + r.To + " no file");
    EXPECT_FALSE(r.Host().VeveChange(r.From, r.To));
    EXPECT_TRUE(OsFileExists(Doc + "Main.LXB"));
    EXPECT_EQ(MainCard(), TCard());
    OsFileDelete(Doc + "Main.LXB");
  }
  EXPECT_FALSE(imputeddecl10a::TestHost().VeveChange("ImputedDecl08a", "ImputedDecl09a"));
  EXPECT_FALSE(OsFileExists(Doc + "Main.LXB"));
}

// The bottom bar in the order "Доку&мент", "Ф&айл", "След. период"; the 2009 window puts
// "Сохранить" and "Отменить" at the bar's right end, 110 wide (half the bar less 24 is more in
// a window of its least width), 8 apart; the 2010 window leaves them as the bar lays them out.
TEST_F(TDecl10Test, BottomBarButtons) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    const bool y09 = &e == &Editions[1];
    auto w = Window(e);
    w->show();
    for (int width : {600, 900}) {
      w->resize(width, 480);
      QCoreApplication::processEvents();
      const QPushButton *ok = w->BitBtnOK, *cancel = w->BitBtnCancel, *file = w->BitBtnFile;
      EXPECT_LT(w->BitBtnRtf->x(), file->x());
      EXPECT_LT(file->x(), w->BitBtnPeriod->x());
      EXPECT_LT(w->BitBtnPeriod->x(), ok->x());
      EXPECT_EQ(cancel->width() == 110 && ok->width() == 110, y09) << width;
      EXPECT_EQ(ok->x() + ok->width() + 8 == cancel->x(), y09) << width;
      if (y09) {
        EXPECT_EQ(cancel->x() + cancel->width(), w->PageControl1->geometry().right() + 1 - 8);
      }
    }
  }
}

// The window over the host: the sender from the card through Orgs07a, the card counted busy
// while open, the declaration written while open and every key read back; the register gets
// its values back with the number as it came. The 2009 form fills the whole sender only for a
// record file it made; 2010 for a declaration never saved. Only the 2010 window is maximised.
TEST_F(TDecl10Test, WindowOverHost) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"},
                      {"ФНС", "7702"},
                      {"ОКВЭД", "52.11"},
                      {"ОТ", "495-1234567"},
                      {"ОФ", "Петров"},
                      {"ОИ", "Пётр"}});
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    const bool y09 = &e == &Editions[1];
    TDocValues values = {"ЕНВД", ref, y09 ? "2009" : "2010", "22", "0", "20100715", "7"};
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2010 &>(*D);
      // The 2010 window is maximised, the 2009 one keeps its size.
      EXPECT_EQ(D->isMaximized(), !y09);
      EXPECT_EQ(Counter(ref, "З"), "1");
      EXPECT_EQ(QtToCp(w.EditFirm->text()), "Иванов Иван Иванович");
      EXPECT_EQ(w.ListF->Value(sType), "2");
      EXPECT_EQ(w.ListF->Value(sSurname) + w.ListF->Value(sINN), "Иванов500100732259");
      EXPECT_EQ(w.ListF->Value(sOfficeTo), "7702");
      EXPECT_EQ(w.ListF->Value(sSignerSurname) + w.ListF->Value(sSignerName), "ПетровПётр");
      EXPECT_EQ(w.ListF->Value(sOKVED) + " " + w.ListF->Value(sTel), "52.11 495-1234567");
      EXPECT_EQ(w.Sheet2(0).Value(s2Month1), "04");
      EXPECT_EQ(w.List0->Value(d0Date), "15.07.2010");
      w.Sheet2(0).RowSet(s2Activity, "01");
      w.Sheet2(0).RowSet(4, "77");
      w.Sheet2(0).RowSet(s2Okato, "45");
      w.Sheet2(0).RowSet(s2Value1, "1");
      w.List1->RowSet(0, "18210502020021000110");
      w.Part2->LinesRebuild();
      w.Section3TotalsFromSection2();
      ClickButton(D, "BitBtnOK");
    });
    ASSERT_TRUE(e.Host().Execute(values));
    EXPECT_EQ(Counter(ref, "З"), "");
    EXPECT_EQ(values[dvPeriod] + values[dvYear] + values[dvDate] + values[dvNumber],
              std::string("22") + (y09 ? "2009" : "2010") + "201007157");
    TCard card = MainCard();
    EXPECT_EQ(card["П2_0_30"], "45000000000");
    EXPECT_EQ(card["П2Ч"] + card["П31Ч"], "11");
    EXPECT_EQ(card["П1_0_20"], "45000000000");
    EXPECT_EQ(card["Ф_ОКВЭД"], "52.11");

    // Reopened with another card value: the sender keeps what it holds.
    CardFieldsSet(ref, {{"ОКВЭД", "47.11"}});
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2010 &>(*D);
      EXPECT_EQ(w.ListF->Value(sOKVED), "52.11");
      EXPECT_EQ(w.Sheet2(0).Value(s2Activity) + w.Sheet2(0).Value(s2Okato), "0145000000000");
      EXPECT_EQ(w.Tax->Count(), 1);
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(e.Host().Execute(values));
    EXPECT_EQ(MainCard(), card);
    CardFieldsSet(ref, {{"ОКВЭД", "52.11"}});
    OsFileDelete(Doc + "Main.LXB");
  }
}

} // namespace
} // namespace envd

namespace envd {
namespace {

// The file of each edition as the receiver gets it: saved in the document folder under its
// identifier, byte for byte the golden file, well-formed XML.
TEST_F(TDecl10Test, XmlFileGolden) {
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Filled(e);
    TFormD060File10 file(
        w.get(), e.Edition, [&w] { return w->FileValues(); }, e.Host().Globals());
    file.ProgressReset();
    file.LabelProgress->setText(QStringLiteral("x"));
    file.FileBuild();
    // The label emptied, the gauge through its six steps.
    EXPECT_EQ(file.LabelProgress->text(), QString());
    EXPECT_EQ(file.GaugeProgress->value() - file.GaugeProgress->minimum(), 6);
    EXPECT_EQ(file.GaugeProgress->maximum(), 6);
    file.SaveDialogInit();
    ASSERT_TRUE(file.FileSaveQuiet());
    const std::string name = std::string("NO_ENVD_5001_5001_500100732259_") +
                             (&e == &Editions[0] ? "20110120" : "20100120") +
                             "_0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0.xml";
    EXPECT_EQ(file.FileId + ".xml", name);
    EXPECT_EQ(*file.TaxOfficeName, "5001");
    const std::string golden = SourceFolder() + "/forms/envd/" + e.Name + "/tests/data/" + name;
    EXPECT_EQ(FileBytes(Doc + name), FileBytes(golden));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Doc + name}, out), 0) << out;
    OsFileDelete(Doc + name);
  }
}

// The envelope's conditions and the tax base of a sheet without indicators, by edition.
TEST_F(TDecl10Test, XmlFileConditions) {
  const auto has = [](const std::string &Text, const std::string &Part) {
    return Text.find(Part) != std::string::npos;
  };
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    auto w = Filled(e);
    TFormD060File10 file(
        w.get(), e.Edition, [&w] { return w->FileValues(); }, e.Host().Globals());
    TEFColLi_D060_F &f = *w->ListF;
    // The base of the sheet without indicators stands in the file as "0" in 2010 only.
    w->Sheet2(1).CellSet(3, s2TaxBase, "");
    std::string text = FileText(file);
    EXPECT_TRUE(has(text, "<НПФЛ\n        ИННФЛ=\"500100732259\"\n      >\n")) << text;
    EXPECT_FALSE(has(text, "Отчество=\"\""));
    EXPECT_FALSE(has(text, "КПП="));
    EXPECT_TRUE(has(text, "НаимОрг=\"ООО Право &amp; Дело\""));
    EXPECT_EQ(has(text, "НалБаза=\"0\""), &e == &Editions[0]);
    EXPECT_EQ(has(text, "НалБаза=\"\""), &e == &Editions[1]);
    // The barcode names the receiving office, the file the taxpayer's one.
    f.CellSet(3, sOfficeTo, "5003");
    text = FileText(file);
    EXPECT_EQ(*file.TaxOfficeName, "5003");
    EXPECT_TRUE(has(text, "КодНО=\"5001\""));

    // The taxpayer signs, no document or organisation named: no СвПред; no signer's name:
    // no ФИО under "Подписант".
    for (int r : {sAgentDoc, sAgentFirm, sSignerSurname, sSignerName, sSignerPatronymic})
      f.CellSet(3, r, "");
    f.CellSet(3, sSigner, "1");
    text = FileText(file);
    EXPECT_TRUE(has(text, "  <Подписант\n      ПрПодп=\"1\"\n    >\n    </Подписант>\n")) << text;
    // A document named is written also for the taxpayer's own signature.
    f.CellSet(3, sAgentDoc, "Доверенность");
    f.CellSet(3, sSignerName, "Семен");
    text = FileText(file);
    EXPECT_TRUE(has(text, "      <ФИО\n        Фамилия=\"\"\n        Имя=\"Семен\"\n      />\n"));
    // A patronymic that is not empty is written as it stands, blanks too.
    f.CellSet(3, sSignerPatronymic, " ");
    text = FileText(file);
    EXPECT_TRUE(has(text, "        Имя=\"Семен\"\n        Отчество=\" \"\n      />\n")) << text;
    f.CellSet(3, sSignerPatronymic, "");
    EXPECT_TRUE(has(text, "      <СвПред\n        НаимДок=\"Доверенность\"\n      />\n"));

    // An organisation: "НПЮЛ" closed by "/"; a sheet of an OKATO without tax sheet is left out.
    f.CellSet(3, sType, "1");
    f.CellSet(3, sOrgName, "ООО \"Ромашка\"");
    f.CellSet(3, sINN, "7707083893");
    f.CellSet(3, sKPP, "770701001");
    w->Sheet2(2).CellSet(3, s2Okato, "47000000000");
    text = FileText(file);
    EXPECT_TRUE(has(text, "      <НПЮЛ\n        НаимОрг=\"ООО Ромашка\"\n        "
                          "ИННЮЛ=\"7707083893\"\n        КПП=\"770701001\"\n      />\n"))
        << text;
    EXPECT_FALSE(has(text, "ЛЕНИНА") || has(text, "Ленина"));
    EXPECT_TRUE(has(text, "ОКАТО=\"46000000000\"\n          НалПУ="));
  }
}

} // namespace
} // namespace envd

namespace envd {
namespace {

// Opening reads the declaration record once in both editions: the file is opened as often
// before the window shows in 2010, whose sender rule looks at the record read, as in 2009,
// whose rule looks at the file's existence.
TEST_F(TDecl10Test, RecordReadOnceOnOpening) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  MainWrite({{"Д_Д", "20.01.2011"}, {"Ф_ИНН", "500100732259"}});
  std::map<std::string, int> opens;
  for (const TEditionOf &e : Editions) {
    SCOPED_TRACE(e.Name);
    e.Host().LogDefine();
    e.Host().LogEnable();
    // The plug-in's own openings; the organisations module logs its own beside them.
    const std::string open = std::string(e.Name) + ": (20) LxBase: BaseOpen...";
    const auto count = [this, &open] {
      const std::string log = LogText();
      int n = 0;
      for (size_t at = log.find(open); at != std::string::npos; at = log.find(open, at + 1))
        ++n;
      return n;
    };
    const int before = count();
    TDocValues values = {"ЕНВД", ref, "2010", "21", "0", "20110120", "7"};
    User().In("FormD060").Then([&](QDialog *D) {
      opens[e.Name] = count() - before;
      // The stored INN stays: the record holds "Д_Д", the file exists.
      EXPECT_EQ(static_cast<TFormD060Of2010 &>(*D).ListF->Value(sINN), "500100732259");
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(e.Host().Execute(values));
    e.Host().LogDisable();
  }
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_GT(opens["ImputedDecl09a"], 0);
  EXPECT_EQ(opens["ImputedDecl10a"], opens["ImputedDecl09a"]);
}

} // namespace
} // namespace envd
