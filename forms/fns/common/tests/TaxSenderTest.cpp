// The sender tabs with the options the imputed income tax forms switch on, over the real
// organisations catalogue: the KPP of the imputed income tax first, the activity code, the
// reorganisation block and its live checks, no territory code, "*" in the date field, the
// hook after the fill and the claim counter; and the stored keys back and forth.
#include "forms/fns/common/TaxSender.h"
#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/common/TaxSender13.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

std::function<void(fns::TTaxSender &, QDialog &)> Seen;
// The window holds the 2013 forms' sender (its lists by code) in place of the later one.
bool Older13 = false;
int Fills = 0;

kit::THost &TestHost() {
  static kit::THost host([] {
    kit::THostEdition e{.Version = "20181005",
                        .LogPrefix = "TaxSenderTest: ",
                        .PrintFile = {},
                        .Rules = TestHostRules()};
    e.RecordMake = [] { return kit::SettingsRecordMake("Основные", {}); };
    e.Window = [](TLxBUse &, TDocValues &Values) {
      UiAppEnsure();
      QDialog w;
      w.setObjectName(QStringLiteral("FormSender"));
      auto *layout = new QVBoxLayout(&w);
      auto *sender = new QWidget(&w), *form = new QWidget(&w);
      layout->addWidget(sender);
      layout->addWidget(form);
      std::unique_ptr<fns::TTaxSender> made;
      if (Older13)
        made = std::make_unique<fns::TTaxSender13>(
            TestHost(), &w, sender, form,
            fns::TTaxSender13Form{
                .Program = "ТОЛМ: ImputedDecl13a (2015.02.06)",
                .Format = "5.04",
                .Knd = "1152016",
                .Periods = {"21 - 1 квартал", "24 - 4 квартал", "56 - 4 квартал при реорганизации"},
                .Places = {"120 - По месту жительства", "214 - По месту нахождения"},
                .ListsByCode = true,
                .Reorganisation = true,
                .ColumnHeads = false,
                .IntermediateHint = false},
            Values[dvFirm]);
      else
        made = std::make_unique<fns::TTaxSender>(
            TestHost(), &w, sender, form,
            fns::TTaxSenderForm{
                .Program = "ТОЛМ: ImputedDecl17a (2018.10.05)",
                .Format = "5.07",
                .Knd = "1152016",
                .Periods = {"21 - 1 квартал", "22 - 2 квартал"},
                .Places = {"120 - По месту жительства", "214 - По месту нахождения"},
                .PlaceDefault = "214",
                .Counter = kit::TOrgCounter::Claim,
                .Oktmo = false,
                .Okved = true,
                .OkvedHidden = false,
                .OkvedCommaPoint = true,
                .Reorganisation = true,
                .KppEnvdFirst = true,
                .DateSteps = true,
                .KindsByIndex = false,
                .AfterFill = [] { ++Fills; },
                .Kinds = {},
                .Signers = {},
                .Reorgs = {},
                .SignerNamesApart = false,
                .AgentKindFirst = false,
                .OktmoEdits = {},
                .PlaceRule = {},
                .Wording = {},
                .InfoStart = {},
                .FirmCaption = {},
                .ColumnHeads = false,
                .UntickedRemoved = false,
                .NumbersCheckedOnEntering = false,
                .CodesAsStored = false,
                .NoKindInnOfPerson = false,
                .NoKindSignerNames = false},
            Values[dvFirm]);
      fns::TTaxSender &s = *made;
      s.Firm.Hold();
      s.FirmDataShow(true);
      s.DateSet(Values[dvDate]);
      Seen(s, w);
      s.Firm.Release();
      return false;
    };
    return e;
  }());
  return host;
}

class TaxSenderTest : public TKitFixture {
protected:
  TaxSenderTest() {
    OsFolderCreate(Data + "ENVD/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    StampSourcesFix({}, [] { return std::string("20171231"); });
  }
  ~TaxSenderTest() override {
    StampSourcesFix({}, {});
    Seen = nullptr;
    Older13 = false;
  }
  static std::string Text(QWidget &w, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(&w, Name))->text());
  }
  static bool Open(QWidget &w, const char *Name) {
    QWidget *c = ChildNamed(&w, Name);
    return c->isEnabled() && !c->property("readOnly").toBool();
  }
  const std::string Doc = Data + "ENVD/D1/";
};

TEST_F(TaxSenderTest, OptionsOfTheImputedIncomeTaxForms) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                      {"КПП", "770101001"},
                      {"ЕНВДКПП", "770145001"},
                      {"ОКВЭД", "47.11"},
                      {"ОКТМО", "45382000"}});
  std::map<std::string, std::string> seen;
  std::string claim;
  Seen = [&](fns::TTaxSender &s, QDialog &w) {
    claim = Counter(ref, "В");
    seen["kpp"] = Text(w, "EditKPP");
    seen["okved"] = Text(w, "EditOKVED");
    seen["oktmo shown"] = ChildNamed(&w, "EditOKTMO")->isVisibleTo(&w) ? "1" : "";
    seen["reorg closed"] = Open(w, "EditReorgINN") ? "" : "1";
    s.CodeSet("ComboBoxReorg", "2");
    seen["reorg open"] = Open(w, "EditReorgINN") && Open(w, "EditReorgKPP") ? "1" : "";
    TextSet(ChildNamed(&w, "EditReorgINN"), "7701234567");
    seen["reorg check"] = LabelText(&w, "LabelReorgINNinfo");
    s.CodeSet("ComboBoxReorg", "0"); // liquidation names no successor
    seen["liquidation"] = Open(w, "EditReorgINN") ? "" : "1";
    s.CodeSet("ComboBoxReorg", "5");
    // "*" puts today into the date.
    char star = '*';
    kit::DateStepKeys(ChildNamed(&w, "EditDate"), star);
    seen["date"] = Text(w, "EditDate");
    TLxBase record;
    s.Save(record);
    seen["Ф_Ре"] = record.FieldGet("Ф_Ре", "-");
    seen["Ф_РеИНН"] = record.FieldGet("Ф_РеИНН", "-");
    seen["Ф_ОКВЭД"] = record.FieldGet("Ф_ОКВЭД", "-");
    seen["Ф_ОКТМО"] = record.FieldGet("Ф_ОКТМО", "-");
    seen["Д_Д"] = record.FieldGet("Д_Д", "-");
    record.FieldSet("Ф_Ре", "4"); // no such item
    s.Load(record);
    seen["unknown"] = StrOfInt(s.Fields.Combo("ComboBoxReorg")->currentIndex());
    // The focused list's full text in the memo; leaving it empties the memo.
    w.show();
    w.activateWindow();
    s.Fields.Combo("ComboBoxKodPlace")->setFocus();
    QCoreApplication::processEvents();
    seen["memo"] = QtToCp(s.MemoForm->toPlainText());
    ChildNamed(&w, "EditYear")->setFocus();
    QCoreApplication::processEvents();
    seen["memo left"] = QtToCp(s.MemoForm->toPlainText());
    const fns::TTaxSenderValues v = s.Values();
    seen["values"] = v.OKVED + "|" + v.OKTMO + "|" + v.KPP + "|" + v.ReorgINN;
  };
  TDocValues values = {"Декларация", ref, "2017", "21", "0", "20171001", ""};
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(claim, "1");
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_EQ(Fills, 1);
  EXPECT_EQ(seen["kpp"], "770145001");
  EXPECT_EQ(seen["okved"], "47.11");
  EXPECT_EQ(seen["oktmo shown"], "");
  EXPECT_EQ(seen["reorg closed"], "1");
  EXPECT_EQ(seen["reorg open"], "1");
  EXPECT_EQ(seen["reorg check"], "Ошибка");
  EXPECT_EQ(seen["liquidation"], "1");
  EXPECT_EQ(seen["date"], "31.12.2017");
  EXPECT_EQ(seen["Ф_Ре"], "5");
  EXPECT_EQ(seen["Ф_РеИНН"], "7701234567");
  EXPECT_EQ(seen["Ф_ОКВЭД"], "47.11");
  EXPECT_EQ(seen["Ф_ОКТМО"], "-");
  EXPECT_EQ(seen["Д_Д"], "20171231");
  EXPECT_EQ(seen["unknown"], "-1");
  EXPECT_EQ(seen["memo"], "214 - По месту нахождения");
  EXPECT_EQ(seen["memo left"], "");
  EXPECT_EQ(seen["values"], "47.11||770145001|7701234567");
}

// Without the imputed income tax KPP the ordinary one; the stepping keys of a date.
TEST_F(TaxSenderTest, KppFallbackAndDateSteps) {
  const std::string ref = CardAdd("Лютик");
  std::string kpp;
  Seen = [&](fns::TTaxSender &, QDialog &w) { kpp = Text(w, "EditKPP"); };
  TDocValues values = {"Декларация", ref, "2017", "21", "0", "20171001", ""};
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(kpp, "770101001");
  // The sender's date keeps a text that is no date; "*" is the kit's today, fixed here.
  const struct {
    std::string Text;
    char Key;
    std::string Date;
  } cases[] = {
      {"31.12.2017", '+', "01.01.2018"}, {"01.03.2016", '-', "29.02.2016"},
      {"32.01.2017", '-', "32.01.2017"}, {"", '+', ""},
      {"", '*', "31.12.2017"},           {"01.01.2017", '5', "01.01.2017"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kit::DateStepped(c.Text, c.Key), c.Date) << c.Text << c.Key;
}

// The title check of the 2013 forms: the imputed income tax form finds a wrong INN or KPP of an
// organisation (each may be kept) and refuses a year before 2013; without the numbers and with
// the lowest year 2009, as the simplified tax form has it, neither is found.
TEST_F(TaxSenderTest, TheOlderTitleCheckByForm) {
  const std::string ref = CardAdd("Василек");
  struct TCase {
    fns::TTaxSender13Checks Checks;
    std::string Inn, Kpp, Year;
    std::vector<std::string> Found;
    bool Ok;
  };
  const std::string Wrong = "\r\"ИНН\" указан неверно!\r", WrongKpp = "\r\"КПП\" указан неверно!\r";
  const TCase cases[] = {
      {{.Numbers = true, .YearFrom = 2013, .TrimmedAfterFinding = {}},
       "7707083890",
       "7701",
       "2012",
       {Wrong, WrongKpp, "\r\"Отчетный год\" не может быть меньше \"2013\"!\r"},
       false},
      {{.Numbers = true, .YearFrom = 2013, .TrimmedAfterFinding = {}},
       "7707083893",
       "770101001",
       "2013",
       {},
       true},
      {{.Numbers = false, .YearFrom = 2009, .TrimmedAfterFinding = {}},
       "7707083890",
       "7701",
       "2012",
       {},
       true},
      {{.Numbers = false, .YearFrom = 2009, .TrimmedAfterFinding = {}},
       "7707083893",
       "770101001",
       "2008",
       {"\r\"Отчетный год\" не может быть меньше \"2009\"!\r"},
       false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Year + " " + c.Inn);
    std::vector<std::string> found;
    bool ok = false;
    Seen = [&](fns::TTaxSender &s, QDialog &w) {
      for (const auto &[name, text] :
           std::vector<std::pair<const char *, std::string>>{{"EditFNSK", "7707"},
                                                             {"EditFNSA", "7707"},
                                                             {"EditNameUL", "ООО Василек"},
                                                             {"EditINN", c.Inn},
                                                             {"EditKPP", c.Kpp},
                                                             {"EditOKVED", "47.11"},
                                                             {"EditTel", "495-1234567"},
                                                             {"EditPodpisantName0", "Петров"},
                                                             {"EditPodpisantName1", "Петр"},
                                                             {"EditPodpisantName2", "Петрович"},
                                                             {"EditDate", "10.01.2014"},
                                                             {"EditYear", c.Year},
                                                             {"EditNum", "0"}})
        TextSet(ChildNamed(&w, name), text);
      s.Fields.Combo("ComboBoxType")->setCurrentIndex(0);
      s.Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(0);
      s.Fields.Combo("ComboBoxPeriod")->setCurrentIndex(0);
      s.Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(1);
      // Every finding is kept where it may be.
      PromptHandlerSet([&found](const TPromptCall &Call) {
        // The box frames the finding's text in line breaks of its own.
        found.push_back(Call.Text.substr(1, Call.Text.size() - 2));
        return Call.Buttons == TPromptButtons::OK ? mrOK : mrCancel;
      });
      TCheckRun run(&w);
      run.Area(fns::TaxTitleCheck(fns::TaxSender13Steps(s, {}, c.Checks)));
      PromptHandlerSet({});
      ok = run.Ok();
    };
    TDocValues values = {"Декларация", ref, "2013", "21", "0", "20140110", ""};
    EXPECT_FALSE(TestHost().Execute(values));
    EXPECT_EQ(found, c.Found);
    EXPECT_EQ(ok, c.Ok);
  }
}

// The 2013 sender with its lists by code: an organisation's place at first, the record, the
// period, the kinds for the file and a stored code back; the place follows the taxpayer's kind
// as by position.
TEST_F(TaxSenderTest, TheOlderSenderWithListsByCode) {
  Older13 = true;
  const std::string ref = CardAdd("Одуванчик");
  std::map<std::string, std::string> seen;
  Seen = [&](fns::TTaxSender &s, QDialog &w) {
    seen["fresh place"] = s.Code("ComboBoxKodPlace");
    s.Fields.Combo("ComboBoxPeriod")->setCurrentIndex(1);
    s.Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    s.Fields.Combo("ComboBoxType")->setCurrentIndex(1);
    seen["person's place"] = s.Code("ComboBoxKodPlace");
    s.Fields.Combo("ComboBoxType")->setCurrentIndex(0);
    TLxBase record;
    s.Save(record);
    for (const char *key : {"Ф_Тип", "Ф_П", "Д_П", "Д_М"})
      seen[key] = record.FieldGet(key, "-");
    seen["period"] = s.PeriodCode();
    const fns::TTaxSenderValues v = s.Values();
    seen["kinds"] = v.Type + "|" + v.Signer;
    record.FieldSet("Д_П", "56");
    record.FieldSet("Ф_Тип", "2");
    record.FieldSet("Д_М", "999"); // no such place: none chosen
    s.Load(record);
    seen["loaded"] = s.PeriodCode() + "|" +
                     StrOfInt(s.Fields.Combo("ComboBoxType")->currentIndex()) + "|" +
                     StrOfInt(s.Fields.Combo("ComboBoxKodPlace")->currentIndex());
    s.PeriodSet("21");
    seen["set"] = StrOfInt(s.Fields.Combo("ComboBoxPeriod")->currentIndex());

    // The reorganisation block: none at first; the successor's numbers only with a form that
    // has one; liquidation stores none; the clear button and a person take it back.
    s.Fields.Combo("ComboBoxType")->setCurrentIndex(0);
    QComboBox *reorg = s.Fields.Combo("ComboBoxReorg");
    std::string &r = seen["reorg"];
    const auto saved = [&] {
      TLxBase rec;
      s.Save(rec);
      r += rec.FieldGet("Ф_Рео", "-") + "/" + rec.FieldGet("Ф_РеоИНН", "-") + "/" +
           rec.FieldGet("Ф_РеоКПП", "-") + "/" + s.Values().ReorgINN + ";";
    };
    // The successor's numbers close with their captions and indicators.
    const auto labels = [&] {
      for (const char *n : {"LabelReorgINN", "LabelReorgINNinfo", "LabelReorgKPP"})
        seen["reorg labels"] += ChildNamed(&w, n)->isEnabled() ? "+" : "-";
    };
    saved();
    labels();
    s.CodeSet("ComboBoxReorg", "2");
    labels();
    TextSet(ChildNamed(&w, "EditReorgINN"), "7707083893");
    TextSet(ChildNamed(&w, "EditReorgKPP"), "770701001");
    saved();
    TextSet(ChildNamed(&w, "EditReorgINN"), "7707083890");
    r += LabelText(&w, "LabelReorgINNinfo") + ";";
    TextSet(ChildNamed(&w, "EditReorgINN"), "7707083893");
    s.CodeSet("ComboBoxReorg", "0");
    saved();
    ClickButton(&w, "BitBtnReorgClear");
    r += StrOfInt(reorg->currentIndex()) + Text(w, "EditReorgINN") + ";";
    s.CodeSet("ComboBoxReorg", "5");
    s.Fields.Combo("ComboBoxType")->setCurrentIndex(1);
    r += StrOfInt(reorg->currentIndex()) + (reorg->isEnabled() ? "open" : "closed");
  };
  TDocValues values = {"Декларация", ref, "2013", "24", "0", "20140110", ""};
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen["Ф_Тип"], "1");
  EXPECT_EQ(seen["Ф_П"], "2");
  EXPECT_EQ(seen["Д_П"], "24");
  EXPECT_EQ(seen["fresh place"], "214");
  EXPECT_EQ(seen["person's place"], "120");
  EXPECT_EQ(seen["Д_М"], "214");
  EXPECT_EQ(seen["period"], "24");
  EXPECT_EQ(seen["kinds"], "1|2");
  EXPECT_EQ(seen["loaded"], "56|1|-1");
  EXPECT_EQ(seen["set"], "0");
  EXPECT_EQ(seen["reorg"], "-/-/-/;2/7707083893/770701001/7707083893;Ошибка;0/-/-/;-1;-1closed");
  EXPECT_EQ(seen["reorg labels"], "---+++");
}

// The reorganisation's clear button is no default button of the window: Enter typed in a field
// of the sender tab leaves the reorganisation as chosen, where Qt had made the button the
// dialog's default and Enter cleared it. Enter on the focused button still presses it.
TEST_F(TaxSenderTest, EnterInAFieldLeavesTheReorganisation) {
  Older13 = true;
  const std::string ref = CardAdd("Одуванчик");
  std::string seen;
  Seen = [&](fns::TTaxSender &s, QDialog &w) {
    s.Fields.Combo("ComboBoxType")->setCurrentIndex(0);
    s.CodeSet("ComboBoxReorg", "2");
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
      return;
    auto *clear = qobject_cast<QPushButton *>(ChildNamed(&w, "BitBtnReorgClear"));
    seen += clear && clear->isDefault() ? "default;" : "plain;";
    for (const char *name : {"EditReorgINN", "EditINN"}) {
      QWidget *edit = ChildNamed(&w, name);
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_Return);
      seen += s.Code("ComboBoxReorg") + ";";
    }
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return);
    seen += StrOfInt(s.Fields.Combo("ComboBoxReorg")->currentIndex());
    w.hide();
  };
  TDocValues values = {"Декларация", ref, "2013", "24", "0", "20140110", ""};
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen, "plain;2;2;-1");
}

} // namespace
