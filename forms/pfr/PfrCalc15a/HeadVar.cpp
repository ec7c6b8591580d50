/*
 * Names the calculation's print file and derives its job and system file paths from PathJob and
 * PathSystem once the base setters have run.
 */
#include "forms/pfr/PfrCalc15a/HeadVar.h"

namespace pfrcalc15a {

THeadVar::THeadVar() { PrintFileNameSet("RSV1.RTF"); }

bool THeadVar::CalcFileNamesSet() {
  JobFileNamesSet();
  FileIhod = PathJob + "Ihod.LXB";
  FilePachki = PathJob + "Pachki.LXB";
  FileKrkt = PathJob + "Krkt.LXB";
  return true;
}

void THeadVar::CalcSystemFileNamesSet() {
  SystemFileNamesSet();
  FileCategory = PathSystem + "Category.LXB";
  FileKtrf = PathSystem + "Ktrf.LXB";
}

} // namespace pfrcalc15a
