// The sender tabs with the options the imputed income tax forms switch on, over the real
// organisations catalogue: the KPP of the imputed income tax first, the activity code, the
// reorganisation block and its live checks, no territory code, "*" in the date field, the
// hook after the fill and the claim counter; and the stored keys back and forth.
#include "forms/fns/common/TaxSender.h"
#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

std::function<void(fns::TTaxSender &, QDialog &)> Seen;
int Fills = 0;

kit::THost &TestHost() {
  static kit::THost host([] {
    kit::THostEdition e;
    e.Version = "20181005";
    e.LogPrefix = "TaxSenderTest: ";
    e.RecordMake = [] { return kit::SettingsRecordMake("Основные", {}); };
    e.Window = [](TLxBUse &, TDocValues &Values) {
      UiAppEnsure();
      QDialog w;
      w.setObjectName(QStringLiteral("FormSender"));
      auto *layout = new QVBoxLayout(&w);
      auto *sender = new QWidget(&w), *form = new QWidget(&w);
      layout->addWidget(sender);
      layout->addWidget(form);
      fns::TTaxSender s(TestHost(), &w, sender, form,
                        {.Program = "ТОЛМ: ImputedDecl17a (2018.10.05)",
                         .Format = "5.07",
                         .Knd = "1152016",
                         .Periods = {"21 - 1 квартал", "22 - 2 квартал"},
                         .Places = {"120 - По месту жительства", "214 - По месту нахождения"},
                         .PlaceDefault = "214",
                         .Counter = kit::TOrgCounter::Claim,
                         .Oktmo = false,
                         .Okved = true,
                         .Reorganisation = true,
                         .KppEnvdFirst = true,
                         .DateSteps = true,
                         .AfterFill = [] { ++Fills; }},
                        Values[dvFirm]);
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
    seen["reorg check"] = LabelText(&w, "LabelReorgINNInfo");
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

} // namespace
