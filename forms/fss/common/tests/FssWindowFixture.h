#pragma once
// An edition's window over a record in the test's job folder, run by the edition's host row:
// the host's globals on the job folder with the organisations catalogue, the application and
// the message box in place.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "framework/modules/LxExport.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fss {

class TFssWindowFixture : public TKitFixture {
protected:
  TFssWindowFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues)
      : WindowHost(Host), WindowEdition(Edition), Values(std::move(DocValues)),
        Record(Host.Edition().RecordMake()) {
    HostGlobalsSet(Host.Globals(), Job, "Orgs08a.dll");
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(Job + "Main.LXB");
    Renew();
  }
  // A window of its own over the record, as the host opens one.
  std::unique_ptr<TFssReport> Make() {
    return std::make_unique<TFssReport>(WindowHost, WindowEdition, static_cast<TLxIni &>(*Record),
                                        Values);
  }
  void Renew() { Form = Make(); }
  // The module's own log lines of levels 0 and 1 ("0) Отчет..."), of a run of the host's
  // Execute over an organisation's card that leaves the window with Отменить.
  std::vector<std::string> CancelledRunLogged(const std::string &Prefix) {
    const std::string ref = CardAdd("Ромашка");
    TDocValues v = Values;
    v[dvFirm] = ref;
    WindowHost.LogDefine();
    WindowHost.LogEnable();
    User().In("FormMain").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
    EXPECT_FALSE(WindowHost.Execute(v));
    WindowHost.LogDisable();
    return LoggedLines(Prefix);
  }
  // The plug-in's own lines of the log (Prefix its log prefix), each from its level on.
  std::vector<std::string> LoggedLines(const std::string &Prefix) {
    std::vector<std::string> lines;
    for (const std::string &line : LxSplit(LogText(), '\n')) {
      const size_t at = line.find(Prefix + "(");
      if (at == std::string::npos)
        continue;
      std::string own = line.substr(at + Prefix.size() + 1);
      if (!own.empty() && own.back() == '\r')
        own.pop_back();
      if (own.starts_with("0)") || own.starts_with("1)"))
        lines.push_back(own);
    }
    return lines;
  }
  // The reference and address file names of the globals as the window of the host's Execute
  // finds them (left with Отменить): the six of the system folder, then SocrBase.dbf and the
  // five table prefixes of the address directory.
  std::vector<std::string> RunFileNames() {
    auto &g = static_cast<THeadVarFss &>(WindowHost.Globals());
    std::string THeadVarFss::*const names[] = {
        &THeadVarFss::FileDocumentCod, &THeadVarFss::FileStatusCod, &THeadVarFss::FileCountryCod,
        &THeadVarFss::FileProfitMod,   &THeadVarFss::FileDeductMod, &THeadVarFss::FileIncomTaxMod,
        &THeadVarFss::FileSocrBase,    &THeadVarFss::FileARusRg,    &THeadVarFss::FileARusDt,
        &THeadVarFss::FileARusCt,      &THeadVarFss::FileARusTn,    &THeadVarFss::FileARusSt};
    for (std::string THeadVarFss::*name : names)
      (g.*name).clear();
    std::vector<std::string> seen;
    User().In("FormMain").Then([&](QDialog *d) {
      for (std::string THeadVarFss::*name : names)
        seen.push_back(g.*name);
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(WindowHost.Execute(Values));
    return seen;
  }
  // The control that holds the focus as the host's Execute shows the window ("PageControl1"
  // for its tabs), then left with Отменить.
  std::string OpenedFocus() {
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    std::string focused;
    User().In("FormMain").Then([&focused](QDialog *d) {
      QWidget *w = d->focusWidget();
      auto *tabs = d->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
      focused = w && tabs && (w == tabs || w == tabs->tabBar()) ? "PageControl1"
                : w                                             ? QtToCp(w->objectName())
                                                                : "(none)";
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(WindowHost.Execute(v));
    return focused;
  }
  // The control that holds the focus after Импорт was pressed by its key (the button does not
  // take the focus then) while Field had it, the import's boxes answered OK; the window shown by
  // the host's Execute over an organisation's card, then left with Отменить.
  std::string FocusAfterImportFrom(const std::string &Field) {
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    std::string focused = "(not run)";
    User().In("FormMain").Then([&focused, &Field](QDialog *d) {
      if (auto *f = d->findChild<QWidget *>(CpToQt(Field)))
        f->setFocus();
      ClickButton(d, "BitBtnImport");
      QWidget *w = d->focusWidget();
      focused = w ? QtToCp(w->objectName()) : "(none)";
      ClickButton(d, "BitBtnCancel");
    });
    for (int i = 0; i < 16; ++i)
      User().In("").Then([](QDialog *b) { b->done(mrOK); });
    EXPECT_FALSE(WindowHost.Execute(v));
    User().Reset();
    return focused;
  }
  // The texts of the named edits as the host's Execute opens the window on V for an
  // organisation's card (then left with Отменить).
  std::vector<std::string> OpenedTexts(TDocValues V, const std::vector<std::string> &Names) {
    V[dvFirm] = CardAdd("Ромашка");
    std::vector<std::string> texts;
    User().In("FormMain").Then([&texts, &Names](QDialog *d) {
      for (const std::string &n : Names)
        if (auto *e = d->findChild<QLineEdit *>(CpToQt(n)))
          texts.push_back(QtToCp(e->text()));
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(WindowHost.Execute(V));
    return texts;
  }
  // The captions of the windows of a run of the host's Execute over an organisation's card in
  // which the window's Импорт is pressed (Boxes scripts its boxes), then Отменить. A question
  // before closing would come without a step and fail the test.
  std::vector<std::string> ImportedThenCancelled(const std::function<void()> &Boxes) {
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    User().Captions.clear();
    User().In("FormMain").Then([](QDialog *d) {
      ClickButton(d, "BitBtnImport");
      ClickButton(d, "BitBtnCancel");
    });
    Boxes();
    EXPECT_FALSE(WindowHost.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    return User().Captions;
  }
  // A value the program puts in a field and then Отменить close the window without a question;
  // keys typed into a field (unmarked, they would be lost unasked), or the organisation dropped,
  // make Отменить ask "Вернуться"/"Отменить": the first keeps the window with the focus on
  // Сохранить, the second closes it.
  void CloseAsksOnlyAfterTheOrganisationExpect() {
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    for (const bool typed : {false, true}) {
      User().In("FormMain").Then([typed](QDialog *d) {
        auto *e = static_cast<QLineEdit *>(static_cast<TFssReport &>(*d).Control("EditKolRab"));
        if (typed)
          QTest::keyClicks(e, QStringLiteral("12"));
        else
          e->setText(QStringLiteral("12"));
        ClickButton(d, "BitBtnCancel");
      });
      if (typed)
        User().In("Внимание!").Answer(mrCancel);
      EXPECT_FALSE(WindowHost.Execute(v));
      EXPECT_EQ(User().Pending(), 0u);
      EXPECT_EQ(User().BoxLines().size(), typed ? 1u : 0u) << typed;
      User().Reset();
    }
    bool kept = false;
    std::string focus;
    User().In("FormMain").Then([&kept, &focus](QDialog *d) {
      ClickButton(d, "BitBtnFirmClear");
      ClickButton(d, "BitBtnCancel");
      kept = d->isVisible() && d->result() == 0;
      focus = d->focusWidget() ? QtToCp(d->focusWidget()->objectName()) : "";
      ClickButton(d, "BitBtnCancel");
    });
    User().In("Внимание!").Answer(mrOK);
    User().In("Внимание!").Answer(mrCancel);
    EXPECT_FALSE(WindowHost.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_TRUE(kept);
    EXPECT_EQ(focus, "BitBtnOK");
    std::vector<std::string> asked;
    for (const auto &seen : User().Seen)
      if (!seen.Box.Kind.empty())
        asked.push_back(seen.Box.Text + "|" + seen.Box.Buttons.at(0) + "|" +
                        seen.Box.Buttons.at(1));
    const std::string q = "\rВ декларацию были внесены изменения!\rОтменить их или вернуться "
                          "для сохранения?\r|Вернуться|Отменить";
    EXPECT_EQ(asked, (std::vector<std::string>{q, q}));
  }
  // Without the address directory the window says so at each build of the address line (the
  // organisation's fill and the defaults at opening, the clear button) and at the address
  // entry, and leaves the line as it was; the clear button empties the parts all the same.
  void AddressLineWithoutTheDirectoryExpect() {
    TDocValues v = Values;
    v[dvFirm] = CardAdd("Ромашка");
    int missing = 0;
    const auto box = AddressDirectoryRemoved(SysDll, missing);
    User().In("FormMain").Then([&](QDialog *d) {
      auto &r = static_cast<TFssReport &>(*d);
      EXPECT_EQ(missing, 2);
      EXPECT_EQ(QtToCp(r.EditARus->text()), "");
      r.EditARus->setText(QStringLiteral("Kept"));
      r.Address[0] = "643";
      User().In("Внимание!").Then(box);
      ClickButton(d, "ButtonARus");
      EXPECT_EQ(missing, 3);
      EXPECT_EQ(r.Address[0], "643");
      User().In("Внимание!").Then(box).In("Внимание!").Answer(mrCancel); // then the changes dropped
      ClickButton(d, "BitBtnARusClear");
      EXPECT_EQ(missing, 4);
      EXPECT_EQ(r.Address, TAddressParts{});
      EXPECT_EQ(QtToCp(r.EditARus->text()), "Kept");
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(WindowHost.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
  }
  // A run of the host's Execute over the card Ref in which the organisation is chosen again in
  // the window (Before the choice and After it), the window then left with Отменить.
  void OrganisationChosenAgainRun(const std::string &Ref,
                                  const std::function<void(TFssReport &)> &Before,
                                  const std::function<void(TFssReport &)> &After) {
    TDocValues v = Values;
    v[dvFirm] = Ref;
    User()
        .In("FormMain")
        .Then([&](QDialog *d) {
          auto &r = static_cast<TFssReport &>(*d);
          Before(r);
          ClickButton(d, "BitBtnFirm");
          After(r);
          r.Modified = false; // left without the question
          ClickButton(d, "BitBtnCancel");
        })
        .In("ТОЛМ-Справочник организаций")
        .Press("BitBtnOK");
    EXPECT_FALSE(WindowHost.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
  }
  // Choosing the organisation the report already has takes its card's requisites again, over
  // what the title page holds, and marks the report changed; the card's busy mark stays one.
  void SameOrganisationRefillsExpect() {
    const std::string ref = CardAdd("Ромашка");
    OrganisationChosenAgainRun(
        ref,
        [&](TFssReport &r) {
          EXPECT_EQ(QtToCp(r.EditINN->text()), "7701234567");
          EXPECT_FALSE(r.Modified);
          CardFieldsSet(ref, {{"ИНН", "7707083893"}});
        },
        [&](TFssReport &r) {
          EXPECT_EQ(QtToCp(r.EditINN->text()), "7707083893");
          EXPECT_TRUE(r.Modified);
          EXPECT_EQ(Counter(ref, "З"), "1");
        });
    EXPECT_EQ(Counter(ref, "З"), "");
  }
  // The legal form and the signer's place are read as integers of their stored texts as they
  // stand: a blank before the digits reads 0, the legal entity and the first signer.
  void LegalFormAndSignerReadAsTheyStandExpect() {
    std::unique_ptr<TFssReport> r = Make();
    auto *signer = r->findChild<QComboBox *>(QStringLiteral("ComboBoxUpoln"));
    ASSERT_NE(signer, nullptr);
    const struct {
      const char *Ulfl, *Uchn;
      bool Person;
      int Signer;
    } cases[] = {
        {"1", "2", true, 2}, {" 1", " 2", false, 0}, {"2x", "1 ", true, 1}, {"abc", "0", false, 0}};
    for (const auto &c : cases) {
      TLxBase card;
      card.FieldSet("ULFL", c.Ulfl);
      card.FieldSet("УЧН", c.Uchn);
      r->LoadFields(card);
      EXPECT_EQ(r->Title("ULFL"), c.Person ? "1" : "0") << "[" << c.Ulfl << "]";
      EXPECT_EQ(signer->currentIndex(), c.Signer) << "[" << c.Uchn << "]";
    }
  }
  // The signer's name from the card's sender: the three parts joined by single blanks, a missing
  // one leaving no double blank and none at the ends.
  void SenderJoinedBySingleBlanksExpect() {
    const std::string ref = CardAdd("Ромашка");
    const struct {
      const char *Surname, *First, *Patronymic, *Shown;
    } cases[] = {{"Петров", "Иван", "Петрович", "Петров Иван Петрович"},
                 {"Петров", "", "Петрович", "Петров Петрович"},
                 {"", "Иван", "", "Иван"},
                 {"", "", "Петрович", "Петрович"}};
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.Surname) + "|" + c.First + "|" + c.Patronymic);
      std::string shown = "?";
      OrganisationChosenAgainRun(
          ref,
          [&](TFssReport &) {
            CardFieldsSet(ref, {{"ОФ", c.Surname}, {"ОИ", c.First}, {"ОО", c.Patronymic}});
          },
          [&](TFssReport &r) { shown = TextOf(r.Control("EditNameRuk")); });
      EXPECT_EQ(shown, c.Shown);
    }
  }
  // An organisation chosen in the window fills the INN and the KPP as its card holds them, and
  // each is checked as it stands: a blank after the digits is an error, not a right number.
  void ChosenCardNumbersCheckedAsTheyStandExpect() {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ИНН", "7707083893"}, {"КПП", "773601001"}});
    const auto shown = [](TFssReport &R, const char *Label) {
      return QtToCp(qobject_cast<QLabel *>(R.Control(Label))->text());
    };
    std::vector<std::string> verdicts;
    OrganisationChosenAgainRun(
        ref,
        [&](TFssReport &r) {
          verdicts = {shown(r, "LabelINNInfo"), shown(r, "LabelKPPInfo")};
          CardFieldsSet(ref, {{"ИНН", "7707083893 "}, {"КПП", "773601001 "}});
        },
        [&](TFssReport &r) {
          EXPECT_EQ(QtToCp(r.EditINN->text()), "7707083893 ");
          verdicts.push_back(shown(r, "LabelINNInfo"));
          verdicts.push_back(shown(r, "LabelKPPInfo"));
        });
    ASSERT_EQ(verdicts.size(), 4u);
    EXPECT_NE(verdicts[0], "Ошибка");
    EXPECT_NE(verdicts[1], "Ошибка");
    EXPECT_EQ(verdicts[2], "Ошибка");
    EXPECT_EQ(verdicts[3], "Ошибка");
  }
  // The status bar's verdict on a legal entity's KPP.
  std::string KppVerdict(const char *Kpp) {
    Form->RadioButtonUL->setChecked(true);
    Form->EditKPP->setText(QString::fromLatin1(Kpp));
    return QtToCp(Form->StatusBarLx->currentMessage());
  }
  kit::THost &WindowHost;
  const TFssEdition &WindowEdition;
  TDocValues Values;
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<TFssReport> Form;
};

// Two foreign workers of table 3.1 on a report card (the later surname first, citizenship 643
// and 860).
inline void ForeignWorkersAdd(TLxBase &Card) {
  for (const auto &[surname, country] :
       std::vector<std::pair<const char *, const char *>>{{"ПЕТРОВ", "643"}, {"ИВАНОВ", "860"}}) {
    Card.ItemAdd("П3_1_Ф", surname);
    Card.ItemAdd("П3_1_Г", country);
  }
}

// The accrual codes beside table 2 of the 2011 to 2014 forms are no values of the record: a
// card that holds some opens on the form's "3,26" and "42"; codes typed are not saved, and the
// card's old items stand as they were.
inline void AccrualCodesStartAnewExpect(TFssReport &R) {
  TLxBase card;
  card.FieldSet("T2NS1", "7");
  card.FieldSet("T2NS2", "9");
  card.FieldSet("T2NS3", "8");
  R.LoadFields(card);
  EXPECT_EQ(R.Cell("T2NS1") + "|" + R.Cell("T2NS3") + "|" + R.Cell("T2NS2"), "3,26|42|");
  CellEdit(&R, "T2NS3")->setText(QStringLiteral("5"));
  CellEdit(&R, "T2NS5")->setText(QStringLiteral("50"));
  R.SaveFields(card);
  EXPECT_EQ(card.FieldGet("T2NS3", "-") + "|" + card.FieldGet("T2NS5", "-"), "8|-");
  TLxBase fresh;
  R.SaveFields(fresh);
  EXPECT_EQ(fresh.FieldGet("T2NS1", "-") + "|" + fresh.FieldGet("T2NS3", "-"), "-|-");
  R.LoadFields(fresh);
  EXPECT_EQ(R.Cell("T2NS3") + "|" + R.Cell("T2NS5"), "42|");
}

} // namespace fss
