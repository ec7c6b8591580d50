// Every change of kind the Form-4 modules offer, over a report of the source form with its title,
// a distinct value in every cell of its window, its lists and its table switches: the kind alone
// and the refusals leave the file byte for byte; a conversion leaves the period, the year and
// the correction number as they were (but where it drops the correction number itself), moves
// and drops what it says and leaves every other key as it was.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/fss/FssCalc11a/Edition.h"
#include "forms/fss/FssCalc11a/Tables.h"
#include "forms/fss/FssCalc12a/Edition.h"
#include "forms/fss/FssCalc12a/Tables.h"
#include "forms/fss/FssCalc13a/Edition.h"
#include "forms/fss/FssCalc13a/Tables.h"
#include "forms/fss/FssCalc14a/Edition.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc15a/Edition.h"
#include "forms/fss/FssCalc15a/Tables.h"
#include "forms/fss/FssCalc16a/Edition.h"
#include "forms/fss/FssCalc16a/Tables.h"
#include "forms/fss/FssCalc16b/Edition.h"
#include "forms/fss/FssCalc16b/Tables.h"
#include "forms/fss/FssCalc17a/Edition.h"
#include "forms/fss/FssCalc17a/Tables.h"
#include "forms/fss/FssCalc17b/Edition.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/Fss2016Edition.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// The title a report keeps whatever its form: the period and its month, the year, the
// correction number and the registration number.
const TKindValues Title = {
    {"ПЕР", {"06"}}, {"МЕЖ", {"1"}}, {"ГОД", {"2016"}}, {"НКР", {"2"}}, {"РЕГ", {"0101234567"}}};

// The list keys: the disabled persons of table 3.1, the patents of table 4.5 and the rows of
// table 6.1.
const char *const Lists[] = {
    "П3_1_Ф",  "П3_1_И",    "П3_1_О", "П3_1_Д1", "П3_1_Д2", "П3_1_У", "П3_1_1", "П3_1_2",
    "П3_1_3",  "П3_1_у",    "П3_1_Н", "П3_1_С",  "П3_1_Г",  "П45_н",  "П45_в",  "П45_к",
    "П45_д1",  "П45_д2",    "П45_У",  "П45_1",   "П45_2",   "П45_3",  "П45_у",  "П61_ФСС",
    "П61_ИНН", "П61_ОКВЭД", "П61_Ч",  "П61_У",   "П61_И",   "П61_у",  "П61_и",  "П61_у1",
    "П61_и1",  "П61_у2",    "П61_и2", "П61_у3",  "П61_и3",  "П61_%",  "П61_%%"};
const char *const Switches[] = {"R1T2ok", "R1T31ok", "R1T42ok", "R1T43ok", "R1T44ok", "R1T45ok",
                                "R1T5ok", "R2T61ok", "R2T8ok",  "R2T9ok",  "R2T10ok"};

// A report of the form whose window has Cells: the title, every cell stored with a value of its
// own, two rows of each list, every switch ticked; the 2016.07 form's signer kind and the 2017.07
// form's budget code.
TKindValues ReportOf(const fss::TCellTable &Cells) {
  TKindValues v = Title;
  int n = 0;
  for (const fss::TCellKey &cell : Cells)
    if (cell.Kind != fss::TCellKind::Dash && !v.count(cell.Key))
      v[cell.Key] = {std::to_string(++n) + ".00"};
  for (const char *key : Lists)
    v[key] = {std::string(key) + "-1", std::string(key) + "-2"};
  for (const char *key : Switches)
    v[key] = {"1"};
  v["УЧН"] = {"1"};
  v["Budv"] = {"39310202050071000160"};
  return v;
}

template <const fss::TCellTable &(*Of)()> TKindValues Report() { return ReportOf(Of()); }

bool Starts(const std::string &Key, std::initializer_list<const char *> Prefixes) {
  return std::any_of(Prefixes.begin(), Prefixes.end(),
                     [&Key](const char *p) { return Key.starts_with(p); });
}

// The 2014 and 2015 forms' own tables, which their conversions renumber row by row (the rows'
// moves are the modules' own tests): tables 2, 3, 3.1, 4, 4.1, 5 and 7.
bool Tables2To7Of2014(const std::string &Key) {
  return Starts(Key, {"T2s", "T3s", "П3_1_", "T4s", "T41s", "T5s", "T7s"});
}
// Section I of the 2016.07 form, which the 2017 form does not have: its switches, tables 1 to 5,
// the accrual codes, the lists of 3.1 and 4.5.
bool Section1Of2016(const std::string &Key) {
  return Key == "OKVED" || Starts(Key, {"R1T", "T1s", "T1m", "T2s", "T2NS", "T3s", "П3_1_", "T4s",
                                        "T41s", "T42s", "T43s", "T44s", "П45_", "T5s"});
}

void Drop(TKindValues &V, std::initializer_list<const char *> Keys) {
  for (const char *k : Keys)
    V.erase(k);
}

// The 25 keys of table 6 by row (2016): rows 1 to 4 in five columns, rows 5 to 9 in one.
bool Table6Of2016(const std::string &Key) {
  return Starts(
      Key, {"T6s1k", "T6s2k", "T6s3k", "T6s4k", "T6s5k3", "T6s6k3", "T6s7k3", "T6s8k3", "T6s9k3"});
}

// Table 6 by row (2016) and its 2015 cell by column of each cell of rows 2 to 9.
const std::pair<const char *, const char *> Table6Rows[] = {
    {"T6s2k3", "T6s1c5"}, {"T6s2kB", "T6s1Bc5"}, {"T6s2k4", "T6s3c5"},  {"T6s2k5", "T6s4c5"},
    {"T6s2k6", "T6s5c5"}, {"T6s3k3", "T6s1c3"},  {"T6s3kB", "T6s1Bc3"}, {"T6s3k4", "T6s3c3"},
    {"T6s3k5", "T6s4c3"}, {"T6s3k6", "T6s5c3"},  {"T6s4k3", "T6s1c4"},  {"T6s4kB", "T6s1Bc4"},
    {"T6s4k4", "T6s3c4"}, {"T6s4k5", "T6s4c4"},  {"T6s4k6", "T6s5c4"},  {"T6s5k3", "T6s1c6"},
    {"T6s6k3", "T6s1c7"}, {"T6s7k3", "T6s1c9"},  {"T6s8k3", "T6s1c8"},  {"T6s9k3", "T6s1c10"}};

// 2015 to 2016: table 6 by row; its row 1, and row 2 of the 2015 columns, stay empty.
TKindValues Table6To2016(TKindValues V) {
  const TKindValues source = V;
  // The 2016 keys of table 6 first go, whatever they held.
  std::erase_if(V, [](const auto &I) { return Table6Of2016(I.first); });
  for (const auto &[k16, k15] : Table6Rows)
    if (source.count(k15))
      V[k16] = source.at(k15);
  for (const auto &[k16, k15] : Table6Rows)
    V.erase(k15);
  Drop(V, {"T6s2c3", "T6s2c4", "T6s2c5"});
  return V;
}

// 2016 to 2015: table 6 back by column, its row 1 lost.
TKindValues Table6To2015(TKindValues V) {
  const TKindValues source = V;
  for (const auto &[k16, k15] : Table6Rows)
    if (source.count(k16))
      V[k15] = source.at(k16);
  Drop(V, {"T6s2c3", "T6s2c4", "T6s2c5"});
  std::erase_if(V, [](const auto &I) { return Table6Of2016(I.first); });
  return V;
}

// Between the 2016 and 2016.07 forms: the rows of table 6.1 go, its switch stays.
TKindValues Table61Dropped(TKindValues V) {
  std::erase_if(V, [](const auto &I) { return I.first.starts_with("П61_"); });
  return V;
}

// 2016.07 to 2017: the signer's kind one up (УЧН dropped), section I dropped (not compared),
// table 1's previous-period column dropped, the previous-period cells of table 1.1 emptied, and
// table 2 opened with the closing balances.
TKindValues To2017(TKindValues V) {
  V["Upoln"] = {std::to_string(std::stoi(V.at("УЧН").front()) + 1)};
  V.erase("УЧН");
  Drop(V, {"T6s1kB", "T6s2kB", "T6s3kB", "T6s4kB"});
  for (const char *k : {"П61_у", "П61_и"})
    V[k] = {" ", " "};
  const auto from = [&V](const char *k) {
    return V.count(k) ? V.at(k) : std::vector<std::string>{};
  };
  const std::pair<const char *, const char *> opening[] = {
      {"T7s1c3", "T7s19c3"},  {"T7s1B", "T7s19c3"},  {"T7s12c3", "T7s9c3"},  {"T7s12B", "T7s9c3"},
      {"T7s13c3", "T7s10c3"}, {"T7s13B", "T7s10c3"}, {"T7s14c3", "T7s11c3"}, {"T7s14B", "T7s11c3"}};
  for (const auto &[to, src] : opening) {
    const std::vector<std::string> value = from(src);
    if (value.empty())
      V.erase(to);
    else
      V[to] = {value.front()};
  }
  Drop(V, {"T7s2c1d1", "T7s2B", "T7s15c1d1", "T7s15B", "T7s16c1d1", "T7s16B"});
  return V;
}

// Between the 2017 and 2017.07 forms: the budget code and rows 1.1 and 14.1 of table 2.
TKindValues Budget2017Dropped(TKindValues V) {
  Drop(V, {"Budv", "T7s1_1c3", "T7s1_1B", "T7s14_1c3", "T7s14_1B"});
  return V;
}

TKindValues Kept(TKindValues V) { return V; }

using TExpected = std::function<TKindValues(TKindValues)>;

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  bool Converts;
  bool Changes = true;
  const char *Dropped = nullptr; // the title key the conversion drops
  std::function<TKindValues()> Source = Report<fsscalc14a::Cells>;
  // What the conversion leaves of the source; keys Unchecked holds are the modules' own tests.
  TExpected Expected = Kept;
  std::function<bool(const std::string &)> Unchecked = {};
};

template <const TKindTable &(*Of)()> TKindTable Copy() { return Of(); }

const TPairCase Pairs[] = {
    {"FssCalc12a", Copy<fsscalc12a::KindChanges>, "FssCalc11a", "FssCalc12a", false, true, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc12a", Copy<fsscalc12a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc11a", Copy<fsscalc11a::KindChanges>, "FssCalc11a", "FssCalc12a", false, true, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc11a", Copy<fsscalc11a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc13a", Copy<fsscalc13a::KindChanges>, "FssCalc11a", "FssCalc12a", false, true, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc13a", Copy<fsscalc13a::KindChanges>, "FssCalc12a", "FssCalc11a", false, false, nullptr,
     Report<fsscalc11a::Cells>},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc13a", "FssCalc14a", false, true, nullptr,
     Report<fsscalc13a::Cells>},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc13a", "FssCalc12a", false, true, nullptr,
     Report<fsscalc13a::Cells>},
    {"FssCalc14a", Copy<fsscalc14a::KindChanges>, "FssCalc14a", "FssCalc13a", false},
    // The correction number goes into the 2015 form.
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc14a", "FssCalc15a", true, true, "НКР",
     Report<fsscalc14a::Cells>, Kept, Tables2To7Of2014},
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc15a", "FssCalc14a", true, true, nullptr,
     Report<fsscalc15a::Cells>, Kept, Tables2To7Of2014},
    {"FssCalc15a", Copy<fsscalc15a::KindChanges>, "FssCalc14a", "FssCalc13a", false},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc15a", "FssCalc16a", true, true, nullptr,
     Report<fsscalc15a::Cells>, Table6To2016},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc15a", "FssCalc14a", true, true, nullptr,
     Report<fsscalc15a::Cells>, Kept, Tables2To7Of2014},
    {"FssCalc16a", Copy<fsscalc16a::KindChanges>, "FssCalc16a", "FssCalc15a", true, true, nullptr,
     Report<fss::f2016::WindowCells>, Table6To2015},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16a", "FssCalc16b", true, true, nullptr,
     Report<fss::f2016::WindowCells>, Table61Dropped},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16a", "FssCalc15a", true, true, nullptr,
     Report<fss::f2016::WindowCells>, Table6To2015},
    {"FssCalc16b", Copy<fsscalc16b::KindChanges>, "FssCalc16b", "FssCalc16a", true, true, nullptr,
     Report<fsscalc16b::Cells>, Table61Dropped},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc16b", "FssCalc17a", true, true, nullptr,
     Report<fsscalc16b::Cells>, To2017, Section1Of2016},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc16b", "FssCalc16a", true, true, nullptr,
     Report<fsscalc16b::Cells>, Table61Dropped},
    {"FssCalc17a", Copy<fsscalc17a::KindChanges>, "FssCalc17a", "FssCalc16b", true, true, nullptr,
     Report<fsscalc17a::Cells>, Kept, Section1Of2016},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17a", "FssCalc17b", true, true, nullptr,
     Report<fsscalc17a::Cells>, Budget2017Dropped},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17a", "FssCalc16b", true, true, nullptr,
     Report<fsscalc17a::Cells>, Kept, Section1Of2016},
    {"FssCalc17b", Copy<fsscalc17b::KindChanges>, "FssCalc17b", "FssCalc17a", true, true, nullptr,
     Report<fsscalc17b::Cells>, Budget2017Dropped},
};

TEST(FssKindPairsTable, EveryPairKeepsThePeriodAndWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    const TKindValues source = c.Source();
    if (!c.Converts) {
      ExpectKindPair(c.Table(), c.From, c.To, source, {}, c.Changes);
      continue;
    }
    TKindValues want = c.Expected(source);
    if (c.Dropped)
      want.erase(c.Dropped);
    const auto checked = [&c](const TKindValues &V) {
      TKindValues v = V;
      if (c.Unchecked)
        std::erase_if(v, [&c](const auto &I) { return c.Unchecked(I.first); });
      return v;
    };
    // The title stays, and every key outside the tables the conversion renumbers.
    for (const auto &[key, items] : Title)
      EXPECT_EQ(want.count(key) ? want.at(key) : std::vector<std::string>{"(none)"},
                c.Dropped && key == c.Dropped ? std::vector<std::string>{"(none)"} : items)
          << key;
    ExpectKindPair(
        c.Table(), c.From, c.To, source, [&](TKindValues) { return checked(want); }, true,
        bool(c.Unchecked));
    if (c.Unchecked) {
      // Nothing added outside those tables either.
      TTempFolder doc;
      const std::string main = doc / "Main.LXB";
      KindCardWrite(main, source);
      TScriptedPrompt user;
      for (int k = 0; k < 4; ++k)
        user.Answer(1);
      ASSERT_TRUE((TKindConverter{c.Table(), [&main] { return main; }}.VeveChange(c.From, c.To)));
      for (const auto &[key, items] : checked(KindCardRead(main)))
        EXPECT_TRUE(want.count(key)) << "added: " << key;
    }
  }
}

// A document folder without its main file (never opened in the editor) changes its kind in
// every conversion pair under the notice that nothing was converted, in its form's words.
TEST(FssKindPairsTable, ADocumentWithoutItsFileChangesKindUnderItsFormsNotice) {
  for (const TPairCase &c : Pairs) {
    if (!c.Converts)
      continue;
    const std::string module = c.Module;
    const char *notice =
        module == "FssCalc17a" || module == "FssCalc17b" ? fss::FssNothingConverted
        : module == "FssCalc15a" || module == "FssCalc16a" || module == "FssCalc16b"
            ? fss::FssNotConverted
            : nullptr;
    SCOPED_TRACE(module + ": " + c.From + " -> " + c.To);
    ASSERT_NE(notice, nullptr);
    // Every form's box texts open and close with a line break, the 2017.07 form's too.
    const std::string expected = notice;
    TTempFolder doc;
    const std::string main = doc / "Main.LXB";
    TScriptedPrompt user;
    user.Answer(1);
    EXPECT_TRUE((TKindConverter{c.Table(), [&main] { return main; }}.VeveChange(c.From, c.To)));
    ASSERT_EQ(user.Calls.size(), 1u);
    EXPECT_EQ(user.Calls[0].Caption, "Сообщение");
    EXPECT_EQ(user.Calls[0].Text, expected);
    EXPECT_FALSE(OsFileExists(main));
  }
}

// The window of each kind with the host that runs it.
template <kit::THostEdition (*Edition)(kit::THost &(*)())> kit::THost &HostOf() {
  static kit::THost host(Edition(HostOf<Edition>));
  return host;
}
struct TWindowOf {
  const char *Kind;
  kit::THost &(*Host)();
  const fss::TFssEdition &(*Report)();
};
const TWindowOf Windows[] = {
    {"FssCalc11a", HostOf<fsscalc11a::Edition>, fsscalc11a::ReportEdition},
    {"FssCalc12a", HostOf<fsscalc12a::Edition>, fsscalc12a::ReportEdition},
    {"FssCalc13a", HostOf<fsscalc13a::Edition>, fsscalc13a::ReportEdition},
    {"FssCalc14a", HostOf<fsscalc14a::Edition>, fsscalc14a::ReportEdition},
    {"FssCalc15a", HostOf<fsscalc15a::Edition>, fsscalc15a::ReportEdition},
    {"FssCalc16a", HostOf<fsscalc16a::Edition>, fsscalc16a::ReportEdition},
    {"FssCalc16b", HostOf<fsscalc16b::Edition>, fsscalc16b::ReportEdition},
    {"FssCalc17a", HostOf<fsscalc17a::Edition>, fsscalc17a::ReportEdition},
    {"FssCalc17b", HostOf<fsscalc17b::Edition>, fsscalc17b::ReportEdition}};

// A report read into the window of a kind and saved once: over the card it was read from, or
// (Fresh) into a card of its own, which then holds only what that window stores.
TKindValues SavedOnceIn(const std::string &Kind, const TKindValues &Card, bool Fresh = false) {
  const auto w = std::find_if(std::begin(Windows), std::end(Windows),
                              [&Kind](const TWindowOf &W) { return Kind == W.Kind; });
  EXPECT_NE(w, std::end(Windows)) << Kind;
  if (w == std::end(Windows))
    return {};
  UiAppEnsure();
  LxMsgInstall();
  kit::THost &host = w->Host();
  auto record = host.Edition().RecordMake();
  TDocValues values = {"4-ФСС", "", "2016", "06", "", "20160715", "1"};
  TLxBase card;
  KindCardFill(card, Card);
  fss::TFssReport window(host, w->Report(), static_cast<TLxIni &>(*record), values);
  window.LoadFields(card);
  TLxBase fresh;
  window.SaveFields(Fresh ? fresh : card);
  return KindValuesOf(Fresh ? fresh : card);
}

// What the new kind's window writes of itself over a changed report, beside its own rules
// below: the 2015 form's month in two digits; the 2017 form's table 1.1 writes the blank
// previous-period cells the change leaves as zeros.
const std::map<std::pair<std::string, std::string>,
               std::vector<std::pair<std::string, std::string>>>
    WindowRewrites = {
        {{"FssCalc14a", "FssCalc15a"}, {{"МЕЖ", "01"}}},
        {{"FssCalc16b", "FssCalc17a"}, {{"П61_у", "0.00"}, {"П61_и", "0.00"}}},
};

// Each change that takes place, the report as its own window stored it, then opened in the
// new kind's window and saved once: every value the change left comes back as it was, but what
// that window's own rules write (the whole numbers of table 10, the older signer key written
// or removed beside "Upoln", the rewrites above); what it adds are its defaults of an empty
// report.
TEST(FssKindPairsTable, EveryChangedReportSavedOnceInItsNewWindow) {
  for (const TPairCase &c : Pairs) {
    if (!c.Changes)
      continue;
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    TTempFolder doc;
    const std::string main = doc / "Main.LXB";
    TKindValues report = c.Source();
    report["Upoln"] = {"2"}; // a representative signs
    const TKindValues source = SavedOnceIn(c.From, report, true);
    KindCardWrite(main, source);
    TScriptedPrompt user;
    for (int k = 0; k < 4; ++k)
      user.Answer(1);
    ASSERT_TRUE((TKindConverter{c.Table(), [&main] { return main; }}.VeveChange(c.From, c.To)));
    const TKindValues changed = KindCardRead(main);
    const TKindValues saved = SavedOnceIn(c.To, changed);

    TKindValues want = changed;
    const fss::TFssEdition &window =
        std::find_if(std::begin(Windows), std::end(Windows), [&c](const TWindowOf &W) {
          return c.To == std::string(W.Kind);
        })->Report();
    for (const std::string &key : window.WholeOnLoad)
      if (want.count(key))
        for (std::string &item : want[key])
          item = item.substr(0, item.find('.'));
    // A card of the older forms names its signer by the item's place only.
    if (!window.LegacySigner.empty() && !want.count("Upoln") && want.count(window.LegacySigner))
      want["Upoln"] = {std::to_string(std::stoi(want[window.LegacySigner].front()) + 1)};
    if (!window.LegacySigner.empty() && want.count("Upoln")) {
      if (window.LegacySignerSaved)
        want[window.LegacySigner] = {std::to_string(std::stoi(want["Upoln"].front()) - 1)};
      else
        want.erase(window.LegacySigner);
    }
    if (const auto r = WindowRewrites.find({c.From, c.To}); r != WindowRewrites.end())
      for (const auto &[key, value] : r->second)
        for (std::string &item : want[key])
          item = value;
    for (const auto &[key, items] : want)
      EXPECT_EQ(saved.count(key) ? saved.at(key) : std::vector<std::string>{"(none)"}, items)
          << key;
    const TKindValues defaults = SavedOnceIn(c.To, {}, true);
    for (const auto &[key, items] : saved) {
      if (want.count(key))
        continue;
      EXPECT_EQ(defaults.count(key) ? defaults.at(key) : std::vector<std::string>{"(none)"}, items)
          << "added: " << key;
    }
  }
}

TEST(FssKindPairsTable, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"FssCalc11a", Copy<fsscalc11a::KindChanges>},
                           {"FssCalc12a", Copy<fsscalc12a::KindChanges>},
                           {"FssCalc13a", Copy<fsscalc13a::KindChanges>},
                           {"FssCalc14a", Copy<fsscalc14a::KindChanges>},
                           {"FssCalc15a", Copy<fsscalc15a::KindChanges>},
                           {"FssCalc16a", Copy<fsscalc16a::KindChanges>},
                           {"FssCalc16b", Copy<fsscalc16b::KindChanges>},
                           {"FssCalc17a", Copy<fsscalc17a::KindChanges>},
                           {"FssCalc17b", Copy<fsscalc17b::KindChanges>}},
                          Pairs);
}

} // namespace
