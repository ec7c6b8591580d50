#pragma once
// A row of the DSV-3 register: one card of the register's person file (pack number +
// "Spis.LXB") with the row number, the person's names and insurance number and the two sums.
#include "forms/pfr-records/common/personlist/PersonList.h"

#include <array>
#include <string>

namespace pfrrecords {

enum TDsv3Field : int {
  dfNumber,
  dfSurname,
  dfName,
  dfPatronymic,
  dfSnils,
  dfEmployeeSum,
  dfEmployerSum,
  dfCount
};
using TDsv3Row = std::array<std::string, dfCount>;

// The card's key and its caption in the field dictionary, by field. The two sum keys differ
// only in the case of their first letter.
struct TDsv3Key {
  const char *Key;
  const char *Caption;
};
extern const TDsv3Key Dsv3Keys[dfCount];

// The DSV-3 cards as the person list sees them.
extern const TPersonListEdition Dsv3PersonList;

// ФАМ + " " + ИМЯ + " " + ОТЧ, as the boxes and log lines name a person.
std::string Dsv3Names(const TDsv3Row &Row);

} // namespace pfrrecords
