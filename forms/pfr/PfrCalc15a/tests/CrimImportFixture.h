#pragma once
// The person import of a section-6 pack of 2015 over the window's card list and job: the pack
// of a year with its cards, the personnel product's cards and the import's context.
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/CrimImport.h"
#include "forms/pfr/common/section6/CrimView.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"

#include <QLabel>
#include <QTableWidget>
#include <map>

namespace pfrcalc15a::test {

using namespace pfr;

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

inline const char *const SnilsA = "112-233-445 95";
inline const char *const SnilsB = "123-456-789 64";
inline const char *const SnilsC = "111-111-111 45";

// A card of the pack as the test reads it back.
struct TCardSeen {
  std::string Fam, Snils, Accrued;
  std::vector<std::string> Categories, Month1;
  bool operator==(const TCardSeen &) const = default;
};
inline std::ostream &operator<<(std::ostream &Out, const TCardSeen &C) {
  Out << C.Fam << " [" << C.Snils << "] НАЧ=" << C.Accrued << " КАТ:";
  for (const std::string &c : C.Categories)
    Out << " " << c;
  Out << " УВ1:";
  for (const std::string &m : C.Month1)
    Out << " " << m;
  return Out;
}

// A person of the personnel product: card code, names, insurance number, one open period.
inline TFixtureItems Person(const char *Code, const char *Fam, const char *Snils) {
  return {{"К", Code},        {"ФН", Code},    {"ФФ", Fam},        {"ФИ", "ИВАН"},
          {"ФО", "ИВАНОВИЧ"}, {"ФПФН", Snils}, {"С1", "20150101"}, {"С2", " "}};
}
// A pack card of a person.
inline TCardItems Card(const char *Fam, const char *Snils, const char *Month1) {
  return {{"ФАМ", Fam},    {"ИМЯ", "ИВАН"}, {"ОТЧ", "ИВАНОВИЧ"}, {"СНИЛС", Snils},
          {"КАТ", "НР"},   {"УВп", "0.00"}, {"УБп", "0.00"},     {"УДп", "0.00"},
          {"УХп", "0.00"}, {"УВ1", Month1}, {"УБ1", Month1},     {"НАЧ", "1.00"}};
}
// A payment record of the year: the same total every month.
inline TFundsPerson Paid(const char *Code, const char *Tariff, const char *Each) {
  return {.Code = Code,
          .Tariff = Tariff,
          .Months = {{"ИТ", std::vector<std::string>(12, Each)}},
          .Groups = {},
          .Extra = {}};
}

class TCrimImportFixture : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  TSection6_15a Edition{Base};
  TProductsRoot Root{Base.Folder.Path() + "Root", {"2015", "2016"}};
  QWidget Panel;
  QLabel Progress;
  std::unique_ptr<TCrimView> View;
  TPersonnelCards Persons;

  TCrimImportFixture() {
    Base.Ordel = Root.DataOf("Ordel");
    Base.Vesk10 = Root.DataOf("Vesk10");
    Base.Head.PathSystem = Base.Folder.Path();
    // The initial register's packs are of the report's period.
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    // The tariff book: 01 and 02 of 2016 with their categories, 77 without one in force.
    RecordsAppend(Base.Folder.Path() + "Ktrf.LXB",
                  {{{"КОД", "К"}},
                   {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "01"}, {"КАТ", "НР"}},
                   {{"СТР", "2016"}, {"КОН", "2016"}, {"КОД", "02"}, {"КАТ", "ВЖНР"}},
                   {{"СТР", "2015"}, {"КОН", "2015"}, {"КОД", "77"}, {"КАТ", "НР"}}});
  }
  std::string Main(const std::string &Year) const {
    return Root.YearFolder("Ordel", Year) + "Main.LXB";
  }
  std::string DedUzav(const std::string &Year) const {
    return Root.YearFolder("Vesk10", Year) + "DedUzav.LXB";
  }
  // The pack of the year's last quarter (2016) or second quarter (2015) with its cards.
  void Pack(const std::string &Year, const std::vector<TCardItems> &Cards,
            const std::vector<TFixtureItems> &People) {
    View = std::make_unique<TCrimView>(&Panel, Edition);
    pfr::TCrimUse &use = *View->Use;
    use.FileNameSet(Edition.PackFile("1"));
    use.InfoType = 0;
    use.PackYear = Year;
    use.PackPeriod = Year == "2016" ? "12" : "06";
    use.QuarterDatesSet();
    View->ColumnsDefine();
    OsFileDelete(use.FileName());
    pfr::test::CardsWrite(use.FileName(), Cards);
    ASSERT_TRUE(PersonnelMainMake(Main(Year), People));
    Persons.FileNameSet(Main(Year));
    ASSERT_TRUE(Persons.Load());
  }
  pfr::TCrimImport Import() {
    return {*View,
            *View->CrimJob,
            *View->Use,
            Base.Globals(),
            DedUzav(View->Use->PackYear),
            &Progress,
            [this](const std::string &Code, TLxBInfo &Card) {
              const TForeignRecord *r = Persons.CardOf(Code);
              if (r)
                Card.ItemsCopyFrom(r->Items());
              return r != nullptr;
            }};
  }
  // The pack's cards in file order.
  std::vector<TCardSeen> Seen() {
    std::vector<TCardSeen> cards;
    std::vector<std::string> codes;
    TForeignBase(View->Use->FileName()).ForEach([&](TLxBase &b) {
      cards.push_back(
          {b.FieldGet("ФАМ", ""), b.FieldGet("СНИЛС", ""), b.FieldGet("НАЧ", ""), {}, {}});
      codes.push_back(b.FieldGet("К", ""));
      return true;
    });
    for (size_t i = 0; i < cards.size(); ++i) {
      cards[i].Categories = FixtureCardItems(View->Use->FileName(), codes[i], "КАТ");
      cards[i].Month1 = FixtureCardItems(View->Use->FileName(), codes[i], "УВ1");
    }
    Codes = codes;
    return cards;
  }
  // The codes of the cards Seen read.
  std::vector<std::string> Codes;
  // The boxes shown while Run runs, each answered with its first button.
  std::vector<std::string> Boxes(const std::vector<std::string> &Captions,
                                 const std::function<void()> &Run) {
    std::vector<std::string> boxes;
    for (const std::string &caption : Captions)
      User().In(caption).Then([&boxes](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(mrOK);
      });
    Run();
    return boxes;
  }
};

} // namespace pfrcalc15a::test
