#pragma once
// The import of persons into an SZV-6-3 pack: the picker lists each person of the personnel
// product's cards of the pack's year once per payroll record of the funds product's
// DedUzav.LXB (its tariff beside; a person without one once with none), markable only with an
// insurance number and a tariff that fits the pack's category. Each marked row fills a card
// from the person card and that payroll record: the card of the same names and insurance
// number is rewritten, else a card is added. DedUzav.LXB is read once into an index by КФ.
#include "forms/pfr-records/PersRecords63_11a/Spis63.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "framework/output/Peop.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QWidget;
class TLxBVisIt;

namespace persrecords63_11a {

// The picker's rows and marks over the payroll index; Fits tells a tariff that fits.
TFormPeopDescriptor PeopTariffDescriptor(const pfrlegacy::TDedUzavIndex &Payroll,
                                         std::function<bool(const std::string &Tariff)> Fits);

struct TImport63 {
  TLxBVisIt &View;
  TSpisJob &Job;
  QLabel *Progress = nullptr;
};

// The marked rows in order (Codes and their Tariffs), each card read by CardGet; a failed
// write is logged and asked about, "Прервать" ends the run. The number of cards written.
int PersonsImport63Run(const TImport63 &Import, const std::vector<std::string> &Codes,
                       const std::vector<std::string> &Tariffs,
                       const pfrlegacy::TDedUzavIndex &Payroll,
                       const std::function<bool(const std::string &, TLxBInfo &)> &CardGet);

// "Импорт": the picker over the edition's personnel folder, then the run; false when the
// picker did not run to its end.
bool PersonsImport63(const TImport63 &Import, QWidget *Owner = nullptr);

} // namespace persrecords63_11a
