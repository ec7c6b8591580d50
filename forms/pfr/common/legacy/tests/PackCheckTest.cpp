// The seventeen checks of a pack header, each failing on its own.
#include "forms/pfr/common/legacy/PackCheck.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"

#include <gtest/gtest.h>

namespace pfrlegacy::test {
namespace {

// The header that passes is altered row by row, and the lowest-numbered check that refuses it is
// expected. The 2013 rows show the order: the year alone stops at 11 because the form is still
// СЗВ-6-1, with СЗВ-6-4 it gets as far as 12, and with a contract too it reaches 14 under a report
// of 2012.
TEST(PackHeaderCheck, TheFirstFailingCheckNamesItsTextAndFocus) {
  // A header that passes: a corrective SZV-6-1 pack of the fourth quarter of 2012.
  const TPackHeader good = {.PackNumber = "00005",
                            .InfoType = "корректирующие",
                            .Year = "2012",
                            .Category = "НР",
                            .Form = "СЗВ-6-1",
                            .Period = 12};
  // Works on a copy, so no row inherits the change of another; rows that alter two fields join the
  // assignments with a comma.
  const auto with = [&](auto change) {
    TPackHeader h = good;
    change(h);
    return h;
  };
  const struct {
    TPackHeader Header;
    int No;
    const char *Text, *Focus;
    // Rows that leave this column out get 2015, later than every pack year here, which keeps the
    // previous-period checks quiet. With 2012 a pack of 2013 lies after the report (14), and a
    // pack of 2012 with period 6 equals the report's own period (15).
    const char *ReportYear = "2015"; // of a report of the first half-year
  } cases[] = {
      {good, 0, "", ""},
      {with([](auto &h) { h.PackNumber = "00000"; }), 1,
       "\rНомер пачки должен быть указан обязательно!\r", "EditPach"},
      {with([](auto &h) { h.PackNumber = "00001"; }), 2,
       "\rПачка с номером 00001 уже существует!\r\rНомера пачек не должны совпадать!\r",
       "EditPach"},
      {with([](auto &h) { h.PackNumber = "00001", h.Code = "0"; }), 0, "", ""}, // its own number
      {with([](auto &h) { h.InfoType.clear(); }), 3, "\r\"Тип сведений\" не указан!\r",
       "ComboBoxSv"},
      {with([](auto &h) { h.InfoType = "исходные"; }), 4, "можут быть только", "ComboBoxSv"},
      {with([](auto &h) { h.Year = "2009"; }), 5, "\rГод не может быть меньше 2010!\r", "EditYear"},
      {with([](auto &h) { h.Year = "2014"; }), 6, "\rГод не может быть больше 2013!\r", "EditYear"},
      {with([](auto &h) { h.Category.clear(); }), 7, "Не указана \"Категория плательщика\"",
       "ButtonKt"},
      {with([](auto &h) { h.Category = "ЧЭС"; }), 8,
       "\rВыбранная категория плательщика (ЧЭС)\rВ 2012 году не действует!\r", "ButtonKt"},
      {with([](auto &h) { h.Form.clear(); }), 9, "\"Тип формы\" не указан!", "ComboBoxFr"},
      {with([](auto &h) { h.Form = "СЗВ-6-4"; }), 10,
       "\r\"Тип формы\" для \"2012\" года\rможет быть  только \"СЗВ-6-1\" или \"СЗВ-6-2\"!\r",
       "ComboBoxFr"},
      {with([](auto &h) { h.Year = "2013"; }), 11, "только \"СЗВ-6-4\"!", "ComboBoxFr"},
      {with([](auto &h) { h.Year = "2013", h.Form = "СЗВ-6-4"; }), 12,
       "\"Тип договора\" не указан!", "ComboBoxDg"},
      {with([](auto &h) { h.Period = 0; }), 13, "\rПериод не указан!\r", "CheckBox3"},
      {with([](auto &h) { h.Year = "2013", h.Form = "СЗВ-6-4", h.Contract = "трудовой"; }), 14,
       "могут быть только за текущий или предыдущие годы!", "EditYear", "2012"},
      {with([](auto &h) { h.Period = 6; }), 15,
       "\rПериод указан неверно: \"06\"!\r\r\"Корректирующие\" и \"Отменяющие\" сведения\r"
       "могут быть только за какой-либо предыдущий период!\r",
       "CheckBox6", "2012"},
      {with([](auto &h) { h.Year = "2010", h.Period = 9; }), 16,
       "\rДля 2010 года период может быть только\r\"06\" или \"12\"!\r", "CheckBox12"},
      {with([](auto &h) { h.InfoType = "отменяющие"; }), 17,
       "\"Тип формы\" должен быть \"СЗВ-6-2\" или \"СЗВ-6-4\"!", "ComboBoxFr"},
  };
  // The fixture's rules set the bounds the table relies on: years 2010 to 2013 and no initial
  // packs.
  TTestEdition ed;
  ed.Values.ReportPeriod = "06";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  // Both rows with number 00001 depend on this record: a header without a code collides with it,
  // while code "0" marks the header as this very pack.
  ASSERT_EQ(RegisterPackAdd(kard, "00001"), "0");
  int asked = 0;
  // Takes the place of the category book: it refuses one category whatever the year, and counts
  // how often it is asked.
  const TCategoryValid valid = [&](const std::string &, const std::string &Category) {
    ++asked;
    return Category != "ЧЭС";
  };
  for (const auto &c : cases) {
    // Set on every pass, or the 2012 of one row would carry over into the next.
    ed.Values.ReportYear = c.ReportYear;
    const TPackCheckFailure f = PackHeaderCheck(c.Header, ed, kard, valid);
    EXPECT_EQ(f.No, c.No) << c.Text;
    // Rows may give just a telling part of the text. An empty one is found in any string, so
    // passing rows rest on the number and the focus.
    EXPECT_NE(f.Text.find(c.Text), std::string::npos) << c.No << ": " << f.Text;
    EXPECT_EQ(f.Focus, c.Focus) << c.No;
  }
  // The table has already moved the counter, so it starts again from zero.
  asked = 0;
  EXPECT_EQ(PackHeaderCheck(with([](auto &h) { h.Year = "2009"; }), ed, kard, valid).No, 5);
  EXPECT_EQ(asked, 0); // the book is not asked before its turn
}

// The personal records' edition: initial packs of the report's own period pass, cancelling
// packs are SZV-6-2 only, and a person reporting for himself reports the year.
TEST(PackHeaderCheck, AnEditionWithInitialPacksAndTheSelfMode) {
  struct TSelfEdition : TTestEdition {
    bool Self = false;
    bool SelfMode() const override { return Self; }
  } ed;
  // The first rule lets "исходные" through, which the table sees refused as 4; the second narrows
  // the wording of check 17.
  ed.Rules.InitialPacks = ed.Rules.CancelOnly62 = true;
  ed.Values.ReportYear = "2013";
  ed.Values.ReportPeriod = "06";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  ASSERT_EQ(RegisterPackAdd(kard, "00001"), "0");
  const TCategoryValid valid = [](const std::string &, const std::string &) { return true; };
  const TPackHeader initial = {.PackNumber = "00002",
                               .InfoType = "исходные",
                               .Year = "2013",
                               .Category = "НР",
                               .Form = "СЗВ-6-4",
                               .Contract = "трудовой",
                               .Period = 6};
  EXPECT_EQ(PackHeaderCheck(initial, ed, kard, valid).No, 0);
  TPackHeader cancelling = initial;
  cancelling.InfoType = "отменяющие";
  cancelling.Year = "2012";
  cancelling.Form = "СЗВ-6-4";
  // 2012 refuses SZV-6-4 first; the form rule of cancelling packs then names SZV-6-2 alone.
  EXPECT_EQ(PackHeaderCheck(cancelling, ed, kard, valid).No, 10);
  cancelling.Year = "2013";
  // Period 3 comes before the report's "06", so the previous-period check passes and the form rule
  // is reached.
  cancelling.Period = 3;
  const TPackCheckFailure f = PackHeaderCheck(cancelling, ed, kard, valid);
  EXPECT_EQ(f.No, 17);
  EXPECT_EQ(f.Text, "\rДля \"Отменяющих\" сведений\r\"Тип формы\" должен быть только "
                    "\"СЗВ-6-2\"!\r");
  // The same header passed above; only the mode differs now.
  ed.Self = true;
  const TPackCheckFailure self = PackHeaderCheck(initial, ed, kard, valid);
  EXPECT_EQ(self.No, 18);
  EXPECT_EQ(self.Text, "\rПериод указан неверно: \"06\"!\r\rЕсли режим отчетности \"ФЛ / ИП за "
                       "себя\",\rто период может быть только \"12\"!\r");
  EXPECT_EQ(self.Focus, "CheckBox12");
  TPackHeader yearly = initial;
  yearly.Period = 12;
  EXPECT_EQ(PackHeaderCheck(yearly, ed, kard, valid).No, 0);
  // The half-years of 2010 are a rule of the corrected periods: an initial pack has passed.
  ed.Self = false;
  TPackHeader first2010 = initial;
  first2010.Year = "2010", first2010.Form = "СЗВ-6-1", first2010.Period = 3;
  EXPECT_EQ(PackHeaderCheck(first2010, ed, kard, valid).No, 0);
  // Only the type of the pack changes, and the half-year rule applies. Period 3 points to
  // CheckBox6, as 9 points to CheckBox12 in the table above.
  first2010.InfoType = "корректирующие";
  EXPECT_EQ(PackHeaderCheck(first2010, ed, kard, valid).Focus, "CheckBox6");
}

} // namespace
} // namespace pfrlegacy::test
