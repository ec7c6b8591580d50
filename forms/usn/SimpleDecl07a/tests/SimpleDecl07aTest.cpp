#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/usn/SimpleDecl07a/Edition.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace simpledecl07a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace simpledecl07a

namespace {

using TCard = std::map<std::string, std::string>;
using TList = std::vector<std::string>;
using namespace usn;

// A window that owns the lists of a test: it only counts the edits.
struct TOwner : fns::TD060Form {
  void EditBegun() override { ++Begun; }
  void EditEnded() override {}
  int Begun = 0;
};

// The four lists of the 2007 form on one panel, wired as the window wires them.
struct TLists {
  explicit TLists(const TOlderListsEdition &Edition)
      : F(&Panel, Owner, rkDigits), S1(&Panel, Owner, Section1Of2007),
        S2(&Panel, Owner, Edition, S1), D(&Panel, Owner, Edition, F, S2) {}
  void Load(TLxBase &Record) {
    D.Year = "2007";
    S1.RowsLoad(Record);
    S2.RowsLoad(Record);
    F.RowsLoad(Record);
    D.RowsLoad(Record);
  }
  QWidget Panel;
  TOwner Owner;
  fns::TEFColLi_Sender0708 F;
  TEFColLi_D060_1 S1;
  TEFColLi_D060_2 S2;
  TEFColLi_D060_0 D;
};

class TDecl07Test : public TKitFixture {
protected:
  TDecl07Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN07/");
    OsFolderCreate(Doc);
    HostGlobalsSet(simpledecl07a::TestHost().Globals(), Doc, "Orgs07a.dll");
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  const std::string Doc = Data + "USN07/U1/";
};

// The cascade of Section 2 under each object, with the period that governs the minimum tax:
// the inputs typed in order, then the lines they give (Section 1's 030 and 060 as "S030",
// "S060").
TEST_F(TDecl07Test, Section2Cascade) {
  struct TCase {
    const char *Name, *Object, *Period;
    std::vector<std::pair<int, const char *>> Typed;
    std::map<std::string, std::string> Lines;
  };
  const TCase cases[] = {
      {"loss",
       "2",
       "3",
       {{u2_010, "100"}, {u2_020, "150"}, {u2_030, "0"}},
       {{"040", ""}, {"041", "50"}, {"060", "0"}}},
      {"carry capped",
       "2",
       "3",
       {{u2_010, "1000"}, {u2_050, "400"}},
       {{"040", "1000"}, {"050", "300"}, {"060", "700"}, {"080", "105"}, {"S030", "105"}}},
      {"cap rounded",
       "2",
       "3",
       {{u2_010, "35"}, {u2_050, "20"}},
       {{"050", "10"}, {"060", "25"}, {"080", "4"}}},
      {"carry under the cap",
       "2",
       "3",
       {{u2_010, "1000"}, {u2_050, "200"}},
       {{"050", "200"}, {"060", "800"}, {"080", "120"}}},
      {"sums beyond 32 bits",
       "2",
       "3",
       {{u2_010, "5000000000"}, {u2_020, "1000000000"}},
       {{"040", "4000000000"}, {"060", "4000000000"}, {"080", "600000000"}, {"S030", "600000000"}}},
      {"15 % half to even down", "2", "3", {{u2_060, "30"}}, {{"080", "4"}}},
      {"15 % half to even up", "2", "3", {{u2_060, "10"}}, {{"080", "2"}}},
      {"6 %", "1", "3", {{u2_010, "1000"}}, {{"060", "1000"}, {"080", "60"}, {"S030", "60"}}},
      {"6 % 1.5", "1", "3", {{u2_010, "25"}}, {{"080", "2"}}},
      {"6 % 4.5", "1", "3", {{u2_010, "75"}}, {{"080", "4"}}},
      {"insurance capped",
       "1",
       "3",
       {{u2_010, "1000"}, {u2_110, "40"}},
       {{"110", "30"}, {"130", "30"}, {"140", ""}, {"S030", "30"}}},
      {"earlier tax beyond",
       "1",
       "3",
       {{u2_010, "1000"}, {u2_110, "30"}, {u2_120, "50"}},
       {{"130", ""}, {"140", "20"}, {"S030", ""}, {"S060", "20"}}},
      {"minimum tax of the year",
       "2",
       "0",
       {{u2_010, "1000"}, {u2_020, "990"}},
       {{"060", "10"}, {"080", "2"}, {"100", "10"}, {"150", "10"}, {"S030", "10"}}},
      {"minimum below the tax",
       "2",
       "0",
       {{u2_010, "1000"}, {u2_020, "100"}},
       {{"080", "135"}, {"100", "10"}, {"150", ""}, {"S030", "135"}}},
      {"no minimum within the year",
       "2",
       "9",
       {{u2_010, "1000"}, {u2_020, "990"}},
       {{"100", ""}, {"150", ""}, {"S030", "2"}}},
      {"080 equal to 100",
       "2",
       "0",
       {{u2_010, "1000"}, {u2_020, "933"}},
       {{"080", "10"}, {"100", "10"}, {"150", ""}}},
      {"010 below 020 + 030",
       "2",
       "3",
       {{u2_010, "10"}, {u2_020, "5"}, {u2_030, "20"}},
       {{"040", ""}, {"041", "15"}}},
  };
  const std::map<std::string, int> rows = {
      {"040", u2_040}, {"041", u2_041}, {"050", u2_050}, {"060", u2_060}, {"080", u2_080},
      {"100", u2_100}, {"110", u2_110}, {"130", u2_130}, {"140", u2_140}, {"150", u2_150}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TLists l(simpledecl07a::Lists);
    TLxBase record;
    record.FieldSet("Д_О", c.Object);
    record.FieldSet("Д_П", c.Period);
    l.Load(record);
    for (const auto &[row, value] : c.Typed)
      l.S2.RowSet(row, value);
    for (const auto &[line, value] : c.Lines) {
      const std::string got = line == "S030"   ? l.S1.Value(u1Pay)
                              : line == "S060" ? l.S1.Value(u1Reduce)
                                               : l.S2.Value(rows.at(line));
      EXPECT_EQ(got, value) << line;
    }
  }
}

// A new document has object 1; switching the object changes kinds, rates and emptied lines
// without recalculating; a stored rate survives a load under its object.
TEST_F(TDecl07Test, ObjectSwitches) {
  TLists l(simpledecl07a::Lists);
  TLxBase record;
  l.Load(record);
  EXPECT_EQ(l.D.Value(u0Object) + l.D.Value(u0Period) + "|" + l.S2.Value(u2_070) + "|" +
                l.S2.Value(u2_090) + "|" + l.D.Value(u0Count),
            "13|6||14");
  for (int row : {u2_020, u2_030, u2_040, u2_041, u2_050, u2_090, u2_100, u2_150})
    EXPECT_EQ(l.S2.RowKindGet(row), rkReadOnly) << row;
  EXPECT_EQ(l.S2.RowKindGet(u2_110), rkInteger);
  l.S2.RowSet(u2_010, "1000");
  l.S2.RowSet(u2_110, "10");
  l.D.RowSet(u0Object, "2");
  EXPECT_EQ(l.S2.Value(u2_070) + "|" + l.S2.Value(u2_090) + "|" + l.S2.Value(u2_110) + "|" +
                l.D.Value(u0Count) + "|" + l.S2.Value(u2_080),
            "15|1||21|60");
  for (int row : {u2_020, u2_030, u2_040, u2_041, u2_050, u2_100, u2_150})
    EXPECT_EQ(l.S2.RowKindGet(row), rkInteger) << row;
  EXPECT_EQ(l.S2.RowKindGet(u2_090), rkDigits);
  EXPECT_EQ(l.S2.RowKindGet(u2_110), rkReadOnly);
  l.S2.RowSet(u2_020, "100");
  l.D.RowSet(u0Object, "1");
  EXPECT_EQ(l.S2.Value(u2_020) + "|" + l.S2.Value(u2_070) + "|" + l.S2.Value(u2_090), "|6|");

  // The rate typed under object 1 is stored and comes back; a line the object empties does
  // not.
  TLxBase stored;
  stored.FieldSet("Д_О", "1");
  stored.FieldSet("П2_70", "5");
  stored.FieldSet("П2_20", "77");
  stored.FieldSet("Д_М", "x");
  TLists again(simpledecl07a::Lists);
  again.Load(stored);
  EXPECT_EQ(again.S2.Value(u2_070) + "|" + again.S2.Value(u2_020), "5|");
  TLxBase saved;
  again.S1.RowsSave(saved);
  again.S2.RowsSave(saved);
  again.D.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("П2_70", "-") + saved.FieldGet("П2_20", "-") +
                saved.FieldGet("Д_М", "-"),
            "5--");
  // The year's end date of the format is typed and stored in 2007.
  EXPECT_EQ(again.D.RowKindGet(u0FormatTo), rkDate);
  EXPECT_EQ(again.D.Value(10) + " " + again.D.Value(11) + " " + again.D.Value(u0Program),
            "3.00004 19.12.2006 ТОЛМ: SimpleDecl07a (2011.02.16)");
  // A typed budget code stays typed, an emptied one is chosen again.
  again.S1.RowSet(u1Kbk, "18210501012011000110");
  EXPECT_EQ(again.S1.RowKindGet(u1Kbk), rkDigits);
  again.S1.RowSet(u1Kbk, "");
  EXPECT_EQ(again.S1.RowKindGet(u1Kbk), rkChoice);
}

// The document identifier: INN, KPP padded with "*", the year, the number to 8 digits.
TEST_F(TDecl07Test, DocumentIdentifier) {
  TLists l(simpledecl07a::Lists);
  TLxBase record;
  l.Load(record);
  l.F.RowSet(fns::f7INN, "7707083893");
  l.F.RowSet(fns::f7KPP, "770701001");
  l.D.RowSet(u0Number, "7");
  EXPECT_EQ(l.D.Value(u0DocId), "7707083893**770701001200700000007");
  l.D.RowSet(u0Kind, "3");
  EXPECT_EQ(l.D.RowKindGet(u0Correction), rkDigits);
  l.D.RowSet(u0Correction, "2");
  l.D.RowSet(u0Kind, "1");
  EXPECT_EQ(l.D.Value(u0Correction), "");
}

// The 2007 sender is that of the 2007 imputed-tax form: its KPP takes digits, not the checked
// KPP kind, also after the sender kind went to a person and back.
TEST_F(TDecl07Test, SenderKppOfDigits) {
  QWidget panel;
  TOwner owner;
  const auto f = SenderOf2007(&panel, owner);
  TLxBase record;
  record.FieldSet("Ф_КПП", "770701001");
  f->RowsLoad(record);
  EXPECT_EQ(f->RowKindGet(fns::f7KPP), rkDigits);
  f->RowSet(fns::f7Type, "2");
  EXPECT_EQ(f->RowKindGet(fns::f7KPP), rkReadOnly);
  f->RowSet(fns::f7Type, "1");
  EXPECT_EQ(f->RowKindGet(fns::f7KPP), rkDigits);
}

// The window over the host: a new document filled from the card, the budget code asked per
// object, saved; reopened, every key is back and the five values went out.
TEST_F(TDecl07Test, EditorOverHost) {
  const std::string ref = CardAdd("Рога и копыта");
  CardFieldsSet(ref, {{"ФНС", "7701"}, {"ОКАТО", "45286555000"}, {"ОКВЭД", "52.11"}});
  TDocValues values = {"УСН 2007", ref, "2007", "3", "3: 2", "20071015", "5"};
  TList boxes;
  const auto note = [&boxes](int Answer) {
    return [&boxes, Answer](QDialog *B) {
      boxes.push_back(BoxText(B));
      B->done(Answer);
    };
  };
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        EXPECT_EQ(Counter(ref, "З"), "1");
        EXPECT_EQ(w.ListF->Value(fns::f7Type) + w.ListF->Value(fns::f7INN) +
                      w.ListF->Value(fns::f7Office),
                  "177012345677701");
        EXPECT_EQ(w.List1->Value(u1Okato), "45286555000");
        EXPECT_EQ(w.List0->Value(u0Kind) + w.List0->Value(u0Correction) + w.List0->Value(u0Period) +
                      w.List0->Value(u0Date),
                  "32315.10.2007");
        EXPECT_EQ(w.PageControl1->count(), 4);
        EXPECT_EQ(StatusLineOver(w.PageControl1), "Декларируемая информация");
        EXPECT_EQ(D->minimumSize(), QSize(600, 400));
        // The bar from the left: the print, the file, the next period, then save and cancel.
        std::vector<int> xs;
        for (const char *n :
             {"BitBtnPrint", "BitBtnFile", "BitBtnPeriod", "BitBtnOK", "BitBtnCancel"}) {
          const auto *b = D->findChild<QPushButton *>(QString::fromLatin1(n));
          xs.push_back(b ? b->x() : -1);
        }
        EXPECT_TRUE(xs[0] >= 0 && std::is_sorted(xs.begin(), xs.end()) &&
                    std::adjacent_find(xs.begin(), xs.end()) == xs.end())
            << xs[0] << " " << xs[1] << " " << xs[2] << " " << xs[3] << " " << xs[4];
        w.List0->RowSet(u0Object, "2");
        w.List0->RowSet(u0Period, "0");
        w.List2->RowSet(u2_010, "1000");
        w.List2->RowSet(u2_020, "990");
        // Empty: refused, Section 1 shown on the code with the focus in its list; object 2 with
        // the income code: asked, back to the code, the focus left on "Сохранить"; then a code
        // of its own.
        ClickButton(D, "BitBtnOK");
        EXPECT_EQ(w.PageControl1->currentIndex() * 10 + w.List1->RowSelected(), 20);
        EXPECT_EQ(D->focusWidget(), w.List1->ListBox);
        w.List1->RowSet(u1Kbk, "18210501012011000110");
        w.List1->RowSelect(1);
        w.PageControl1->setCurrentIndex(0);
        ClickButton(D, "BitBtnOK");
        EXPECT_EQ(w.PageControl1->currentIndex() * 10 + w.List1->RowSelected(), 20);
        EXPECT_EQ(D->focusWidget(), D->findChild<QPushButton *>(QStringLiteral("BitBtnOK")));
        w.List1->RowSet(u1Kbk, "18210501030011000110");
        ClickButton(D, "BitBtnOK");
      })
      .In("Внимание!")
      .Then(note(mrCancel))
      .In("Внимание!")
      .Then(note(mrOK));
  ASSERT_TRUE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(boxes, (TList{"\rКод бюджетной классификации\rдолжен быть указан обязательно!\r",
                          "\r\"Код бюджетной классификации\" для 2007 года\rи объекта "
                          "налогообложения \"Доходы, уменьшенные на величину расходов\"\rдолжен "
                          "быть \"18210501022011000110\"\rили \"18210501030011000110\"!\r"}));
  EXPECT_EQ(values[dvPeriod] + "|" + values[dvStatus] + "|" + values[dvDate] + "|" +
                values[dvYear] + "|" + values[dvFirm],
            "0|3: 2|20071015|2007|" + ref);
  TCard card = MainCard();
  EXPECT_EQ(card["Д_О"] + card["Д_П"] + "|" + card["П1_10"] + "|" + card["П1_30"] + "|" +
                card["П2_100"] + card["П2_150"] + "|" + card["Ф_ИНН"] + card["Ф_ФНС"],
            "20|18210501030011000110|10|1010|77012345677701");
  EXPECT_EQ(card.count("П2_90") + card.count("Д_М"), 0u);

  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD060Of2007 &>(*D);
    EXPECT_EQ(w.List2->Value(u2_090) + w.List2->Value(u2_070), "115");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(MainCard(), card);
}

// The clear button, a bare picture at the end of the organisation strip: the name goes, the card's
// count comes down, the sender rows stay, and leaving unsaved asks.
TEST_F(TDecl07Test, ClearButtonDropsTheOrganisationOnly) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2007", ref, "2007", "3", "1", "20071015", "5"};
  TList boxes;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        auto *clear = D->findChild<QPushButton *>(QStringLiteral("BitBtnFirmClear"));
        ASSERT_NE(clear, nullptr);
        EXPECT_TRUE(clear->text().isEmpty() && !clear->icon().isNull() && clear->isEnabled());
        EXPECT_TRUE(clear->toolTip().isEmpty());
        clear->click();
        auto *firm = D->findChild<QLineEdit *>(QStringLiteral("EditFirm"));
        ASSERT_NE(firm, nullptr);
        EXPECT_EQ(firm->text(), QString());
        EXPECT_EQ(Counter(ref, "З"), "");
        EXPECT_EQ(w.ListF->Value(fns::f7INN), "7701234567");
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&boxes](QDialog *B) {
        boxes.push_back(BoxText(B));
        B->done(mrCancel);
      });
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(boxes, (TList{"\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                          "сохранения?\r"}));
  EXPECT_EQ(Counter(ref, "З"), "");
}

// The 2007 window's bar and notes, its tabs focused: its five buttons with their captions and
// hints, from the left the print, the file and the next period, save and cancel each 110 wide at
// the right; the tabs in order, each opening on its first line with the line's name and value in
// the notes.
TEST_F(TDecl07Test, BarTabsAndNotes) {
  TDocValues values = {"УСН 2007", "", "2007", "3", "1", "20071015", "5"};
  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD060Of2007 &>(*D);
    // The window opens with the focus on its tabs.
    const QWidget *focus = D->focusWidget();
    EXPECT_TRUE(focus && (focus == w.PageControl1 || focus == w.PageControl1->focusProxy()));
    const struct {
      const char *Name, *Caption, *Hint;
    } buttons[] = {
        {"BitBtnPrint", "Доку&мент", "Просмотр и печать документа"},
        {"BitBtnFile", "Ф&айл", "Формирование и запись файла на магнитный носитель"},
        {"BitBtnPeriod", "След. период", "Установить следующий период"},
        {"BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения"},
        {"BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений"},
    };
    std::vector<QPushButton *> bar;
    for (const auto &b : buttons) {
      auto *button = D->findChild<QPushButton *>(QString::fromLatin1(b.Name));
      ASSERT_NE(button, nullptr) << b.Name;
      EXPECT_EQ(QtToCp(button->text()) + "|" + QtToCp(button->toolTip()),
                std::string(b.Caption) + "|" + b.Hint);
      EXPECT_TRUE(button->isVisible() && button->isEnabled()) << b.Name;
      bar.push_back(button);
    }
    for (size_t i = 1; i < 3; ++i)
      EXPECT_GT(bar[i]->x(), bar[i - 1]->x() + bar[i - 1]->width() - 1) << i;
    EXPECT_EQ(bar[3]->width(), 110);
    EXPECT_EQ(bar[4]->width(), 110);
    EXPECT_EQ(bar[4]->x() - bar[3]->x(), 110 + 8);
    EXPECT_GT(bar[3]->x(), bar[2]->x() + bar[2]->width());
    // Tab goes along the bar as its buttons stand.
    const TWindowDump dump = WindowDump(D);
    for (size_t i = 1; i < bar.size(); ++i)
      EXPECT_EQ(dump.TabNext(buttons[i - 1].Name), buttons[i].Name) << buttons[i - 1].Name;
    EXPECT_EQ(QtToCp(w.PageControl1->toolTip()) + "|" + QtToCp(w.PageControl1->statusTip()),
              "Декларируемая информация|Декларируемая информация");
    const struct {
      const char *Tab, *Name, *Value;
      TEFColLi *List;
    } tabs[] = {{"Отпра&витель", "Отправитель", nullptr, w.ListF.get()},
                {"Описание &формы", "Номер документа", "5", w.List0.get()},
                {"Раздел &1", "Код бюджетной классификации", nullptr, w.List1.get()},
                {"Раздел &2", "Сумма полученных доходов", "", w.List2.get()}};
    ASSERT_EQ(w.PageControl1->count(), 4);
    for (int t = 0; t < 4; ++t) {
      tabs[t].List->RowSelect(3);
      w.PageControl1->setCurrentIndex(t);
      if (t == 0) {
        w.PageControl1->setCurrentIndex(1);
        w.PageControl1->setCurrentIndex(0);
      }
      EXPECT_EQ(QtToCp(w.PageControl1->tabText(t)), tabs[t].Tab);
      EXPECT_EQ(tabs[t].List->RowSelected(), 0) << t;
      EXPECT_EQ(QtToCp(tabs[t].List->NameMemo->toPlainText()), tabs[t].Name) << t;
      if (tabs[t].Value) {
        EXPECT_EQ(QtToCp(tabs[t].List->CommentMemo->toPlainText()), tabs[t].Value) << t;
      }
    }
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
}

// Object 1 asks for its one code and keeps what "Оставить так" keeps; the other object's codes
// pass without a question.
TEST_F(TDecl07Test, BudgetCodeQuestions) {
  struct TCase {
    const char *Object, *Kbk;
    bool Asked;
  } cases[] = {{"1", "18210501012011000110", false},
               {"1", "18210501010011000110", true},
               {"2", "18210501022011000110", false},
               {"2", "18210501030011000110", false},
               {"2", "18210501012011000110", true}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Object) + " " + c.Kbk);
    TDocValues values = {"УСН 2007", "", "2007", "3", "1", "20071015", "1"};
    std::string text;
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<TFormD060Of2007 &>(*D);
      w.List0->RowSet(u0Object, c.Object);
      w.List1->RowSet(u1Kbk, c.Kbk);
      ClickButton(D, "BitBtnOK");
    });
    if (c.Asked)
      User().In("Внимание!").Then([&text](QDialog *B) {
        text = BoxText(B);
        B->done(mrCancel); // "Оставить так"
      });
    ASSERT_TRUE(simpledecl07a::TestHost().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(!text.empty(), c.Asked);
    if (std::string(c.Object) == "1" && c.Asked) {
      EXPECT_NE(text.find("\"Доходы\"\rдолжен быть \"18210501012011000110\"!\r"),
                std::string::npos);
    }
    EXPECT_EQ(MainCard()["П1_10"], c.Kbk);
  }
}

// "След. период": 3, 6, 9, then the year, which has none; 120 takes 130 - 140 and the cascade
// follows.
// Esc in a value being edited ends the edit and keeps the window; the window's own close still
// closes it while a value is edited, asking first since the edit marked it changed.
TEST_F(TDecl07Test, EscEndsTheEditAndTheCloseButtonStillCloses) {
  TDocValues values = {"УСН 2007", "", "2007", "3", "1", "20071015", "1"};
  std::string asked;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        w.PageControl1->setCurrentIndex(3);
        const auto edit = [&w](const char *Value) {
          w.List2->RowSelect(u2_010);
          w.List2->ValueEditStart();
          EXPECT_TRUE(w.List2->ValueEdit->isVisible());
          w.List2->ValueEdit->setText(QString::fromLatin1(Value));
        };
        edit("1000");
        QTest::keyClick(w.List2->ValueEdit, Qt::Key_Escape);
        EXPECT_TRUE(D->isVisible());
        EXPECT_FALSE(w.List2->ValueEdit->isVisible());
        EXPECT_EQ(w.List2->Value(u2_010) + "|" + w.List2->Value(u2_080), "1000|60");
        edit("2000");
        D->close();
        // The value typed is taken before the question.
        EXPECT_EQ(w.List2->Value(u2_010) + "|" + w.List2->Value(u2_080), "2000|120");
      })
      .In("Внимание!")
      .Then([&asked](QDialog *B) {
        asked = BoxText(B);
        B->done(mrCancel); // "Отменить" the changes
      });
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  EXPECT_FALSE(asked.empty());
  EXPECT_EQ(User().Pending(), 0u);
}

// A date the calendar lacks, typed into the description's date rows, is told with the row's
// name and cleared (it would reach the file and the print); a real one stays as typed.
TEST_F(TDecl07Test, ImpossibleDateRefusedAsTyped) {
  TDocValues values = {"УСН 2007", "", "2007", "3", "1", "20071015", "1"};
  TList boxes;
  const auto note = [&boxes](QDialog *B) {
    const TBoxFacts f = BoxFacts(B);
    boxes.push_back(f.Text + "|" + (f.Buttons.empty() ? std::string() : f.Buttons.front()));
    B->done(mrOK);
  };
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        w.PageControl1->setCurrentIndex(1);
        const auto type = [&w](int Row, const char *Value) {
          w.List0->RowSelect(Row);
          w.List0->ValueEditStart();
          EXPECT_EQ(w.List0->EditRow, Row);
          w.List0->ValueEdit->setText(QString::fromLatin1(Value));
          QTest::keyClick(w.List0->ValueEdit, Qt::Key_Escape);
          return w.List0->Value(Row);
        };
        for (const int row : {int(u0Date), int(u0FormatTo)}) {
          EXPECT_EQ(type(row, "31.02.2007"), "") << row;
          EXPECT_EQ(type(row, "00.00.0000"), "") << row;
          EXPECT_EQ(type(row, "28.02.2007"), "28.02.2007") << row;
        }
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(note)
      .In("Внимание!")
      .Then(note)
      .In("Внимание!")
      .Then(note)
      .In("Внимание!")
      .Then(note)
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить" the changes
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  const std::string date = "\r\"Дата формирования документа\"\rуказана неверно!\r|Вернуться";
  const std::string end =
      "\r\"Дата окончания действия версии формата отчетности\"\rуказана неверно!\r|Вернуться";
  EXPECT_EQ(boxes, (TList{date, date, end, end}));
  EXPECT_EQ(User().Pending(), 0u);
}

// An impossible date still in its editor when "Сохранить" or "Ф&айл" is pressed: the box's
// "Вернуться" goes back to the emptied date, the window neither saves nor opens the file.
TEST_F(TDecl07Test, ImpossibleDateStopsTheButtonThatTookIt) {
  TDocValues values = {"УСН 2007", "", "2007", "3", "1", "20071015", "1"};
  int refused = 0, expected = 0;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        w.List1->RowSet(u1Kbk, "18210501012011000110");
        for (const char *button : {"BitBtnOK", "BitBtnFile"}) {
          // Active again after the last box, so that the press moves the focus at once.
          D->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(D));
          w.PageControl1->setCurrentIndex(1);
          w.List0->RowSelect(u0Date);
          w.List0->ValueEditStart();
          ASSERT_EQ(w.List0->EditRow, int(u0Date));
          w.List0->ValueEdit->setText(QStringLiteral("31.02.2007"));
          QTest::mouseClick(D->findChild<QPushButton *>(QString::fromLatin1(button)),
                            Qt::LeftButton);
          EXPECT_EQ(refused, ++expected) << button;
          EXPECT_TRUE(D->isVisible()) << button;
          EXPECT_EQ(w.List0->Value(u0Date), "") << button;
          EXPECT_EQ(w.PageControl1->currentIndex(), 1) << button;
          EXPECT_EQ(w.List0->RowSelected(), int(u0Date)) << button;
          EXPECT_EQ(D->focusWidget(), w.List0->ListBox) << button;
        }
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&refused](QDialog *B) {
        ++refused;
        B->done(mrOK); // "Вернуться"
      })
      .In("Внимание!")
      .Then([&refused](QDialog *B) {
        ++refused;
        B->done(mrOK);
      })
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить" the changes
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(User().Pending(), 0u);
}

TEST_F(TDecl07Test, NextPeriod) {
  TDocValues values = {"УСН 2007", "", "2007", "9", "1", "20071015", "1"};
  TList boxes;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD060Of2007 &>(*D);
        w.List2->RowSet(u2_010, "1000");
        w.List2->RowSet(u2_120, "20");
        EXPECT_EQ(w.List2->Value(u2_130), "40");
        ClickButton(D, "BitBtnPeriod");
        EXPECT_EQ(w.List0->Value(u0Period), "0");
        EXPECT_EQ(w.List2->Value(u2_120) + "|" + w.List2->Value(u2_130), "60|0");
        EXPECT_EQ(w.List2->Value(u2_140) + "|" + w.List1->Value(u1Reduce), "|");
        ClickButton(D, "BitBtnPeriod");
        EXPECT_EQ(w.List0->Value(u0Period), "0");
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&boxes](QDialog *B) {
        boxes.push_back(BoxText(B));
        B->done(mrOK);
      })
      .In("Сообщение")
      .Then([&boxes](QDialog *B) {
        boxes.push_back(BoxText(B));
        B->done(mrOK);
      })
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить" the changes
  EXPECT_FALSE(simpledecl07a::TestHost().Execute(values));
  EXPECT_EQ(boxes, (TList{"\rУстановленный период: (9) \"9 месяцев\"\rСледующий возможный: (0) "
                          "\"Год\"\rУстановить следующий период?\r",
                          "\rДля периода (0) \"Год\" нет следующего!\r"}));
  EXPECT_EQ(values[dvPeriod], "9");
}

// The 2007 module's version and kind change; of the register's setters it lacks those of the
// system, address data and system modules folders.
TEST_F(TDecl07Test, HostRow) {
  kit::THost &h = simpledecl07a::TestHost();
  char version[16] = {};
  h.VersionYYYYMMDD(version);
  EXPECT_STREQ(version, "20110216");
  std::string list;
  EXPECT_TRUE(h.VeveChangePossible("SimpleDecl06a", ",", list));
  EXPECT_EQ(list, "SimpleDecl07a");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("SimpleDecl07a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  entries.insert(entries.end(), {"VeveChangePossible", "VeveChange"});
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(true)), "");
}

// A folder without its record file gets the file, made empty as opening the declaration makes
// it, and neither change converts anything.
TEST_F(TDecl07Test, KindChangeOfAFolderWithoutItsRecord) {
  kit::THost &h = simpledecl07a::TestHost();
  for (const auto &[from, to] :
       {std::pair{"SimpleDecl06a", "SimpleDecl07a"}, std::pair{"SimpleDecl07a", "SimpleDecl06a"}}) {
    OsFileDelete(Doc + "Main.LXB");
    EXPECT_FALSE(h.VeveChange(from, to)) << from;
    EXPECT_TRUE(OsFileExists(Doc + "Main.LXB")) << from;
    EXPECT_EQ(MainCard(), TCard()) << from;
  }
}

} // namespace
