#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/common/SenderList06.h"
#include "forms/usn/SimpleDecl06a/Edition.h"
#include "forms/usn/common/tests/OlderOrgAgain.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

namespace simpledecl06a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace simpledecl06a

namespace {

using TCard = std::map<std::string, std::string>;
using namespace usn;
using namespace fns;

struct TOwner : fns::TD060Form {
  void EditBegun() override {}
  void EditEnded() override {}
};

class TDecl06Test : public TKitFixture {
protected:
  TDecl06Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "USN06/");
    OsFolderCreate(Doc);
    HostGlobalsSet(simpledecl06a::TestHost().Globals(), Doc, "Orgs07a.dll");
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  const std::string Doc = Data + "USN06/U1/";
};

// The 2006 sender: each kind opens its own rows and empties the other's; the taxpayer's
// telephone follows the sender's, an empty one too; the receiving office, now row 24, takes the
// administering one while it is empty.
TEST(SimpleDecl06aSender, KindsTelephoneAndOffice) {
  QWidget panel;
  TOwner owner;
  TEFColLi_Sender06 f(&panel, owner);
  TLxBase record;
  record.FieldSet("Ф_ФНС", "7701");
  record.FieldSet("Ф_ФФ", "Петров");
  record.FieldSet("Ф_ОГРНИП", "304770000000012");
  f.RowsLoad(record);
  EXPECT_EQ(f.RowInfos.size(), 25u);
  EXPECT_EQ(f.Value(f6OfficeTo) + "|" + f.Value(f5Surname) + f.Value(f5OGRNIP), "7701|");
  struct TCase {
    const char *Type;
    std::vector<int> Open, Closed;
  } cases[] = {
      {"1",
       {f5OrgName, f5KPP, f5OGRN, f5SenderJob, f5HeadSurname, f5AccountantPatronymic},
       {f5Surname, f5Name, f5Patronymic, f5OGRNIP}},
      {"2",
       {f5Surname, f5Name, f5Patronymic, f5OGRNIP, f5SenderSurname, f5SenderMail},
       {f5OrgName, f5KPP, f5OGRN, f5SenderJob, f5HeadSurname, f5AccountantName}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Type);
    for (int row : c.Open)
      f.RowSet(row, "77");
    for (int row : c.Closed)
      f.RowSet(row, "77");
    f.RowSet(f5Type, c.Type);
    for (int row : c.Open)
      EXPECT_NE(f.RowKindGet(row), rkReadOnly) << row;
    for (int row : c.Closed)
      EXPECT_EQ(f.RowKindGet(row), rkReadOnly) << row;
    for (int row : c.Closed)
      EXPECT_EQ(f.Value(row), "") << row;
    EXPECT_EQ(f.Value(c.Open.front()), "77");
  }
  f.RowSet(f5SenderTel, "123-45-67");
  EXPECT_EQ(f.Value(f6Tel), "123-45-67");
  f.RowSet(f5SenderTel, "");
  EXPECT_EQ(f.Value(f6Tel), "");
  f.RowSet(f6OfficeTo, "");
  EXPECT_EQ(f.Value(f6OfficeTo), "7701");
  f.RowSet(f6OfficeTo, "7702");
  f.RowSet(f5Office, "7703");
  EXPECT_EQ(f.Value(f6OfficeTo), "7702");
  // An entrepreneur's surname fills the sender's only when that is empty.
  f.RowSet(f5SenderSurname, "");
  f.RowSet(f5Surname, "Сидоров");
  f.RowSet(f5Surname, "Кузнецов");
  EXPECT_EQ(f.Value(f5SenderSurname), "Сидоров");
  TLxBase saved;
  f.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("Ф_ФНС1", "-") + saved.FieldGet("Ф_Тел", "-") +
                saved.FieldGet("Ф_ЮН", "-"),
            "7702--");
}

// The 2006 lists: the format's fixed rows, Section 1's captions and older codes, the rate
// neither read nor stored.
TEST(SimpleDecl06aLists, FixedRowsAndSection1) {
  QWidget panel;
  TOwner owner;
  TEFColLi_Sender06 f(&panel, owner);
  TEFColLi_D060_1 s1(&panel, owner, Section1Of2006);
  TEFColLi_D060_2 s2(&panel, owner, simpledecl06a::Lists, s1);
  TEFColLi_D060_0 d(&panel, owner, simpledecl06a::Lists, f, s2);
  TLxBase record;
  record.FieldSet("Д_ФК", "31.12.2006");
  record.FieldSet("П2_70", "5");
  s1.RowsLoad(record);
  s2.RowsLoad(record);
  f.RowsLoad(record);
  d.RowsLoad(record);
  EXPECT_EQ(d.Value(10) + " " + d.Value(11) + " " + d.Value(u0FormatTo) + " " + d.Value(u0Program),
            "3.00003 17.01.2006 19.12.2006 ТОЛМ: УСН ДЕКЛАРАЦИЯ (2006) (2008.09.03)");
  EXPECT_EQ(d.Value(u0Count) + s2.Value(u2_070), "146");
  std::string caption;
  s1.CellGet(1, u1Pay, "", caption);
  EXPECT_EQ(caption, "Сумма налога (минимального налога), подлежащая уплате в бюджет за отчетный "
                     "(налоговый) период (руб.)");
  EXPECT_EQ(s1.RowInfos[u1Kbk].Choices.size(), 3u);
  EXPECT_EQ(s1.RowInfos[u1Kbk].Choices.front().substr(0, 20), "18210501010011000110");
  TLxBase saved;
  s2.RowsSave(saved);
  d.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("Д_ФК", "-") + " " + saved.FieldGet("П2_70", "-"), "19.12.2006 -");
}

// A new document of an organisation filled from the card, OGRN into the organisation's row;
// saved without a question about the budget code and without a next period; reopened, every
// key is back and the five values went out.
TEST_F(TDecl06Test, EditorOverHost) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2006", ref, "2006", "6", "3: 2", "20060715", "4"};
  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD060Of2007 &>(*D);
    EXPECT_EQ(Counter(ref, "З"), "1");
    EXPECT_EQ(w.ListF->Value(f5Type) + "|" + w.ListF->Value(f5INN) + "|" + w.ListF->Value(f5KPP) +
                  "|" + w.ListF->Value(f5OGRN) + "|" + w.ListF->Value(f5OGRNIP),
              "1|7701234567|770101001|1027700000001|");
    EXPECT_EQ(w.ListF->Value(f5OrgName), "Рога и копыта");
    EXPECT_EQ(w.List0->Value(u0Kind) + w.List0->Value(u0Correction) + w.List0->Value(u0Period) +
                  w.List0->Value(u0Date) + w.List0->Value(u0Number),
              "32615.07.20064");
    EXPECT_EQ(w.List0->Value(u0DocId), "7701234567**770101001200600000004");
    EXPECT_EQ(w.PageControl1->count(), 4);
    EXPECT_EQ(StatusLineOver(w.PageControl1), "Декларируемая информация");
    EXPECT_EQ(D->minimumSize(), QSize(480, 400));
    // The tabs' hint as a tool tip and on the status line.
    EXPECT_EQ(QtToCp(w.PageControl1->toolTip()) + "|" + QtToCp(w.PageControl1->statusTip()),
              "Декларируемая информация|Декларируемая информация");
    EXPECT_EQ(D->findChild<QPushButton *>(QStringLiteral("BitBtnPeriod")), nullptr);
    // The sender tab on its first line; Section 2 opens on its first line too.
    EXPECT_EQ(w.PageControl1->currentIndex() * 10 + w.ListF->RowSelected(), 0);
    w.List2->RowSelect(6);
    w.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(w.List2->RowSelected(), 0);
    w.ListF->RowSet(f5SenderTel, "123-45-67");
    w.List0->RowSet(u0Object, "2");
    w.List0->RowSet(u0Period, "0");
    w.List2->RowSet(u2_010, "1000");
    w.List2->RowSet(u2_020, "990");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl06a::TestHost().Execute(values));
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(values[dvPeriod] + "|" + values[dvStatus] + "|" + values[dvDate] + "|" +
                values[dvYear] + "|" + values[dvNumber],
            "0|3: 2|20060715|2006|4");
  TCard card = MainCard();
  EXPECT_EQ(card["Ф_ОГРНЮЛ"] + "|" + card["Ф_Тел"] + "|" + card["Д_ФК"] + "|" + card["П2_100"] +
                card["П2_150"] + "|" + card["П1_30"],
            "1027700000001|123-45-67|19.12.2006|1010|10");
  EXPECT_EQ(card.count("П1_10") + card.count("П2_70") + card.count("Ф_ОГРНИП") + card.count("Д_М"),
            0u);

  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD060Of2007 &>(*D);
    EXPECT_EQ(w.List2->Value(u2_090) + w.List2->Value(u2_070) + w.List0->Value(u0Count), "11521");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl06a::TestHost().Execute(values));
  EXPECT_EQ(MainCard(), card);
}

// An entrepreneur's card: the kind "2", the names, the number into the entrepreneur's row, the
// sender's names from the entrepreneur's.
TEST_F(TDecl06Test, EntrepreneurFromTheCard) {
  const std::string ref = CardAdd("ИП Петров", {"Петров", "Петр", "Петрович"});
  TDocValues values = {"УСН 2006", ref, "2006", "3", "1", "20060415", "1"};
  User().In("FormD060").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD060Of2007 &>(*D);
    EXPECT_EQ(w.ListF->Value(f5Type) + "|" + w.ListF->Value(f5Surname) + " " +
                  w.ListF->Value(f5Name) + " " + w.ListF->Value(f5Patronymic) + "|" +
                  w.ListF->Value(f5SenderSurname) + "|" + w.ListF->Value(f5OGRNIP) + "|" +
                  w.ListF->Value(f5OGRN) + w.ListF->Value(f5KPP),
              "2|Петров Петр Петрович|Петров|1027700000001|");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(simpledecl06a::TestHost().Execute(values));
  TCard card = MainCard();
  EXPECT_EQ(card["Ф_Л"] + card["Ф_ОГРНИП"] + card["Ф_ОИ"], "21027700000001Петр");
  EXPECT_EQ(card.count("Ф_ОГРНЮЛ"), 0u);
}

// The same organisation chosen again asks in an OK/Cancel box, "Обновить" answering 1 and
// "Не обновлять" 2: the second fills only the emptied INN, the first refills the typed name.
TEST_F(TDecl06Test, SameOrganisationAgainAsksOKOrCancel) {
  const std::string ref = CardAdd("Рога и копыта");
  TDocValues values = {"УСН 2006", ref, "2006", "3", "1", "20060415", "1"};
  SameOrganisationAgainAsked<TFormD060Of2007>(
      "FormD060", [&] { return simpledecl06a::TestHost().Execute(values); });
}

// The 2006 module changes no kind and knows no system, address data or system modules folders:
// the register finds none of those entry points.
TEST_F(TDecl06Test, HostRowWithoutKindChange) {
  char version[16] = {};
  simpledecl06a::TestHost().VersionYYYYMMDD(version);
  EXPECT_STREQ(version, "20080903");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("SimpleDecl06a"));
  EXPECT_EQ(EntriesDiffer(EntriesOrgs07a(), EntriesOrgs07aAbsent(false)), "");
}

} // namespace
