// The title page check of the 2014 calculation over a window that is not shown: the first
// finding stops the check, the years of the 2014 form, the correction's number and type, and
// the page count of its sections.
#include "forms/pfr/PfrCalc14a/Check.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace pfrcalc14a {
namespace {

kit::THost &CheckHost() {
  static kit::THost host(Edition(CheckHost));
  return host;
}

class PfrCalc14aCheckTest : public TKitFixture {
protected:
  PfrCalc14aCheckTest() { LxMsgInstall(); }
};

struct TCheckCase {
  const char *Title;
  std::function<void(TFormMain &)> Change;
  // The message's part; none: the check passes.
  const char *Part;
  const char *Caption = "Внимание!";
};

// The title page's insured persons against two blocks of 6 and 5 persons in row 207.
std::function<void(TFormMain &)> Insured(const char *Count) {
  return [Count](TFormMain &F) {
    TextSet(F.Edit("EditZ_Face"), Count);
    TRowStore &t = F.List21->Store();
    t.ValueSet(0, "R2S207K3", "6");
    t.Add({"03"});
    t.ValueSet(1, "R2S207K3", "5");
  };
}

TEST_F(PfrCalc14aCheckTest, TitlePageAndSections2) {
  const TCheckCase cases[] = {
      {"filled", [](TFormMain &) {}, nullptr},
      {"no organisation", [](TFormMain &F) { F.Firm.Clear(); }, "выберите организацию"},
      {"2013", [](TFormMain &F) { TextSet(F.EditYear, "2013"); }, "меньше \"2014\""},
      {"2016", [](TFormMain &F) { TextSet(F.EditYear, "2016"); }, "больше \"2015\""},
      {"2015 from the half-year",
       [](TFormMain &F) {
         TextSet(F.EditYear, "2015");
         F.ComboBoxPeriod->setCurrentIndex(1);
       },
       "начиная с 1 полугодия 2015 года"},
      {"2015 first quarter",
       [](TFormMain &F) {
         TextSet(F.EditYear, "2015");
         F.ComboBoxPeriod->setCurrentIndex(0);
       },
       nullptr},
      {"a correction without its type", [](TFormMain &F) { TextSet(F.EditNumKorrect, "001"); },
       "Указан \"Номер корректировки\" (001),\rа \"Тип корректировки\" нет ( - Нет "
       "корректировки)!"},
      {"a type without the correction", [](TFormMain &F) { F.ComboBoxKorrTip->setCurrentIndex(2); },
       "\"Тип корректировки\" указан (2 - начисление страховых взносов),\rа \"Номер "
       "корректировки\" нет (000)!"},
      {"an individual without KPP",
       [](TFormMain &F) {
         F.RadioButtonFL->setChecked(true);
         TextSet(F.EditKPP, "");
       },
       nullptr},
      {"the signer a blank", [](TFormMain &F) { TextSet(F.Edit("EditFIO1"), " "); },
       "Ф.И.О. лица, подписавшего документ"},
      {"no 2.1 block", [](TFormMain &F) { F.List21->Store().Clear(); },
       "\"Раздел 2.1\" должен быть заполнен!"},
      {"a tariff twice", [](TFormMain &F) { F.List21->Store().Add({"01"}); },
       "Дублируется \"Раздел 2.1\"\rс кодом тарифа \"01\"!"},
      {"fewer insured than in rows 207", Insured("10"), "10 < 11", "Внимание"},
      {"as many insured as in rows 207", Insured("11"), nullptr},
      {"2.5 without a short name",
       [](TFormMain &F) {
         F.Box("CheckBoxR25ok")->setChecked(true);
         F.Registers = {{.Name = "Ihod", .Lines = [] { return 1; }, .Persons = [] { return 1; }}};
       },
       "Не указано \"Короткое наименование\"!"},
  };
  for (const TCheckCase &c : cases) {
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "\\ \\1", "2014", "12", "0", "20150115", "1"};
    TFormMain f(CheckHost(), ini, values);
    f.CalcDefaultsSet();
    for (const auto &[name, text] :
         std::vector<std::pair<const char *, const char *>>{{"EditFirmName", "Ромашка"},
                                                            {"EditNumPFR", "087-001-000123"},
                                                            {"EditNumKorrect", "000"},
                                                            {"EditYear", "2014"},
                                                            {"EditPach", "00001"},
                                                            {"EditINN", "7701234567"},
                                                            {"EditKPP", "770101001"},
                                                            {"EditTel", "1234567"},
                                                            {"EditOKVED", "74.84"},
                                                            {"EditZ_Face", "1"},
                                                            {"EditSr_Chisl", "1"},
                                                            {"EditPage", "000002"},
                                                            {"EditFIO1", "Петров"},
                                                            {"EditDate", "15.01.2015"}})
      TextSet(f.Edit(name), text);
    f.ComboBoxPeriod->setCurrentIndex(3);
    f.List21->Store().Add({"01"});
    c.Change(f);
    // The page count is the check's own notice: the cases start from the right one.
    TextSet(f.EditPage, StrPadLeft(StrOfInt(PageCount(f)), '0', 6));
    std::string text;
    if (c.Part)
      User().In(c.Caption).Then([&text](QDialog *d) {
        text = BoxText(d);
        d->done(mrOK);
      });
    EXPECT_EQ(CheckReport(f, true), c.Part == nullptr);
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    if (c.Part) {
      EXPECT_NE(text.find(c.Part), std::string::npos) << text;
    }
  }
}

// Two 2.1 blocks, 2.2 and 2.3, a 2.4 entry, 3.1 and 3.2, 3.4 and section 4: the pairs count
// one page each.
TEST_F(PfrCalc14aCheckTest, PageCount) {
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2014", "12", "0", "20150115", "1"};
  TFormMain f(CheckHost(), ini, values);
  f.CalcDefaultsSet();
  EXPECT_EQ(PageCount(f), 2);
  for (int i = 0; i < 2; ++i)
    f.List21->Store().Add({"01"});
  f.List24->Store().Add({"1", "1"});
  for (const char *ok : {"R22ok", "R23ok", "R32ok", "R33ok", "R35ok", "R4ok"})
    f.Box(std::string("CheckBox") + ok)->setChecked(true);
  EXPECT_EQ(PageCount(f), 2 + 2 + 1 + 1 + 1 + 1 + 1);
}

} // namespace
} // namespace pfrcalc14a
