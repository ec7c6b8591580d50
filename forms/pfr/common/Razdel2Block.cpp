#include "forms/pfr/common/Razdel2Block.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QWidget>

namespace pfr {

namespace {

void Focus(TFormRazdel2 &F, const std::string &Name) {
  QWidget *w = F.findChild<QWidget *>(QString::fromLatin1(Name.c_str()));
  if (w && w->isEnabled())
    w->setFocus();
}

} // namespace

std::string BlockRatesMemo(const TBlockRates &R) {
  return "ПФР для 1966 и старше: " + R[0] + "%, " + R[1] + "%\nПФР для 1967 и моложе: " + R[2] +
         "%, " + R[3] + "%\nПФР при превышении базы: " + R[4] + "%, " + R[5] + "%\nФФОМС: " + R[6] +
         "%";
}

bool BlockRowRun(TFormRazdel2 &F, const std::string &Name, std::span<const TBlockSumRow> Sums,
                 const std::function<TBlockRates(TFormRazdel2 &)> &Rates) {
  for (const TBlockSumRow &s : Sums)
    if (Name == std::string("ButtonR2s") + s.Row + "k2") {
      for (const char *c : {"k3", "k3b", "k4", "k5", "k6"}) {
        std::string v = F.Cell(s.Plus[0], c);
        for (size_t i = 1; i < s.Plus.size(); ++i)
          v = NumStrAdd(v, F.Cell(s.Plus[i], c));
        for (const char *m : s.Minus)
          v = NumStrSub(v, F.Cell(m, c));
        F.CellSet(s.Row, c, v);
      }
      Focus(F, s.Focus);
      return true;
    }
  const auto row = [&F](const char *R) {
    return [&F, R](const std::string &C) { return F.Cell(R, C); };
  };
  if (Name == "ButtonR2s250k2") {
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("240"), r[0]}, {row("241"), r[2]}}, "250");
    Focus(F, "ButtonR2s251k2");
  } else if (Name == "ButtonR2s251k2") {
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("241"), r[3]}}, "251");
    Focus(F, "ButtonR2s252k2");
  } else if (Name == "ButtonR2s252k2") {
    const TBlockRates r = Rates(F);
    const auto above = [&F](const std::string &C) {
      return NumStrSum3(F.Cell("231", C), F.Cell("232", C), F.Cell("233", C));
    };
    ContributionRun(F, {{above, r[4]}}, "252");
    Focus(F, "EditR2s260k3b");
  } else if (Name == "ButtonR2s276k2") {
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("275"), r[6]}}, "276");
  } else
    return false;
  return true;
}

} // namespace pfr
