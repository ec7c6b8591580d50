#include "forms/pfr/common/section6/CardPasses.h"

#include "forms/common/RowStore.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <span>

namespace pfr {

namespace {

TRowGroup GroupOf(std::span<const char *const> Keys) {
  TRowGroup g;
  for (const char *k : Keys)
    g.Keys.push_back({k});
  return g;
}

// A running sum of trimmed decimal texts, the first taken as it is: a row without any sum
// comes out "0", as adding empty texts writes it.
std::string Sum(std::initializer_list<std::string> Values) {
  std::string s;
  bool first = true;
  for (const std::string &v : Values) {
    s = first ? StrTrim(v) : NumStrAdd(s, StrTrim(v));
    first = false;
  }
  return s;
}

bool Zero(const std::string &Value) { return FloatOfStr(StrTrim(Value)) == 0; }

// The category rows: КАТ, then В Б Д Х of the earlier months and of months 1 to 3.
const char *const Parts[] = {"УВ", "УБ", "УД", "УХ"};

// The earlier months' value of each part of every row of a group: zeroed, or the sum of it and
// the three months (the months emptied with ClearMonths).
void EarlierPass(TLxBase &Card, std::span<const char *const> Keys,
                 std::initializer_list<std::string> RowParts, TCardPass Pass, bool ClearMonths) {
  TRowStore rows(GroupOf(Keys));
  rows.Load(Card);
  for (int r = 0; r < rows.Count(); ++r)
    for (const std::string &part : RowParts) {
      const std::string earlier = part + "п";
      if (Pass == TCardPass::PreviousZero) {
        rows.ValueSet(r, earlier, "0.00");
        continue;
      }
      rows.ValueSet(r, earlier,
                    Sum({rows.Value(r, earlier), rows.Value(r, part + "1"),
                         rows.Value(r, part + "2"), rows.Value(r, part + "3")}));
      if (ClearMonths)
        for (const char *m : {"1", "2", "3"})
          rows.ValueSet(r, part + m, "");
    }
  rows.Save(Card);
}

void CategoryPass(TLxBase &Card, TCardPass Pass) {
  EarlierPass(Card, pfr::CategoryKeys, {"УВ", "УБ", "УД", "УХ"}, Pass,
              Pass == TCardPass::NextPeriod);
}

void DoptarPass(TLxBase &Card, TCardPass Pass) {
  EarlierPass(Card, pfr::DoptarKeys, {"Д1", "Д2"}, Pass, true);
}

void FieldsRemove(TLxBase &Card, std::span<const char *const> Keys) {
  for (const char *k : Keys)
    Card.FieldLimit(k, 0);
}

constexpr const char *Accruals[] = {"НАЧ", "Нпр", "Ндо"};

} // namespace

// The progress counts against the file's own cards, not the list's footer (fault mended: a list
// older than the file, another user's cards added meanwhile, showed "7 / 5").
bool CardPassRun(pfr::TCrimUse &Use, TCardPass Pass, std::vector<std::string> &Locked,
                 const pfrlegacy::TWalkProgress &Progress) {
  return pfrlegacy::CardsWalk(
      Use,
      [Pass](TLxBase &Card) {
        if (!Card.Edit())
          return true; // passed over
        switch (Pass) {
        case TCardPass::NextPeriod:
          CategoryPass(Card, Pass);
          DoptarPass(Card, Pass);
          FieldsRemove(Card, Accruals);
          FieldsRemove(Card, pfr::KorrKeys);
          break;
        case TCardPass::StagErase:
          FieldsRemove(Card, pfr::StagKeys);
          break;
        case TCardPass::PreviousZero:
          CategoryPass(Card, Pass);
          DoptarPass(Card, Pass);
          break;
        case TCardPass::ToPrevious:
          CategoryPass(Card, Pass);
          break;
        }
        return Card.Update();
      },
      Progress, &Locked);
}

bool CardsClear(pfr::TCrimUse &Use, std::vector<std::string> &Locked,
                const pfrlegacy::TWalkProgress &Progress, bool QuarterZeroRows) {
  // Counted before the walk holds the file, as the passes count; each deleted card takes one off.
  int32_t total = OsFileExists(Use.FileName()) ? Use.CardCountGet() : 0, kept = 0;
  return pfrlegacy::CardsWalk(
      Use,
      [&](TLxBase &Card) {
        if (!Card.View())
          return true;
        TRowStore rows(GroupOf(pfr::CategoryKeys));
        rows.Load(Card);
        // A row is quarter-zero without sums of the three months, all-zero without any sum; a
        // card without rows has all its rows quarter-zero but none to clean.
        bool someZero = false, allZero = true, someSums = false;
        std::vector<int> empty, quarterZeros;
        for (int r = 0; r < rows.Count(); ++r) {
          bool quarterZero = true, anySum = false;
          for (const std::string part : Parts) {
            for (const char *m : {"1", "2", "3"})
              quarterZero = quarterZero && Zero(rows.Value(r, part + m));
            for (const char *m : {"п", "1", "2", "3"})
              anySum = anySum || !Zero(rows.Value(r, part + m));
          }
          someZero = someZero || quarterZero;
          allZero = allZero && quarterZero;
          someSums = someSums || anySum;
          if (!anySum)
            empty.push_back(r);
          if (quarterZero)
            quarterZeros.push_back(r);
        }
        const auto none = [&Card](std::span<const char *const> Keys) {
          for (const char *k : Keys)
            if (!StrTrim(Card.FieldGet(k, "")).empty())
              return false;
          return true;
        };
        bool cardEmpty = allZero && none(pfr::StagKeys);
        if (Use.InfoType == 0)
          cardEmpty = cardEmpty && none(pfr::KorrKeys);
        for (const char *k : Accruals)
          cardEmpty = cardEmpty && Zero(Card.FieldGet(k, ""));
        const std::string title =
            "(" + StrTrim(Card.FieldGet("ТБН", "")) + ") \"" + Card.FieldGet("СНИЛС", "") + "\" " +
            StrTrim(Card.FieldGet("ФАМ", "") + " " + Card.FieldGet("ИМЯ", "") + " " +
                    Card.FieldGet("ОТЧ", ""));
        if (cardEmpty) {
          const std::string line = "  Удаление пустой карточки: " + title;
          LogWrite(1, line + "...");
          const bool deleted = Card.Delete();
          LogWrite(0, line + (deleted ? " выполнено" : " НЕ выполнено"));
          total -= deleted ? 1 : 0;
          return deleted;
        }
        if (Progress)
          Progress(++kept, total);
        // The rows to remove: every quarter-zero row, or the rows without any sum when another
        // row has sums.
        const std::vector<int> removed = QuarterZeroRows ? quarterZeros
                                         : someSums      ? empty
                                                         : std::vector<int>{};
        if (QuarterZeroRows ? quarterZeros.empty() : !someZero)
          return true;
        const std::string line = "  Очистка: " + title;
        LogWrite(1, line + "...");
        if (!Card.Edit())
          return false;
        for (auto r = removed.rbegin(); r != removed.rend(); ++r)
          rows.Delete(*r);
        rows.Save(Card);
        const bool written = Card.Update();
        LogWrite(0, line + (written ? " выполнена" : " НЕ выполнена"));
        return written;
      },
      {}, &Locked);
}

} // namespace pfr
