#pragma once
// A file window builds its lines once it shows, as soon as its timer fires: tests wait for the
// build to end (done or refused) before they press its buttons. False when the time ran out.
#include "framework/output/EFFile.h"

#include <QTest>

inline bool EFFileBuiltWait(QWidget *Window, int Milliseconds = 20000) {
  auto *w = static_cast<TFormEFFile *>(Window);
  return QTest::qWaitFor([w] { return w->BuildState() != TFormEFFile::TBuild::Pending; },
                         Milliseconds);
}
