#pragma once
// The parameters windows of the pension records plug-ins on a 1366 x 768 screen.
#include "testkit/ScrollFocus.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <string>

// What keeps a shown parameters window from fitting a 1366 x 768 screen: its size, an edit
// squeezed below its own height, a check text cut, no scrolling body, a scrolling body that
// takes the focus; empty when it fits.
inline std::string RekvWindowFaults(QDialog *Rekv) {
  std::string faults;
  if (Rekv->height() > 700 || Rekv->width() > 1366)
    faults += "size " + std::to_string(Rekv->width()) + "x" + std::to_string(Rekv->height()) + ";";
  for (QLineEdit *e : Rekv->findChildren<QLineEdit *>())
    if (e->isVisibleTo(Rekv) && e->height() < e->sizeHint().height())
      faults += "squeezed " + e->objectName().toStdString() + ";";
  for (const char *name : {"LabelINNInfo", "LabelKPPInfo"}) {
    auto *l = Rekv->findChild<QLabel *>(QString::fromLatin1(name));
    if (l && l->width() < l->fontMetrics().horizontalAdvance(l->text()))
      faults += std::string("cut ") + name + ";";
  }
  if (!Rekv->findChild<QScrollArea *>(QStringLiteral("ScrollBody")))
    faults += "no scrolling body;";
  for (const std::string &stop : ScrollFocusStops(Rekv))
    faults += stop + ";";
  return faults;
}
