#include "forms/fss/common/Fss2012.h"

#include "forms/common/PayrollReaders.h"
#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPages2014.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace fss::f2012 {

namespace {

// What the 2013 form added to this one: table 3's row 8, the patents of table 4.5 and table 10.
bool Later(const std::string &Key) {
  for (const char *part : {"R1T3s8", "R1T45", "R2T10"})
    if (Key.find(part) != std::string::npos)
      return true;
  return Key.starts_with("T3s8") || Key.starts_with("T10");
}

} // namespace

const TCellTable &Cells() {
  static const TCellTable t = [] {
    TCellTable c = f2014::Cells(f2014::Table6Cells());
    std::erase_if(c, [](const TCellKey &K) { return Later(K.Key); });
    return c;
  }();
  return t;
}

int CellCardRank(const std::string &Key) {
  static const std::vector<std::string> tables = {"1",  "2", "3", "4", "41", "42", "43",
                                                  "44", "5", "6", "7", "8",  "9"};
  size_t at = 1;
  while (at < Key.size() && Key[at] >= '0' && Key[at] <= '9')
    ++at;
  const auto table = std::find(tables.begin(), tables.end(), Key.substr(1, at - 1));
  if (!Key.starts_with("T") || at == 1 || at >= Key.size() || table == tables.end())
    return -1;
  const std::string t = *table;
  const int base = int(table - tables.begin()) * 1000;
  // The months' names of row 2 ("T1m1").
  if (Key[at] == 'm')
    return base + 2 * 10 + 2;
  if (Key[at] != 's')
    return -1;
  size_t end = at + 1;
  while (end < Key.size() && Key[end] >= '0' && Key[end] <= '9')
    ++end;
  const int row = IntOfStr(Key.substr(at + 1, end - at - 1));
  const std::string rest = Key.substr(end);
  if (rest == "B" && (t == "3" || t == "7"))
    return base + 900 + row;
  if (t == "42")
    return base + (rest == "c3" ? 0 : 100) + row;
  static const std::vector<std::string> order = {"c1d1", "c1d2", "", "c1pd", "c1pn", "c1Sym"};
  for (size_t i = 0; i < order.size(); ++i)
    if (!order[i].empty() && rest.starts_with(order[i]))
      return base + row * 10 + int(i);
  return base + row * 10 + (rest == "B" ? 7 : rest.starts_with("B") ? 8 : 6);
}

const std::vector<TTitleKey> &TitleKeys() {
  static const std::vector<TTitleKey> keys = [] {
    std::vector<TTitleKey> k;
    for (const TTitleKey &t : f2014::TitleKeys()) {
      // Section II has no OKVED of its own on this form.
      if (t.Key == "R2OKVED")
        continue;
      k.push_back(t);
      // The OKVED code is typed as free text on these forms.
      if (t.Key == "OKVED")
        k.back().Kind = TTitleKind::Text;
      if (t.Key == "OGRN")
        k.push_back(f2014::OkatoTitleKey());
    }
    return k;
  }();
  return keys;
}

const std::vector<TTitleKey> &TickKeys() {
  static const std::vector<TTitleKey> keys = [] {
    std::vector<TTitleKey> k = f2014::TickKeys();
    std::erase_if(k, [](const TTitleKey &T) { return Later(T.Key); });
    return k;
  }();
  return keys;
}

const std::vector<TCardField> &CardFields() {
  static const std::vector<TCardField> fields = [] {
    std::vector<TCardField> f = f2016::CardFields();
    f.push_back(f2014::OkatoCardField());
    return f;
  }();
  return fields;
}

std::vector<TCellPage> Pages(const TPageLayout &Layout) {
  std::vector<TCellPage> p = f2014::Pages(Cells(), Layout);
  std::erase_if(p, [](const TCellPage &P) { return Later(P.Name); });
  return p;
}

const TRowCalcTable &RowCalcs() {
  static const TRowCalcTable t = [] {
    TRowCalcTable c = f2014::RowCalcs();
    std::erase_if(c, [](const TRowCalc &R) { return Later(R.Button) || Later(R.Target); });
    return c;
  }();
  return t;
}

TFssEdition WindowEdition(const TFssSwitches &Switches) {
  TFssEdition e = f2014::WindowEdition(Cells(), Switches);
  // Numbers are read digit by digit, halves rounded up, a negative one keeps its "-".
  e.NumRules = &NumRulesDigitsSigned;
  e.Title = TitleKeys();
  // The form's own words, its misprint kept.
  TitleWordsSet(e.Title, {{"OGRN", "ОГРН (ОГРННП)"}, {"ЖЕН", "женщин"}});
  e.Ticks = TickKeys();
  e.CardFields = CardFields();
  e.Pages = Pages(Switches.PageLayout);
  e.RowCalcs = RowCalcs();
  std::erase_if(e.RowLists,
                [](const TFssEdition::TRowListPage &L) { return L.Columns.Name != "R1T31"; });
  // The print button as this form names it.
  e.PrintButton = "BitBtnRtf";
  e.PrintHint = "Формирование и просмотр документа";
  e.NextPeriod = [](TFssReport &, bool) {
    MsgCancelTextLast("Сообщение", "Отменить", "\rВременно отключено!\r");
  };
  return e;
}

void FormWordingSet(TFssEdition &E, const f2014::TPrintFlags &F, const std::string &Section1,
                    const std::function<void(std::vector<f2016::TFormPage> &)> &Own) {
  std::vector<f2016::TFormPage> tables = f2014::FormTablesOf(F);
  if (Own)
    Own(tables);
  E.Pages = f2014::FormPagesOver(E.Cells, tables, E.PageLayout);
  // The sections' titles above tables 1 and 6, then the tables' own.
  std::vector<THeading> h = f2014::SectionHeadings(Section1, f2014::Table6Of(F).Section);
  for (const THeading &t : f2014::FormHeadings(F))
    if (t.Page == TitlePageName ||
        std::ranges::any_of(E.Pages, [&t](const TCellPage &P) { return P.Name == t.Page; }))
      h.push_back(t);
  // Table 3.1's list is headed and noted as the print has it.
  for (THeading &t : f2014::List31Headings(F))
    h.push_back(std::move(t));
  E.Headings = std::move(h);
  f2014::TitleOfTheForm(E.Title, F.OkvedBands);
}

} // namespace fss::f2012
