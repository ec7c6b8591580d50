/*
 * Ties a calculation's head to the legacy edition, keeping its program and version and serving
 * PfrReport() as the report.
 */
#include "forms/pfr/common/legacy/CalcLegacy.h"

namespace pfr {

TCalcLegacy::TCalcLegacy(TCalcHeadVar &Head, const pfrlegacy::TLegacyRules &Rules,
                         const std::string &Program, const std::string &Version)
    : TLegacyEdition(Rules), Head(Head) {
  XmlProgram = Program;
  XmlVersion = Version;
}

TPfrReport &TCalcLegacy::Report() { return PfrReport(); }

} // namespace pfr
