#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/common/SenderList05.h"
#include "forms/fns/common/tests/OlderListsWait.h"
#include "forms/usn/SimpleDecl05b/Edition.h"
#include "forms/usn/SimpleDecl05b/FormD051.h"
#include "forms/usn/common/tests/OlderOrgAgain.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace simpledecl05b {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace simpledecl05b

namespace {

using TCard = std::map<std::string, std::string>;
using namespace simpledecl05b;
using namespace usn;
using namespace fns;

struct TOwner : fns::TD060Form {
  void EditBegun() override {}
  void EditEnded() override {}
};

// The five lists of the 2005 form on one panel, wired as the window wires them.
struct TLists {
  TLists()
      : F(&Panel, Owner), S1(&Panel, Owner, Section1Of2005), S2(&Panel, Owner, S1),
        S21(&Panel, Owner, S2), D(&Panel, Owner, Lists, F, S2) {
    D.FollowerAdd(S21);
  }
  void Load(TLxBase &Record) {
    D.Year = "2005";
    S1.RowsLoad(Record);
    S2.RowsLoad(Record);
    S21.RowsLoad(Record);
    F.RowsLoad(Record);
    D.RowsLoad(Record);
  }
  void Save(TLxBase &Record) {
    S1.RowsSave(Record);
    S2.RowsSave(Record);
    S21.RowsSave(Record);
    F.RowsSave(Record);
    D.RowsSave(Record);
  }
  // A line by its name: "040" of Section 2, "21:050" of Section 2.1, "S030" and "S060" of
  // Section 1.
  std::string Line(const std::string &Name) const {
    if (Name == "S030")
      return S1.Value(u1Pay);
    if (Name == "S060")
      return S1.Value(u1Reduce);
    if (Name.rfind("21:", 0) == 0)
      return S21.Value(std::stoi(Name.substr(3)) / 10 - 1);
    const int code = std::stoi(Name);
    return S2.Value(code == 41 ? s2_041 : code <= 40 ? code / 10 - 1 : code / 10);
  }
  QWidget Panel;
  TOwner Owner;
  TEFColLi_Sender05 F;
  TEFColLi_D060_1 S1;
  TEFColLi_D051_2 S2;
  TEFColLi_D051_21 S21;
  TEFColLi_D060_0 D;
};

class TDecl05Test : public TKitFixture {
protected:
  TDecl05Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN05/");
    OsFolderCreate(Doc);
    HostGlobalsSet(simpledecl05b::TestHost().Globals(), Doc, "Orgs07a.dll");
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  const std::string Doc = Data + "USN05/U1/";
};

// The cascade through Sections 2, 2.1 and 1: the inputs typed in order ("21:" a row of
// Section 2.1), then the lines they give.
TEST(SimpleDecl05bSections, Cascade) {
  struct TCase {
    const char *Name, *Object, *Period;
    std::vector<std::pair<std::string, const char *>> Typed;
    std::map<std::string, std::string> Lines;
  };
  const TCase cases[] = {
      {"incomes",
       "1",
       "3",
       {{"010", "100000"}, {"110", "4000"}, {"140", "500"}, {"160", "3000"}},
       {{"040", "100000"},
        {"060", "100000"},
        {"080", "6000"},
        {"120", "3000"},
        {"150", "2500"},
        {"170", ""},
        {"180", "500"},
        {"S030", ""},
        {"S060", "500"}}},
      {"contributions under half of the tax",
       "1",
       "3",
       {{"010", "100000"}, {"110", "1000"}},
       {{"120", "1000"}, {"150", "5000"}, {"170", "5000"}, {"S030", "5000"}}},
      {"a loss carried into the year",
       "2",
       "0",
       {{"21:010", "100000"}, {"010", "1000000"}, {"020", "950000"}},
       {{"040", "50000"},
        {"21:030", "100000"},
        {"21:040", "50000"},
        {"21:050", "15000"},
        {"21:060", "85000"},
        {"050", "15000"},
        {"060", "35000"},
        {"080", "5250"},
        {"150", "5250"},
        {"170", "5250"},
        {"100", "10000"},
        {"190", "10000"},
        {"S030", "10000"}}},
      {"a loss under the cap",
       "2",
       "0",
       {{"21:010", "100"}, {"21:020", "50"}, {"010", "1000"}},
       {{"21:030", "150"}, {"21:050", "150"}, {"21:060", "0"}, {"050", "150"}, {"060", "850"}}},
      {"no loss nor minimum within the year",
       "2",
       "3",
       {{"21:010", "100000"}, {"010", "1000000"}, {"020", "950000"}},
       {{"21:040", ""}, {"050", "0"}, {"060", "50000"}, {"100", ""}, {"190", ""}}},
      {"15 % half to even down", "2", "3", {{"060", "30"}}, {{"080", "4"}}},
      {"15 % half to even up", "2", "3", {{"060", "10"}}, {{"080", "2"}}},
      {"010 below 020 + 030",
       "2",
       "3",
       {{"010", "10"}, {"020", "5"}, {"030", "20"}},
       {{"040", ""}, {"041", "15"}}},
      {"080 equal to 100",
       "2",
       "0",
       {{"010", "1000"}, {"020", "933"}},
       {{"080", "10"}, {"100", "10"}, {"190", ""}}},
      {"the years of earlier losses not counted",
       "2",
       "0",
       {{"21:080", "500"}, {"21:090", "300"}},
       {{"21:070", "800"}}},
      {"sums beyond 32 bits neither wrap nor are cut",
       "2",
       "0",
       {{"010", "5000000000"}, {"020", "1000000000"}},
       {{"040", "4000000000"},
        {"21:040", "4000000000"},
        {"060", "4000000000"},
        {"080", "600000000"},
        {"100", "50000000"},
        {"190", ""},
        {"170", "600000000"},
        {"S030", "600000000"}}},
      {"incomes beyond 32 bits",
       "1",
       "3",
       {{"010", "3000000001"}, {"110", "2147483648"}},
       {{"060", "3000000001"}, {"080", "180000000"}, {"120", "90000000"}, {"150", "90000000"}}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TLists l;
    TLxBase record;
    record.FieldSet("Д_О", c.Object);
    record.FieldSet("Д_П", c.Period);
    l.Load(record);
    for (const auto &[name, value] : c.Typed) {
      if (name == "21:080" || name == "21:090") {
        // A pair: the year first, then the amount.
        const int year = name == "21:080" ? s21_080Year : s21_080Year + 2;
        l.S21.RowSet(year, "2003");
        l.S21.RowSet(year + 1, value);
      } else if (name.rfind("21:", 0) == 0)
        l.S21.RowSet(std::stoi(name.substr(3)) / 10 - 1, value);
      else {
        const int code = std::stoi(name);
        l.S2.RowSet(code <= 40 ? code / 10 - 1 : code / 10, value);
      }
    }
    for (const auto &[line, value] : c.Lines)
      EXPECT_EQ(l.Line(line), value) << line;
  }
}

// Which rows are open by the object and the period; a switch recalculates nothing.
TEST(SimpleDecl05bSections, ObjectAndPeriodSwitches) {
  TLists l;
  TLxBase record;
  l.Load(record);
  EXPECT_EQ(l.D.Value(u0Kind) + l.D.Value(u0Period) + l.D.Value(u0Place) + l.D.Value(u0Object) +
                "|" + l.D.Value(u0Count) + "|" + l.S2.Value(s2_070) + l.S2.Value(s2_090),
            "132101|46|6");
  for (int row : {f5Surname, f5Name, f5Patronymic, f5OGRNIP})
    EXPECT_EQ(l.F.RowKindGet(row), rkReadOnly) << row;
  EXPECT_EQ(l.S21.RowKindGet(s21_010), rkReadOnly);
  for (int row : {s2_020, s2_030, s2_041, s2_050, s2_090, s2_100, s2_190})
    EXPECT_EQ(l.S2.RowKindGet(row), rkReadOnly) << row;
  l.S2.RowSet(s2_060, "1000");
  l.S2.RowSet(s2_130, "5");
  l.D.RowSet(u0Object, "2");
  EXPECT_EQ(l.D.Value(u0Count) + "|" + l.S2.Value(s2_070) + l.S2.Value(s2_090) + "|" +
                l.S2.Value(s2_080) + "|" + l.S2.Value(s2_130),
            "49|151|60|");
  EXPECT_EQ(l.S21.RowKindGet(s21_170), rkReadOnly);
  for (int row : {s2_110, s2_120, s2_130, s2_140})
    EXPECT_EQ(l.S2.RowKindGet(row), rkReadOnly) << row;
  l.D.RowSet(u0Period, "0");
  EXPECT_EQ(l.S21.RowKindGet(s21_010), rkInteger);
  EXPECT_EQ(l.S21.RowKindGet(s21_170), rkInteger);
  l.S2.RowSet(s2_020, "7");
  l.D.RowSet(u0Object, "1");
  EXPECT_EQ(l.S21.RowKindGet(s21_010), rkReadOnly);
  EXPECT_EQ(l.S2.Value(s2_020) + "|" + l.S2.Value(s2_070), "|6");
  EXPECT_EQ(l.S2.RowKindGet(s2_110), rkInteger);
}

// The record of 2005: every typed value under its key, the rates never stored, the 2005
// sender's office in row 23, the fixed end of the format not stored, keys no list shows kept.
TEST(SimpleDecl05bSections, RecordRoundTrip) {
  TLxBase record;
  record.FieldSet("Д_О", "2");
  record.FieldSet("Д_П", "0");
  record.FieldSet("Д_М", "120");
  record.FieldSet("Ф_ФНС", "7701");
  record.FieldSet("П3_81", "2003");
  record.FieldSet("П3_172", "40");
  record.FieldSet("П2_190", "12");
  TLists l;
  l.Load(record);
  EXPECT_EQ(l.F.RowInfos.size(), 24u);
  EXPECT_EQ(l.F.Value(f5OfficeTo), "7701");
  EXPECT_EQ(l.S21.Value(s21_080Year) + " " + l.S21.Value(s21_170) + " " + l.S2.Value(s2_190) + " " +
                l.D.Value(u0Place),
            "2003 40 12 120");
  EXPECT_EQ(l.D.Value(10) + " " + l.D.Value(11) + " " + l.D.Value(u0FormatTo) + " " +
                l.D.Value(u0Program),
            "3.00002 03.03.2005 17.01.2006 ТОЛМ: УСН ДЕКЛАРАЦИЯ (2005) (2008.09.03)");
  EXPECT_EQ(l.D.Value(9), "НАЛОГОВАЯ ДЕКЛАРАЦИЯ ПО ЕДИНОМУ НАЛОГУ, УПЛАЧИВАЕМОМУ В СВЯЗИ С "
                          "ПРИМЕНЕНИЕМ УПРОЩЕННОЙ СИСТЕМЫ НАЛОГООБЛОЖЕНИЯ");
  std::string caption;
  l.S1.CellGet(1, u1Pay, "", caption);
  EXPECT_EQ(caption, "Сумма единого (минимального) налога, подлежащая уплате (руб.)");
  l.S21.RowSet(s21_010, "9");
  TLxBase saved;
  l.Save(saved);
  EXPECT_EQ(saved.FieldGet("П3_10", "-") + saved.FieldGet("П3_81", "-") +
                saved.FieldGet("П3_172", "-") + saved.FieldGet("Ф_ФНС1", "-") +
                saved.FieldGet("Д_М", "-"),
            "92003407701120");
  EXPECT_EQ(saved.FieldGet("П2_70", "-") + saved.FieldGet("П2_90", "-") +
                saved.FieldGet("Д_ФК", "-"),
            "---");
}

// Execute: the record file made with the 2005 dictionary; a new document of an organisation
// filled from the card and saved without a check; reopened, every key is back; a key of
// another edition survives.
TEST_F(TDecl05Test, EditorOverHost) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2005", ref, "2005", "9", "1", "20051015", "2"};
  User().In("FormD051").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD051 &>(*D);
    EXPECT_EQ(Counter(ref, "З"), "1");
    EXPECT_EQ(w.PageControl1->count(), 5);
    // The page control's hint in the status line as well as its tool tip.
    EXPECT_EQ(StatusLineOver(w.PageControl1), "Декларируемая информация");
    EXPECT_EQ(D->minimumSize(), QSize(480, 400));
    EXPECT_NE(D->findChild<QPushButton *>(QStringLiteral("BitBtnPrint")), nullptr);
    EXPECT_EQ(D->findChild<QPushButton *>(QStringLiteral("BitBtnPeriod")), nullptr);
    // The organisation strip: the name grey and read-only, the clear button a bare picture.
    auto *firm = D->findChild<QLineEdit *>(QStringLiteral("EditFirm"));
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->isReadOnly());
    EXPECT_EQ(firm->palette().color(QPalette::Base), firm->palette().color(QPalette::Button));
    auto *clear = D->findChild<QPushButton *>(QStringLiteral("BitBtnFirmClear"));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->text().isEmpty());
    EXPECT_FALSE(clear->icon().isNull());
    EXPECT_EQ(w.ListF->Value(f5Type) + "|" + w.ListF->Value(f5INN) + "|" + w.ListF->Value(f5OGRN) +
                  "|" + w.List0->Value(u0Period) + w.List0->Value(u0Number),
              "1|7701234567|1027700000001|92");
    w.List0->RowSet(u0Object, "2");
    w.List2->RowSet(s2_010, "500");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(Counter(ref, "З"), "");
  TLxBase file;
  file.FileNameSet(Doc + "Main.LXB");
  ASSERT_TRUE(file.BaseOpen());
  ASSERT_TRUE(file.RecordGo(1) && file.View());
  EXPECT_EQ(file.FieldGet("П3_*", "") + "|" + file.FieldGet(D060RecalcKey, "-"),
            "Показатели Раздела 2.1|-");
  file.BaseClose();
  TCard card = MainCard();
  EXPECT_EQ(card["Д_О"] + card["Д_П"] + card["Д_М"] + card["Д_В"] + "|" + card["П2_80"] + "|" +
                card["Ф_ОГРНЮЛ"] + "|" + card["Ф_ЮН"],
            "292101|75|1027700000001|Рога и копыта");
  EXPECT_EQ(values[dvPeriod] + values[dvStatus] + values[dvDate] + values[dvYear],
            "91200510152005");

  // A key of another edition comes back with the next save.
  TLxBUse use;
  use.FileNameSet(Doc + "Main.LXB");
  ASSERT_TRUE(
      use.RecordWrite("К", "Основные", false, [](TLxBase &r) { r.FieldSet(D060RecalcKey, "1"); }));
  card = MainCard();
  User().In("FormD051").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD051 &>(*D);
    EXPECT_EQ(w.List2->Value(s2_090) + w.List2->Value(s2_070) + w.List0->Value(u0Count), "11549");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(MainCard(), card);
}

// A value still in its editor is stored when "Сохранить" takes the focus, its line's rules
// having run: the tax of line 080 is saved with the incomes typed into line 010.
TEST_F(TDecl05Test, SaveTakesTheValueStillInItsEditor) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2005", ref, "2005", "9", "1", "20051015", "2"};
  User().In("FormD051").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD051 &>(*D);
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    w.PageControl1->setCurrentIndex(3);
    w.List2->RowSelect(s2_010);
    w.List2->ValueEditStart();
    ASSERT_EQ(w.List2->EditRow, s2_010);
    w.List2->ValueEdit->setText(QStringLiteral("100000"));
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl05b::TestHost().Execute(values));
  const TCard card = MainCard();
  EXPECT_EQ(card.at("П2_10") + "|" + card.at("П2_80") + "|" + card.at("П2_150"),
            "100000|6000|6000");
}

// The 2005 window likewise: "Сохранить" pressed on an impossible date stops at its box's
// "Вернуться", the window open on the emptied date.
TEST_F(TDecl05Test, ImpossibleDateStopsTheSave) {
  TDocValues values = {"УСН 2005", "", "2005", "9", "1", "20051015", "2"};
  int refused = 0;
  User()
      .In("FormD051")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD051 &>(*D);
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        w.PageControl1->setCurrentIndex(1);
        w.List0->RowSelect(u0Date);
        w.List0->ValueEditStart();
        ASSERT_EQ(w.List0->EditRow, int(u0Date));
        w.List0->ValueEdit->setText(QStringLiteral("30.02.2005"));
        QTest::mouseClick(D->findChild<QPushButton *>(QStringLiteral("BitBtnOK")), Qt::LeftButton);
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(D->isVisible());
        EXPECT_EQ(w.List0->Value(u0Date), "");
        EXPECT_EQ(D->focusWidget(), w.List0->ListBox);
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&refused](QDialog *B) {
        ++refused;
        B->done(mrOK); // "Вернуться"
      })
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить" the changes
  EXPECT_FALSE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2005 window's own close asks and closes while a value is edited.
TEST_F(TDecl05Test, CloseWhileAValueIsEditedAsks) {
  TDocValues values = {"УСН 2005", "", "2005", "9", "1", "20051015", "2"};
  int asked = 0;
  User()
      .In("FormD051")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD051 &>(*D);
        w.PageControl1->setCurrentIndex(3);
        w.List2->RowSelect(s2_010);
        w.List2->ValueEditStart();
        ASSERT_EQ(w.List2->EditRow, s2_010);
        D->close();
      })
      .In("Внимание!")
      .Then([&asked](QDialog *B) {
        ++asked;
        B->done(mrCancel); // "Отменить" the changes
      });
  EXPECT_FALSE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(User().Pending(), 0u);
}

// Clearing the organisation is a change: cancelling asks, "Вернуться" keeps the window with the
// save button focused, "Отменить" closes without saving.
TEST_F(TDecl05Test, ClearedOrganisationAsksBeforeClosing) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2005", ref, "2005", "9", "1", "20051015", "2"};
  std::vector<std::string> boxes;
  const auto note = [&boxes](int Answer) {
    return [&boxes, Answer](QDialog *B) {
      boxes.push_back(BoxText(B));
      B->done(Answer);
    };
  };
  User()
      .In("FormD051")
      .Then([&](QDialog *D) {
        ClickButton(D, "BitBtnFirmClear");
        EXPECT_EQ(Counter(ref, "З"), "");
        ClickButton(D, "BitBtnCancel");
        EXPECT_TRUE(D->isVisible());
        EXPECT_EQ(D->focusWidget(), D->findChild<QPushButton *>(QStringLiteral("BitBtnOK")));
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(note(mrOK))
      .In("Внимание!")
      .Then(note(mrCancel));
  EXPECT_FALSE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  const std::string asked =
      "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для сохранения?\r";
  EXPECT_EQ(boxes, (std::vector<std::string>{asked, asked}));
  EXPECT_EQ(values[dvFirm], ref);
}

// The same organisation chosen again asks in an OK/Cancel box, "Обновить" answering 1 and
// "Не обновлять" 2: the second fills only the emptied INN, the first refills the typed name.
TEST_F(TDecl05Test, SameOrganisationAgainAsksOKOrCancel) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2005", ref, "2005", "9", "1", "20051015", "2"};
  SameOrganisationAgainAsked<TFormD051>("FormD051",
                                        [&] { return simpledecl05b::TestHost().Execute(values); });
}

// Loading the declaration writes "Ожидайте..." over each of the five lists while its columns
// are built, then shows its rows.
TEST_F(TDecl05Test, ListsWaitWhileTheirColumnsAreBuilt) {
  TDocValues values = {"УСН 2005", "", "2005", "0", "1", "20060110", "2"};
  fns::ListsWaitWhileLoaded<TFormD051>(
      "FormD051",
      [](TFormD051 &w) {
        return std::map<std::string, TLxColLi *>{{"sender", w.ListF.get()},
                                                 {"description", w.List0.get()},
                                                 {"Section 1", w.List1.get()},
                                                 {"Section 2", w.List2.get()},
                                                 {"Section 2.1", w.List21.get()}};
      },
      [&] { return TestHost().Execute(values); });
}

// The shown window: its tabs focused, each list's notes show its selected row, a tab opens on its
// first line (Section 2.1's rows carry no comments), and a selected file identifier's notes follow
// it.
TEST_F(TDecl05Test, TabsOpenOnTheirFirstLineAndNotesFollow) {
  TDocValues values = {"УСН 2005", "", "2005", "0", "1", "20060110", "2"};
  User().In("FormD051").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD051 &>(*D);
    EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    const QWidget *focus = D->focusWidget();
    EXPECT_TRUE(focus && (focus == w.PageControl1 || focus == w.PageControl1->focusProxy()));
    EXPECT_EQ(w.ListF->RowSelected(), 0);
    EXPECT_EQ(QtToCp(w.ListF->NameMemo->toPlainText()), "Отправитель");
    w.List21->RowSelect(5);
    w.PageControl1->setCurrentIndex(4);
    EXPECT_EQ(w.List21->RowSelected(), 0);
    EXPECT_EQ(QtToCp(w.List21->NameMemo->toPlainText()),
              "Остаток убытка на начало налогового периода (код стр.060 декларации за "
              "предыдущий налоговый период)");
    for (int row : {0, 6, 7, 26}) {
      std::string comment = "-";
      w.List21->RowCommentGet(row, comment);
      EXPECT_EQ(comment, "") << row;
    }
    std::string comment;
    w.List2->RowCommentGet(0, comment);
    EXPECT_EQ(comment, "Сумма полученных доходов");
    w.PageControl1->setCurrentIndex(1);
    w.List0->RowSelect(u0FileId);
    w.List0->SelectionChangeCall();
    StampNowFix([] { return std::string("20060110093000"); });
    w.IdTick();
    StampNowFix({});
    EXPECT_EQ(QtToCp(w.List0->CommentMemo->toPlainText()), "*********************20060110093000");
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(simpledecl05b::TestHost().Execute(values));
}

// A declaration whose main record is there but cannot be read is said so and opens no window:
// a save of the empty lists would replace what the record holds.
TEST_F(TDecl05Test, UnreadableDeclarationOpensNoWindow) {
  const std::string file = Doc + "Main.LXB";
  TD060Use use;
  use.FileNameSet(file);
  ASSERT_TRUE(use.BaseControl(true, true, true));
  const auto [bytes, main] = MainUnreadableAppend(file);
  std::string box;
  User().In("Внимание!").Then([&](QDialog *D) {
    box = LabelText(D, "Label1");
    D->done(mrCancel);
  });
  TDocValues values = {"УСН 2005", "", "2005", "3", "1", "20050420", "1"};
  EXPECT_FALSE(simpledecl05b::TestHost().Execute(values));
  EXPECT_EQ(box.substr(0, 26), "\nОшибка чтения декларации:");
  EXPECT_EQ(User().Pending(), 0u);
  // The main record stays as it was (the module writes its own dictionary ahead of it).
  // (A dictionary the module rewrites may take new slots after them.)
  EXPECT_EQ(FileBytes(file).substr(main, bytes.size() - main), bytes.substr(main));
}

// The 2005 module changes no kind and knows no system, address data or system modules folders:
// the register finds none of those entry points.
TEST_F(TDecl05Test, HostRowWithoutKindChange) {
  char version[16] = {};
  simpledecl05b::TestHost().VersionYYYYMMDD(version);
  EXPECT_STREQ(version, "20080903");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("SimpleDecl05b"));
  EXPECT_EQ(EntriesDiffer(EntriesOrgs07a(), EntriesOrgs07aAbsent(false)), "");
}

} // namespace
