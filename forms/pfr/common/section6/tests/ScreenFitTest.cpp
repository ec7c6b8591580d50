// The section 6 dialogs fit a 1366 x 768 screen: what does not fit scrolls inside them and
// their buttons stay on the screen.
#include "forms/pfr/common/section6/CrimAmounts.h"
#include "forms/pfr/common/section6/CrimJob.h"
#include "forms/pfr/common/section6/CrimKorr.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"

#include <QScreen>

namespace pfr::test {
namespace {

class ScreenFitTest : public TSection6Test {};

TEST_F(ScreenFitTest, TheCardDialogsFitTheScreen) {
  TCrimUse use;
  use.FileNameSet(Edition.PackFile("1"));
  use.InfoType = 0;
  use.PackYear = "2015";
  use.PackPeriod = "06";
  use.QuarterDatesSet();
  TFormCrimJob job(Edition);
  job.CardUse = &use;
  TFormCrimSum sum(Edition);
  TFormCrimDop dop;
  TFormCrimKorr korr;
  for (QWidget *w : std::initializer_list<QWidget *>{&job, &sum, &dop, &korr}) {
    SCOPED_TRACE(w->metaObject()->className());
    const QSize s = w->minimumSizeHint();
    EXPECT_LE(s.width(), 1366);
    EXPECT_LE(s.height(), 768);
  }
}

} // namespace
} // namespace pfr::test
