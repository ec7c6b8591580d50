#pragma once
// The inventory of a pack on form ADV-6-1: the insurer's requisites, the count of the
// questionnaires among the kinds of documents a pack may hold, the pack number, the
// signatures and the date; one page of form.
#include "forms/common/RtfPage.h"

#include <array>
#include <cstdint>
#include <string>

namespace adv1 {

struct TInventory {
  std::string RegNumber, Inn, Kpp, Name;
  std::string BossJob, BookJob;
  std::array<std::string, 3> Boss, Book; // surname, first name, patronymic
  int32_t Count = 0;                     // the questionnaires of the list
  std::string Pack, Date;                // as the print dialog shows them; Date DD.MM.YYYY
};

void InventoryRtfWrite(TRtfPage &Page, const TInventory &Inventory);

} // namespace adv1
