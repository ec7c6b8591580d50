#pragma once
// The inventory of a pack on form ADV-6-1: the insurer's requisites, the count of the pack's
// documents among the kinds of documents a pack may hold (questionnaires, or SZV-4 records with
// the pack's block of their own), the pack number, the signatures and the date; one page of
// form.
#include "forms/common/RtfPage.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pfrrecords {

struct TInventory {
  std::string RegNumber, Inn, Kpp, Name;
  std::string BossJob, BookJob;
  std::array<std::string, 3> Boss, Book; // surname, first name, patronymic
  int32_t Count = 0;                     // the questionnaires of the list
  std::string Pack, Date;                // as the print dialog shows them; Date DD.MM.YYYY
  // A pack of SZV-4 records: their row and the pack's block filled, the questionnaires' row
  // left empty, and the chief accountant signs as the executor (the head does otherwise).
  struct TSzv4 {
    int32_t Documents = 0, Persons = 0;
    std::string Year, Category, InfoKind, InsuranceTotal, SavingsTotal;
  };
  std::optional<TSzv4> Szv4;
};

// The check-box lines of a pack's type of information ("ИСХД-КОРР" ...) under "Тип cведений"
// and "Вид корректировки"; both empty for a type it does not know.
std::array<std::string, 2> InventoryKindLines(const std::string &InfoKind);

// The inventory as a document of its own, and as the first part of a larger one.
void InventoryRtfWrite(TRtfPage &Page, const TInventory &Inventory);
void InventoryBodyWrite(TRtfPage &Page, const TInventory &Inventory);

} // namespace pfrrecords
